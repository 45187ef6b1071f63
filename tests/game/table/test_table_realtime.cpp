#include <QtTest>

#include <QElapsedTimer>
#include <QThread>

#include "game/clock/Waiter.h"
#include "game/table/GameWindow.h"
#include "model/GlobaleVari.h"
#include "support/MatchSetup.h"
#include "support/ScriptedRandom.h"
#include "ui/ErrorGuard.h"
#include "ui/controls/Picture.h"

// In real time: closing the last window in the middle of a wait ends the program at once.
class TableRealTimeTest : public QObject {
    Q_OBJECT

private slots:
    void closingDuringASlideEndsTheProgram() {
        GlobaleVari vari = matchSettings();
        QPointer<GameWindow> table = new GameWindow(vari, std::make_unique<RealTimeWaiter>());
        connect(table, &GameWindow::finished, table, &QObject::deleteLater);
        table->show();

        QElapsedTimer clock;
        qint64 returnedAfter = -1;
        bool ranOn = false;
        QPointF cupAtClose;
        QPointF cupAfter;
        QTimer::singleShot(0, table, [&] {
            table->handle([&] {
                table->becher_schieben(seatHuman);
                table->becher_schuetteln();
                ranOn = true;
            });
            returnedAfter = clock.elapsed();
            cupAfter = {table->controls().img_becher->leftTwips(),
                        table->controls().img_becher->topTwips()};
        });
        QTimer::singleShot(300, [&] {
            cupAtClose = {table->controls().img_becher->leftTwips(),
                          table->controls().img_becher->topTwips()};
            table->close();
        });
        clock.start();
        const int status = QApplication::exec();

        QCOMPARE(status, 0);
        QVERIFY(!ranOn);
        QVERIFY2(returnedAfter >= 250 && returnedAfter < 600,
                 qPrintable(QString::number(returnedAfter)));
        QCOMPARE(cupAfter, cupAtClose);
        QVERIFY(cupAtClose != QPointF(4500, 5500));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!table);
    }

    // The table closed in the same pass as a wait's deadline came, on a busy machine: the
    // wait sleeps no further, and the quit that closing the last window posts reaches the
    // main loop. A tick at a quarter of the clock's pace leaves the wait unfinished then.
    void closingAsAWaitsDeadlineComesEndsTheProgram() {
        const TickSource real = monotonicTicks();
        const quint32 start = real();
        RealTimeWaiter waiter([&] { return start + (real() - start) / 4; });
        QObject scope;
        QTimer::singleShot(10, &scope, [] { QThread::msleep(150); });
        QTimer::singleShot(50, &scope, [&] {
            waiter.abandon();
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
        });
        QTimer::singleShot(3000, &scope, [] { QCoreApplication::exit(1); });
        QElapsedTimer clock;
        bool abandoned = false;
        qint64 returnedAfter = -1;
        QTimer::singleShot(0, &scope, [&] {
            try {
                waiter.warten(100);
            } catch (const Abandoned&) {
                abandoned = true;
            }
            returnedAfter = clock.elapsed();
        });
        clock.start();
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(abandoned);
        QVERIFY2(returnedAfter < 300, qPrintable(QString::number(returnedAfter)));
    }
};

QTEST_MAIN(TableRealTimeTest)
#include "test_table_realtime.moc"
