#include <QtTest>

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

#include "ui/ProgramWindow.h"

namespace {

// A screen with two fields, the second chosen for the focus.
QWidget* screen(const QSize& size) {
    auto* made = new QWidget;
    made->setWindowTitle(QStringLiteral("Pluffern"));
    made->setFixedSize(size);
    new QLineEdit(made);
    auto* chosen = new QLineEdit(made);
    chosen->setObjectName(QStringLiteral("chosen"));
    chosen->setFocus();
    return made;
}

// Counts the top-level windows on show at every show and hide any widget goes through.
struct ShownWindows : QObject {
    ShownWindows() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            int shown = 0;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                shown += window->isVisible() ? 1 : 0;
            }
            most = std::max(most, shown);
        }
        return false;
    }
    int most = 0;
};

}  // namespace

class ProgramWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A hand-over changes what the one window shows: no second window, not even for a moment;
    // the window keeps its place, title and size; the focus goes where the new screen chose.
    void aHandOverKeepsOneWindowInItsPlace() {
        ShownWindows shown;
        ProgramWindow window;
        QPointer<QWidget> first = screen(QSize(636, 494));
        window.showScreen(first);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.move(97, 41);
        QTRY_COMPARE(window.pos(), QPoint(97, 41));
        QCOMPARE(window.windowTitle(), QStringLiteral("Pluffern"));

        QPointer<QWidget> second = screen(QSize(636, 494));
        window.showScreen(second);
        QCOMPARE(shown.most, 1);
        QVERIFY(!first->isVisible());
        QVERIFY(second->isVisible());
        QCOMPARE(second->window(), &window);
        QCOMPARE(window.pos(), QPoint(97, 41));
        QCOMPARE(window.size(), QSize(636, 494));
        QCOMPARE(window.windowTitle(), QStringLiteral("Pluffern"));
        QTRY_COMPARE(QApplication::focusWidget(), second->findChild<QWidget*>("chosen"));
        delete first;
    }

    // Closing the window closes the screen on show, which may refuse.
    void closingTheWindowClosesItsScreen() {
        struct Refusing : QWidget {
            bool refuse = true;
            void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuse); }
        };
        ProgramWindow window;
        auto* refusing = new Refusing;
        window.showScreen(refusing);
        QVERIFY(!window.close());
        QVERIFY(window.isVisible() && refusing->isVisible());
        refusing->refuse = false;
        QVERIFY(window.close());
        QVERIFY(!window.isVisible() && !refusing->isVisible());
    }

    // Screen readers read the window as the window and its screen as a plain part of it.
    void screenReadersReadOneWindow() {
        ProgramWindow window;
        window.showScreen(screen(QSize(636, 494)));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(read->role(), QAccessible::Window);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Pluffern"));
        QCOMPARE(read->childCount(), 1);
        QCOMPARE(read->child(0)->object(), window.shownScreen());
        QCOMPARE(read->child(0)->role(), QAccessible::Pane);
    }
};

QTEST_MAIN(ProgramWindowTest)
#include "test_program_window.moc"
