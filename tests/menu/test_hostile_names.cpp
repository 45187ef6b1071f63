#include <QtTest>

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextLayout>

#include "menu/MenuWindow.h"
#include "model/GlobaleVari.h"
#include "support/Isolated.h"
#include "support/Table.h"

namespace {

QString times(int count, const QString& text) {
    return text.repeated(count);
}

// The columns of a name whose player pastes it into an emptied field and then types more.
void hostileNames() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");
    // Whether the table sets the name apart: it could reorder the words around it.
    QTest::addColumn<bool>("setApart");
    const QString a21 = times(21, "a");
    const QString emoji = QString::fromUtf8("😀");
    const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");
    const QString a20 = times(20, "a");
    const QString acute = QString::fromUtf8("e\u0301");
    // A letter with a mark above and below, three times: seven units.
    const QString heavy = "a" + times(3, QString::fromUtf8("\u0301\u0316"));
    // 41 units, more than a field holds: 22 of them make 902 code points.
    const QString zalgo = "a" + times(40, QString::fromUtf8("\u0301"));
    QTest::newRow("tab") << "An\tna"
                         << ""
                         << "Anna" << false;
    QTest::newRow("line feed") << "An\nna"
                               << ""
                               << "Anna" << false;
    QTest::newRow("carriage return") << "An\r\nna\r"
                                     << ""
                                     << "Anna" << false;
    QTest::newRow("escape") << "\x1b[31mRot\x1b[0m"
                            << ""
                            << "[31mRot[0m" << false;
    QTest::newRow("line separator") << QString::fromUtf8("An\u2028na\u2029") << ""
                                    << "Anna" << false;
    QTest::newRow("unterminated override")
        << QString::fromUtf8("\u202Egaf") << "" << QString::fromUtf8("\u202Egaf") << true;
    QTest::newRow("right-to-left letters")
        << QString::fromUtf8("שלום") << "" << QString::fromUtf8("שלום") << true;
    QTest::newRow("isolate marks of its own")
        << QString::fromUtf8("a\u2069\u202Eb\u2066") << "" << QString::fromUtf8("a\u202Eb") << true;
    QTest::newRow("half a surrogate pair") << QChar(0xD83D) + QStringLiteral("Ulbo") << ""
                                           << "Ulbo" << false;
    // The limit is 22 UTF-16 units; an emoji takes two, a joined one eleven here.
    QTest::newRow("emoji at the limit") << a20 + emoji << "" << a20 + emoji << true;
    QTest::newRow("a 23rd typed after an emoji at the limit")
        << a20 + emoji << "x" << a20 + emoji << true;
    QTest::newRow("emoji across the limit") << a21 + emoji << "" << a21 << false;
    QTest::newRow("emoji past the limit") << a21 + "b" + emoji << "" << a21 + "b" << false;
    QTest::newRow("combining marks") << times(23, acute) << "" << times(11, acute) << false;
    QTest::newRow("a mark typed onto a full field's last letter")
        << times(22, "a") << QString::fromUtf8("\u0301") << times(22, "a") << false;
    QTest::newRow("joined emoji") << times(23, family) << "" << times(2, family) << true;
    QTest::newRow("letters with six marks each")
        << times(22, heavy) << "" << times(3, heavy) << false;
    QTest::newRow("letters with 40 marks each after a name") << "Ulbo" + times(22, zalgo) << ""
                                                             << "Ulbo" << false;
}

