/*
 * Checks the readers that turn one JSON value into an integer or an amount in fen, and the
 * functions that turn byte counts, amounts and period keys into display text. Each test is a table
 * slot and a slot that runs once for each of its rows. Reader rows are parsed with json(), passed
 * to one reader and compared as QVariant, invalid meaning that nothing could be read; the other
 * rows compare strings. Similar inputs recur across the reader tables with different results,
 * because the readers differ in how they treat fractions, text and booleans.
 */
#include "record_test_helpers.h"

#include "panel/models/json_value_readers.h"
#include "panel/models/money.h"
#include "panel/models/period.h"
#include "panel/models/traffic_utils.h"

#include <QtTest>

#include <limits>

using namespace ovelin;
using ovelin::test::fen;
using ovelin::test::json;
using ovelin::test::optionalVariant;

namespace {

// Numbers outside this range are held at its ends, whereas integer text outside it gives none.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

} // namespace

class TstPanelValueReaders : public QObject {
    Q_OBJECT

private slots:
    void asInt_data();
    void asInt();
    void yuanToFen_data();
    void yuanToFen();
    void readFen_data();
    void readFen();
    void readWholeNumber_data();
    void readWholeNumber();
    void formatTraffic_data();
    void formatTraffic();
    void moneyForms_data();
    void moneyForms();
    void periodLabel_data();
    void periodLabel();
};

void TstPanelValueReaders::asInt_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("integer") << QByteArray("7") << fen(7);
    QTest::newRow("negative integer") << QByteArray("-7") << fen(-7);
    QTest::newRow("integer text") << QByteArray("\"7\"") << fen(7);
    QTest::newRow("plus sign") << QByteArray("\"+7\"") << fen(7);
    QTest::newRow("negative text") << QByteArray("\"-12\"") << fen(-12);
    QTest::newRow("float truncates") << QByteArray("7.9") << fen(7);
    // Fractions are cut toward zero, so -1.5 gives -1; rounding down would give -2.
    QTest::newRow("negative float toward zero") << QByteArray("-1.5") << fen(-1);
    // _asInt counts booleans as 1 and 0. The tables of the other three readers expect none for a
    // boolean.
    QTest::newRow("true") << QByteArray("true") << fen(1);
    QTest::newRow("false") << QByteArray("false") << fen(0);
    // The number 7.9 is accepted but the text "7.0" is not: text must be digits with at most one
    // sign, which also rules out padding and hex.
    QTest::newRow("decimal text is not an integer") << QByteArray("\"7.0\"") << QVariant();
    QTest::newRow("text 12.5") << QByteArray("\"12.5\"") << QVariant();
    QTest::newRow("letters") << QByteArray("\"abc\"") << QVariant();
    QTest::newRow("empty text") << QByteArray("\"\"") << QVariant();
    QTest::newRow("sign alone") << QByteArray("\"-\"") << QVariant();
    QTest::newRow("double sign") << QByteArray("\"+-7\"") << QVariant();
    QTest::newRow("padded text") << QByteArray("\" 7\"") << QVariant();
    QTest::newRow("hex text") << QByteArray("\"0x1F\"") << QVariant();
    QTest::newRow("text beyond 64 bits") << QByteArray("\"99999999999999999999\"") << QVariant();
    QTest::newRow("null") << QByteArray("null") << QVariant();
    QTest::newRow("list") << QByteArray("[7]") << QVariant();
    QTest::newRow("object") << QByteArray("{\"v\":7}") << QVariant();
    QTest::newRow("largest signed") << QByteArray("9223372036854775807") << fen(kMax);
    QTest::newRow("smallest signed") << QByteArray("-9223372036854775808") << fen(kMin);
    // As 2^64 - 1 this fits only an unsigned integer, and a plain cast would make it -1.
    QTest::newRow("unsigned beyond signed range held at max")
        << QByteArray("18446744073709551615") << fen(kMax);
    // Casting a double this large to an integer is undefined in C++, so the limit must be applied
    // before the cast.
    QTest::newRow("huge float held at max") << QByteArray("1e300") << fen(kMax);
    QTest::newRow("huge negative float held at min") << QByteArray("-1e300") << fen(kMin);
}

void TstPanelValueReaders::asInt() {
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    QCOMPARE(optionalVariant(_asInt(json(value))), expected);
}

