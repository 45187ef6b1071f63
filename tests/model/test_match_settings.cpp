/*
 * Feeds writeMatchSettings bottle numbers at and just beyond both ends of the range, each on a
 * fresh GlobaleVari, and checks either the exception and the untouched fields or the values
 * written.
 */
#include <QtTest>

#include <stdexcept>

#include "model/GlobaleVari.h"
#include "model/MatchSettings.h"

namespace {

const std::array<std::string, 4> names{"Anna", "Ulbo", "Wastl", "Borro"};

}  // namespace

class MatchSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Bottles 1 to 4 exist, each with its sip factor; any other is refused before anything of
    // the match is written.
    void onlyTheFourBottlesExist_data() {
        // Names and types here must match the QFETCH lines of the test function.
        QTest::addColumn<int>("bottle");
        QTest::addColumn<int>("schluck");  // 0: refused
        QTest::newRow("below the first") << 0 << 0;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("the first") << 1 << 3;
        QTest::newRow("the last") << 4 << 1;
        QTest::newRow("above the last") << 5 << 0;
    }
    void onlyTheFourBottlesExist() {
        QFETCH(int, bottle);
        QFETCH(int, schluck);
        GlobaleVari vari;
        // Captures by reference, so the checks below see what the call wrote to vari.
        const auto write = [&] {
            writeMatchSettings(vari, names, Difficulty::medium, static_cast<std::int16_t>(bottle));
        };
        if (schluck == 0) {
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, write());
            // No entry of names is empty, so even one name written before the throw fails here.
            QCOMPARE(vari.spieler_name, (std::array<std::string, 4>{}));
            QCOMPARE(vari.flasche, 0);
            // Without this return, the write below would throw again, uncaught.
            return;
        }
        write();
        QCOMPARE(vari.flasche, bottle);
        QCOMPARE(vari.schluck, schluck);
        QCOMPARE(vari.spieler_name, names);
    }
};

QTEST_MAIN(MatchSettingsTest)
#include "test_match_settings.moc"