// Tells how the label lays out its text out of order, or nothing: the game's own characters
// run left to right and the whole name, as shown, lies between those before and after it.
QString misordered(const QLabel& label, const QString& shown) {
    const QString text = label.text();
    const qsizetype begin = text.indexOf(shown);
    const qsizetype end = begin + shown.size() - 1;
    if (begin < 0 || shown.isEmpty()) {
        return QStringLiteral("no name in ") + text;
    }
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setTextDirection(label.layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const auto x = [&](qsizetype i) { return line.cursorToX(static_cast<int>(i)); };

    qreal nameLeft = x(begin);
    qreal nameRight = x(begin);
    for (qsizetype i = begin; i <= end; ++i) {
        nameLeft = std::min(nameLeft, x(i));
        nameRight = std::max(nameRight, x(i));
    }
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const bool own = i < begin || i > end;
        const bool nextOwn = i + 1 < begin || i + 1 > end;
        if (own && nextOwn && x(i) >= x(i + 1)) {
            return QStringLiteral("'%1' is not left of '%2' in %3").arg(text[i], text[i + 1], text);
        }
        if (own && i < begin && x(i) > nameLeft) {
            return QStringLiteral("'%1' lies in or after the name in %2").arg(text[i], text);
        }
        if (nextOwn && i + 1 > end && x(i + 1) < nameRight) {
            return QStringLiteral("'%1' lies in or before the name in %2").arg(text[i + 1], text);
        }
    }
    return {};
}