void TstPanelValueReaders::yuanToFen_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("text 12") << QByteArray("\"12\"") << fen(1200);
    QTest::newRow("text 9.99 despite binary error") << QByteArray("\"9.99\"") << fen(999);
    QTest::newRow("number 12.5") << QByteArray("12.5") << fen(1250);
    QTest::newRow("integer") << QByteArray("12") << fen(1200);
    // 0.125 is exact in binary, so times 100 it is a true tie at 12.5, not a value slightly off
    // it. It goes to 13, and the negative one to -13.
    QTest::newRow("half a fen rounds away from zero") << QByteArray("\"0.125\"") << fen(13);
    QTest::newRow("negative half a fen") << QByteArray("-0.125") << fen(-13);
    // Yuan text follows the wider grammar of floating-point numbers, so "1e2" is 100 yuan or 10000
    // fen; _asInt takes digits only.
    QTest::newRow("exponent text") << QByteArray("\"1e2\"") << fen(10000);
    QTest::newRow("leading dot") << QByteArray("\".5\"") << fen(50);
    QTest::newRow("null") << QByteArray("null") << QVariant();
    QTest::newRow("letters") << QByteArray("\"abc\"") << QVariant();
    QTest::newRow("empty text") << QByteArray("\"\"") << QVariant();
    QTest::newRow("boolean") << QByteArray("true") << QVariant();
    QTest::newRow("list") << QByteArray("[12]") << QVariant();
    // Text that names no finite number gives none, and so does "1e400", which is beyond a double.
    // The finite 1e300 is held at kMax instead.
    QTest::newRow("NaN text") << QByteArray("\"NaN\"") << QVariant();
    QTest::newRow("infinity text") << QByteArray("\"Infinity\"") << QVariant();
    QTest::newRow("text beyond double range") << QByteArray("\"1e400\"") << QVariant();
    QTest::newRow("huge yuan held at max") << QByteArray("1e300") << fen(kMax);
}

void TstPanelValueReaders::yuanToFen() {
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    QCOMPARE(optionalVariant(_yuanToFen(json(value))), expected);
}

// Every money reader goes through readFen: a float becomes the nearest whole fen.
void TstPanelValueReaders::readFen_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("integer") << QByteArray("1999") << fen(1999);
    QTest::newRow("XBoard 19.99 * 100") << QByteArray("1998.9999999999998") << fen(1999);
    // Binary noise can fall on either side of a whole fen. Cutting would be right for
    // 7.000000000000001 but would make 1998.9999999999998 one fen short; the nearest whole suits
    // both.
    QTest::newRow("XBoard 0.07 * 100") << QByteArray("7.000000000000001") << fen(7);
    QTest::newRow("whole float") << QByteArray("1500.0") << fen(1500);
    QTest::newRow("half away from zero") << QByteArray("0.5") << fen(1);
    QTest::newRow("negative half away from zero") << QByteArray("-2.5") << fen(-3);
    QTest::newRow("integer text") << QByteArray("\"500\"") << fen(500);
    QTest::newRow("float text") << QByteArray("\"1998.9999999999998\"") << fen(1999);
    // Integer text that overflows is not tried again as a float, so it gives none, while the JSON
    // number 1e300 is held at kMax.
    QTest::newRow("integer text beyond 64 bits")
        << QByteArray("\"99999999999999999999\"") << QVariant();
    QTest::newRow("boolean") << QByteArray("true") << QVariant();
    QTest::newRow("letters") << QByteArray("\"5 yuan\"") << QVariant();
    QTest::newRow("null") << QByteArray("null") << QVariant();
    QTest::newRow("huge float held at max") << QByteArray("1e300") << fen(kMax);
    QTest::newRow("huge negative float held at min") << QByteArray("-1e300") << fen(kMin);
}

void TstPanelValueReaders::readFen() {
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    QCOMPARE(optionalVariant(json_read::readFen(json(value))), expected);
}

// Counts and times that plugins send as text.
void TstPanelValueReaders::readWholeNumber_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("integer") << QByteArray("1700000000") << fen(1700000000);
    QTest::newRow("integer text") << QByteArray("\"1700000000\"") << fen(1700000000);
    QTest::newRow("float truncated") << QByteArray("30.9") << fen(30);
    // Decimal text is accepted, as in readFen, but the fraction is cut: "30.9" gives 30, where
    // readFen would round to 31 and _asInt would give none.
    QTest::newRow("float text truncated") << QByteArray("\"30.9\"") << fen(30);
    QTest::newRow("boolean") << QByteArray("false") << QVariant();
    QTest::newRow("letters") << QByteArray("\"soon\"") << QVariant();
}

void TstPanelValueReaders::readWholeNumber() {
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    QCOMPARE(optionalVariant(json_read::readWholeNumber(json(value))), expected);
}

