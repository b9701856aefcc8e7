// The dot world map's land mask: the compiled-in text, the hexadecimal parser and its bit
// order, the point-to-cell rule at the grid's edges, and well-known places on land and at sea.
#include "home/land_mask.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace ovelin;

using Cell = std::optional<std::pair<int, int>>;
using Bits = std::vector<bool>;
Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(std::optional<Bits>)

namespace {

QByteArray compiledText() {
    QFile file(QStringLiteral(":/home/land_mask.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class TstLandMask : public QObject {
    Q_OBJECT

private slots:
    // The text holds exactly one digit per four cells and nothing but digits and line breaks,
    // and what isLand answers is that text, not the all-sea fallback.
    void compiledTextIsTheMask() {
        const QByteArray text = compiledText();
        QVERIFY2(!text.isEmpty(), "the land mask is not compiled in");
        qsizetype digits = 0;
        for (const char c : text) {
            if (c == '\n')
                continue;
            QVERIFY2(std::isxdigit(static_cast<unsigned char>(c)),
                     qPrintable(QStringLiteral("unexpected character %1").arg(int(c))));
            ++digits;
        }
        QCOMPARE(digits, 64'800);

        const auto parsed = land_mask::parseHex(text);
        QVERIFY(parsed.has_value());
        QCOMPARE(parsed->size(), land_mask::kCells);
        for (int row = 0; row < land_mask::kRows; ++row)
            for (int column = 0; column < land_mask::kColumns; ++column)
                if (land_mask::isLand(row, column) !=
                    (*parsed)[std::size_t(row) * land_mask::kColumns + column])
                    QFAIL(qPrintable(QStringLiteral("cell %1, %2 differs").arg(row).arg(column)));
    }

    void parseHex_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("cells");
        QTest::addColumn<std::optional<Bits>>("expected");
        QTest::newRow("8: first cell only")
            << QByteArray("8") << 4 << std::optional(Bits{1, 0, 0, 0});
        QTest::newRow("1: fourth cell only")
            << QByteArray("1") << 4 << std::optional(Bits{0, 0, 0, 1});
        QTest::newRow("digits in order")
            << QByteArray("a5") << 8 << std::optional(Bits{1, 0, 1, 0, 0, 1, 0, 1});
        QTest::newRow("upper case")
            << QByteArray("F0") << 8 << std::optional(Bits{1, 1, 1, 1, 0, 0, 0, 0});
        QTest::newRow("line breaks skipped")
            << QByteArray("c\r\n3\n") << 8 << std::optional(Bits{1, 1, 0, 0, 0, 0, 1, 1});
        QTest::newRow("too few digits") << QByteArray("8") << 8 << std::optional<Bits>();
        QTest::newRow("too many digits") << QByteArray("88") << 4 << std::optional<Bits>();
        QTest::newRow("empty") << QByteArray() << 4 << std::optional<Bits>();
        QTest::newRow("not a hex digit") << QByteArray("g") << 4 << std::optional<Bits>();
        QTest::newRow("sign among digits") << QByteArray("8-") << 4 << std::optional<Bits>();
        QTest::newRow("NUL byte") << QByteArray("8\0", 2) << 4 << std::optional<Bits>();
    }

    void parseHex() {
        QFETCH(QByteArray, text);
        QFETCH(int, cells);
        QFETCH(std::optional<Bits>, expected);
        QCOMPARE(land_mask::parseHex(text, std::size_t(cells)), expected);
    }

    // A malformed text does not throw or crash: the map is all sea.
    void malformedTextGivesAllSea() {
        QByteArray nearlyRight(64'800, 'f');
        nearlyRight[40'000] = 'x';
        for (const QByteArray& text : {QByteArray("zz"), QByteArray(64'799, 'f'), nearlyRight}) {
            const Bits mask = land_mask::maskFromText(text);
            QCOMPARE(mask.size(), land_mask::kCells);
            QVERIFY(std::none_of(mask.begin(), mask.end(), [](bool land) { return land; }));
        }
        const Bits full = land_mask::maskFromText(QByteArray(64'800, 'f'));
        QVERIFY(std::all_of(full.begin(), full.end(), [](bool land) { return land; }));
    }

    void cellOf_data() {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::addColumn<Cell>("expected");
        QTest::newRow("north-west corner") << 90.0 << -180.0 << Cell({0, 0});
        QTest::newRow("just inside south-east") << -89.999 << 179.999 << Cell({359, 719});
        QTest::newRow("latitude -90 is outside") << -90.0 << 0.0 << Cell();
        QTest::newRow("longitude 180 is outside") << 0.0 << 180.0 << Cell();
        QTest::newRow("above the pole") << 90.001 << 0.0 << Cell();
        QTest::newRow("west of -180") << 0.0 << -180.001 << Cell();
        QTest::newRow("origin starts a cell") << 0.0 << 0.0 << Cell({180, 360});
        QTest::newRow("north-east of origin") << 0.25 << 0.25 << Cell({179, 360});
        QTest::newRow("south-west of origin") << -0.25 << -0.25 << Cell({180, 359});
        QTest::newRow("cell edges belong south and east") << 39.5 << 116.5 << Cell({101, 593});
        QTest::newRow("not a number") << nan << 0.0 << Cell();
        QTest::newRow("infinite longitude") << 0.0 << inf << Cell();
        QTest::newRow("far out of range") << -1e300 << 0.0 << Cell();
    }

    void cellOf() {
        QFETCH(double, lat);
        QFETCH(double, lng);
        QFETCH(Cell, expected);
        QCOMPARE(land_mask::cellOf(lat, lng), expected);
    }

    // Outside the grid is never land; the grid's last row and column are reachable
    // (Antarctica fills the southernmost row).
    void isLandAtTheEdges() {
        QVERIFY(!land_mask::isLand(-1, 0));
        QVERIFY(!land_mask::isLand(0, -1));
        QVERIFY(!land_mask::isLand(360, 0));
        QVERIFY(!land_mask::isLand(359, 720));
        QVERIFY(land_mask::isLand(359, 0));
        QVERIFY(land_mask::isLand(359, 719));
        QVERIFY(!land_mask::isLand(0, 0)); // the Arctic Ocean at the pole
    }

    void places_data() {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::addColumn<bool>("land");
        QTest::newRow("Beijing") << 39.9 << 116.4 << true;
        QTest::newRow("Paris") << 48.86 << 2.35 << true;
        QTest::newRow("Sahara") << 23.0 << 13.0 << true;
        QTest::newRow("central Australia") << -25.0 << 134.0 << true;
        QTest::newRow("Sao Paulo") << -23.55 << -46.63 << true;
        QTest::newRow("Greenland interior") << 72.0 << -40.0 << true;
        QTest::newRow("Antarctica interior") << -85.0 << 0.0 << true;
        QTest::newRow("South Pole") << -89.9 << 45.0 << true;
        QTest::newRow("Chukotka west of 180") << 66.0 << 179.5 << true;
        QTest::newRow("Chukotka east of 180") << 66.0 << -175.0 << true;
        QTest::newRow("Saint Helena (smaller than a cell)") << -15.95 << -5.7 << true;
        QTest::newRow("Hawaii") << 19.6 << -155.5 << true;
        QTest::newRow("Pacific Ocean") << 10.0 << -140.0 << false;
        QTest::newRow("Atlantic Ocean") << 30.0 << -40.0 << false;
        QTest::newRow("Indian Ocean") << -20.0 << 80.0 << false;
        QTest::newRow("North Pole") << 89.9 << 0.0 << false;
        QTest::newRow("Caspian Sea (a lake in the land)") << 42.0 << 50.5 << false;
        QTest::newRow("Hudson Bay") << 60.0 << -85.0 << false;
    }

    void places() {
        QFETCH(double, lat);
        QFETCH(double, lng);
        QFETCH(bool, land);
        const Cell cell = land_mask::cellOf(lat, lng);
        QVERIFY(cell.has_value());
        QCOMPARE(land_mask::isLand(cell->first, cell->second), land);
    }

    // Land is 29 % of the Earth's surface. On this grid every row has as many cells as the
    // equator's, so the polar rows weigh as much as the equatorial ones: the southern ones are
    // Antarctica, all land, the northern ones the Arctic Ocean with Greenland and the Arctic
    // islands. That lifts the share of land cells a few points above 29 %, not below. 28–40 %
    // still fails a mask that is inverted (about 67 %) or empty.
    void landFraction() {
        int land = 0;
        for (int row = 0; row < land_mask::kRows; ++row)
            for (int column = 0; column < land_mask::kColumns; ++column)
                land += land_mask::isLand(row, column) ? 1 : 0;
        const double fraction = double(land) / double(land_mask::kCells);
        QVERIFY2(fraction > 0.28 && fraction < 0.40, qPrintable(QString::number(fraction)));
    }
};

QTEST_GUILESS_MAIN(TstLandMask)
#include "tst_land_mask.moc"