// The leftmost and rightmost columns of the label's ink.
std::pair<int, int> inkColumns(QWidget& label) {
    const QImage image = label.grab().toImage();
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) > 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// Types the text a character a key, as a keyboard does; also characters QTest::keyClicks cannot
// type, such as a combining mark.
void typeInto(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// How a player changes what a field holds: types the text, pastes it over the selection, or
// drops it at the field's left edge, before what it holds.
enum class Edit { type, paste, drop };

void edit(QLineEdit* field, Edit how, const QString& text) {
    switch (how) {
        case Edit::type:
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
            break;
        case Edit::paste:
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(field, QKeySequence::Paste);
            break;
        case Edit::drop: {
            QMimeData data;
            data.setText(text);
            // A drop goes to the widget that took the drag when it entered.
            const QPoint at(0, field->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
            break;
        }
    }
}

}  // namespace

Q_DECLARE_METATYPE(Edit)

// Names pasted or typed by a player: only text is taken, at most 22 UTF-16 units of whole
// characters, and the table shows a name apart from its own text, whatever letters or marks it
// holds.
class HostileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void theFieldKeepsTextOnly_data() { hostileNames(); }
    void theFieldKeepsTextOnly() {
        QFETCH(QString, pasted);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QLineEdit* field = menu.controls().txt_spieler[0];
        field->clear();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(field, QKeySequence::Paste);
        typeInto(field, typed);
        QCOMPARE(field->text(), taken);
        menu.lbl_menu_Click(0);
        QCOMPARE(QString::fromStdString(vari.spieler_name[0]), taken);
    }

    // An edit that would pass the limit keeps what the field held: as much of what it brings
    // as fits, in whole characters, or nothing of it.
    void anEditKeepsWhatTheFieldHeld_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<Edit>("how");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("kept");
        const QString zalgo = "a" + times(30, QString::fromUtf8("\u0301"));
        const QString emoji = QString::fromUtf8("😀");
        const QString a20 = times(20, "a");
        QTest::newRow("a letter with 30 marks pasted over the whole name")
            << "Spieler 1" << 0 << 9 << Edit::paste << zalgo << "Spieler 1";
        QTest::newRow("a letter with 30 marks pasted over part of the name")
            << "Spieler 1" << 0 << 7 << Edit::paste << zalgo << "Spieler 1";
        QTest::newRow("a long name pasted over the whole name")
            << "Spieler 1" << 0 << 9 << Edit::paste << "Ulbo der Große vom Berge"
            << "Ulbo der Große vom Ber";
        QTest::newRow("a long name pasted over part of the name")
            << "Spieler 1" << 8 << 1 << Edit::paste << "Nummer einundzwanzig"
            << "Spieler Nummer einundz";
        QTest::newRow("a name with marks pasted over part, cut between letters")
            << "Spieler 1" << 8 << 1 << Edit::paste << "Bo" + zalgo << "Spieler Bo";
        QTest::newRow("an emoji pasted into the middle where one unit is free")
            << a20 + "b" << 10 << 0 << Edit::paste << "c" + emoji
            << times(10, "a") + "c" + times(10, "a") + "b";
        QTest::newRow("an emoji typed over a letter of a full field")
            << times(22, "a") << 21 << 1 << Edit::type << emoji << times(22, "a");
        QTest::newRow("a letter with 30 marks dropped before the name")
            << "Spieler 1" << 0 << 0 << Edit::drop << zalgo << "Spieler 1";
        QTest::newRow("a long name dropped before the name")
            << "Spieler 1" << 0 << 0 << Edit::drop << "Borro von Hinterwald"
            << "Borro von HinSpieler 1";
    }
    void anEditKeepsWhatTheFieldHeld() {
        QFETCH(QString, held);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(Edit, how);
        QFETCH(QString, brought);
        QFETCH(QString, kept);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        // The first field holds \"Spieler 1\" from before its checks were set.
        QLineEdit* field = menu.controls().txt_spieler[0];
        if (held != field->text()) {
            field->setText(held);
        }
        field->setSelection(selectionStart, selectionLength);
        edit(field, how, brought);
        QCOMPARE(field->text(), kept);
    }

    // Start takes only text even from a field that a program filled past its checks.
    void startTakesTextOnly_data() { hostileNames(); }
    void startTakesTextOnly() {
        QFETCH(QString, pasted);
        QFETCH(QString, taken);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.controls().txt_spieler[2]->setValidator(nullptr);
        menu.controls().txt_spieler[2]->setText(pasted);
        menu.lbl_menu_Click(0);
        QCOMPARE(QString::fromStdString(vari.spieler_name[2]), taken);
    }

    // The name labels keep their alignment, the greeting and the defeat line their order.
    void theTableSetsTheNameApart_data() { hostileNames(); }
    void theTableSetsTheNameApart() {
        QFETCH(QString, pasted);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QFETCH(bool, setApart);
        const QString shown = setApart ? isolated(taken) : taken;
        GlobaleVari settings;
        {
            MenuWindow menu(settings);
            menu.show();
            for (QLineEdit* field :
                 {menu.controls().txt_spieler[0], menu.controls().txt_spieler[3]}) {
                field->clear();
                QGuiApplication::clipboard()->setText(pasted);
                QTest::keySequence(field, QKeySequence::Paste);
                typeInto(field, typed);
            }
            menu.lbl_menu_Click(0);
        }
        Table table(settings);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.window.data()));

        for (std::size_t seat : {0u, 3u}) {
            Label& label = *table->controls().lbl_playername[seat];
            QCOMPARE(label.text(), shown);
            const auto [left, right] = inkColumns(label);
            QVERIFY2(right >= 0, "the name shows no ink");
            if (seat == 0) {
                QVERIFY2(left <= 2, qPrintable(QStringLiteral("starts at %1").arg(left)));
            } else {
                QVERIFY2(
                    right >= label.width() - 3,
                    qPrintable(QStringLiteral("ends at %1 of %2").arg(right).arg(label.width())));
            }
        }

        QStringList lines;
        QStringList broken;
        table.onWait = [&](int) {
            if (!table->controls().lbl_speak->isHidden() &&
                !lines.contains(table->controls().lbl_speak->text())) {
                lines << table->controls().lbl_speak->text();
                const QString fault = misordered(*table->controls().lbl_speak, shown);
                if (!fault.isEmpty()) {
                    broken << fault;
                }
            }
        };
        table.random.push(drawForFace(5));
        table.random.push(drawForFace(3));
        table->controls().cmd_wuerfeln->click();
        table.drinkUpToTheLast(0);
        table->handle([&] { table.runde().strafe_trinken(0); });
        const QStringList expected{"Hallo " + shown + "! Fag an!", "Du hast verloren " + shown};
        QCOMPARE(lines, expected);
        QCOMPARE(broken, QStringList());
    }
};

QTEST_MAIN(HostileNamesTest)
#include "test_hostile_names.moc"