void TstPanelValueReaders::formatTraffic_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    // The type matters twice: a row value must have the type of its column, and 1024 to the fifth
    // power, 2^50, would overflow a 32-bit int.
    const qint64 kib = 1024;
    QTest::newRow("zero") << qint64(0) << "0.00 B";
    QTest::newRow("just below a KB") << qint64(1023) << "1023.00 B";
    QTest::newRow("one KB") << kib << "1.00 KB";
    QTest::newRow("one and a half KB") << qint64(1536) << "1.50 KB";
    // 1048575 is one byte short of a MB, so the unit is KB; 1048575 / 1024 is 1023.999, which two
    // decimals show as 1024.00. The unit is not raised afterwards.
    QTest::newRow("unit chosen before rounding") << qint64(1048575) << "1024.00 KB";
    QTest::newRow("5.5 GB") << qint64(5.5 * kib * kib * kib) << "5.50 GB";
    QTest::newRow("TB is the largest unit") << kib * kib * kib * kib * kib << "1024.00 TB";
    // With no unit above TB the number just grows: about 2^63 / 2^40 is 2^23, or 8388608.
    QTest::newRow("largest counter") << kMax << "8388608.00 TB";
}

void TstPanelValueReaders::formatTraffic() {
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    // The namespace is needed because the slot of the same name hides the function inside this
    // class.
    QCOMPARE(ovelin::formatTraffic(bytes), expected);
}

void TstPanelValueReaders::moneyForms_data() {
    QTest::addColumn<qint64>("fen");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("ledger");
    // The two forms part only at whole yuan: 1000 fen is ¥10 as a price and ¥10.00 in a ledger.
    QTest::newRow("whole yuan") << qint64(1000) << "¥10"
                                << "¥10.00";
    QTest::newRow("with jiao") << qint64(1050) << "¥10.50"
                               << "¥10.50";
    QTest::newRow("one fen") << qint64(1) << "¥0.01"
                             << "¥0.01";
    QTest::newRow("zero") << qint64(0) << "¥0"
                          << "¥0.00";
    // The 5 fen need a leading zero; without it 1005 would read as ¥10.5, the same as 1050.
    QTest::newRow("fen below ten") << qint64(1005) << "¥10.05"
                                   << "¥10.05";
    // A general number format would switch to an exponent at this size, so the digits must be
    // written out in full.
    QTest::newRow("large amount stays positional") << qint64(12345678901) << "¥123456789.01"
                                                   << "¥123456789.01";
    QTest::newRow("large whole amount") << qint64(100000000000) << "¥1000000000"
                                        << "¥1000000000.00";
}

void TstPanelValueReaders::moneyForms() {
    // QFETCH looks the column up by the variable's name, so the two must match. Here the local
    // also hides the helper fen().
    QFETCH(qint64, fen);
    QFETCH(QString, price);
    QFETCH(QString, ledger);
    QCOMPARE(formatPriceCny(fen), price);
    QCOMPARE(formatLedgerCny(fen), ledger);
}

void TstPanelValueReaders::periodLabel_data() {
    // No translations are loaded here, so the display text is the label key itself.
    QTest::addColumn<QString>("periodKey");
    QTest::addColumn<QString>("label");
    QTest::newRow("month") << "month_price"
                           << "purchase.monthly";
    QTest::newRow("quarter") << "quarter_price"
                             << "purchase.quarterly";
    QTest::newRow("half year") << "half_year_price"
                               << "purchase.half_yearly";
    QTest::newRow("year") << "year_price"
                          << "purchase.yearly";
    // The labels do not follow from the keys by one rule, half_year_price giving half_yearly but
    // two_year_price two_years, so every pair is written out.
    QTest::newRow("two years") << "two_year_price"
                               << "purchase.two_years";
    QTest::newRow("three years") << "three_year_price"
                                 << "purchase.three_years";
    QTest::newRow("one time") << "onetime_price"
                              << "purchase.one_time";
    QTest::newRow("reset") << "reset_price"
                           << "purchase.reset_traffic";
    QTest::newRow("deposit") << "deposit"
                             << "purchase.deposit";
    // An unknown key comes back unchanged, so a period that has no label still shows something; an
    // empty key stays empty.
    QTest::newRow("unknown key shown as itself") << "weekly_price"
                                                 << "weekly_price";
    QTest::newRow("empty key") << ""
                               << "";
}

void TstPanelValueReaders::periodLabel() {
    QFETCH(QString, periodKey);
    QFETCH(QString, label);
    QCOMPARE(_periodLabel(periodKey), label);
}

QTEST_GUILESS_MAIN(TstPanelValueReaders)
#include "tst_panel_value_readers.moc"
