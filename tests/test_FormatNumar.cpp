/*
 * Tests TFormatNumar, which turns a double into the text a spreadsheet shows for a number-format
 * code, using Romanian conventions. Those are a comma for decimals, a dot between thousands, and
 * Romanian day and month names. One table covers the main format families, a random test feeds
 * arbitrary codes, and the last test covers built-in format numbers, the 1904 calendar and
 * infinity.
 */
#include "import/FormatNumar.h"

#include <gtest/gtest.h>

// What a Romanian spreadsheet shows for a value in a format: one table, a family a block.
TEST(FormatNumar, ShowsValuesAsARomanianSpreadsheetDoes)
{
    const struct {
        const char* cod;
        double valoare;
        const char* text;
    } cazuri[] = {
        // General, alone and inside a format
        {"", 9.995, "9,995"}, {"General", -1234567.5, "-1234567,5"}, {"General\" ani\"", 18, "18 ani"},
        {"@", 7.5, "7,5"},
        // fixed and optional decimals, thousands groups and scaling
        {"0.00", 9.995, "10,00"}, {"0.00", 7.333333333333333, "7,33"}, {"0.00", 9.5, "9,50"},
        {"#,##0.00", 1234567.5, "1.234.567,50"}, {"#,##0", -1234567.4, "-1.234.567"}, {"0", 2.5, "3"}, {"0", -2.5, "-3"},
        {"0.00", -0.001, "0,00"}, {"0.##", 3.1, "3,1"}, {"0.##", 3.14159, "3,14"}, {"#,##0,", 1234567, "1.235"},
        {"000", 7, "007"}, {"0000000000000", 1960101000031, "1960101000031"}, {"#,##0", 1960101000031, "1.960.101.000.031"},
        {".00", 5.5, "5,50"}, {"#", 0, ""},
        // literal text, quoted, escaped, currency brackets, padding
        {"0.00 \"lei\"", 12.5, "12,50 lei"}, {"\"Nota: \"0.00", 9.5, "Nota: 9,50"}, {"0\\ \\k\\g", 5, "5 kg"},
        {"#,##0.00 [$lei-418]", 1500, "1.500,00 lei"}, {"_(0_)", 5, " 5 "}, {"[Red]0.00", 1, "1,00"},
        // sections: positive;negative;zero, and conditions
        {"0.00;-0.00;\"-\"", 0, "-"}, {"0.00;-0.00;\"-\"", -3, "-3,00"}, {"0.00;-0.00;\"-\"", 4.25, "4,25"},
        {"0.00;(0.00)", -3, "(3,00)"}, {"0;;", -5, ""}, {"[>=5]\"Promovat\";\"Repetent\"", 4.99, "Repetent"},
        {"[>=5]\"Promovat\";\"Repetent\"", 5, "Promovat"},
        // percent and scientific
        {"0%", 0.95, "95%"}, {"0.0%", 0.256, "25,6%"}, {"0.00E+00", 123456, "1,23E+05"}, {"0.00E+00", 0.00012, "1,20E-04"},
        {"0.00E+00", 1960101000031, "1,96E+12"}, {"0.00E-00", 123456, "1,23E05"}, {"##0.0E+0", 123456, "123,5E+3"},
        {"0.00E+00", 0, "0,00E+00"}, {"0.00E+00", 9.999e5, "1,00E+06"},
        // fractions
        {"# ?/?", 1.5, "1 1/2"}, {"# ?" "?/?" "?", 0.75, "  3/4 "}, {"# ?/8", 2.375, "2 3/8"}, {"?/?", 1.5, "3/2"},
        {"# ?/?", 3, "3    "}, {"# ?" "?/?" "?", 3.14159, "3 14/99"}, {"# ?/?", -1.5, "-1 1/2"},
        // dates and times by their own tokens, Romanian names
        {"dd.mm.yyyy", 36965, "15.03.2001"}, {"d mmmm yyyy", 36965, "15 martie 2001"}, {"dddd, d mmm yy", 36965, "joi, 15 mar 01"},
        {"dd/mm/yyyy", 36965, "15.03.2001"}, {"dd-mm-yy", 36965, "15-03-01"}, {"mmmmm", 36965, "m"},
        {"ddd", 36966, "vin"}, {"dddd", 36968, "duminică"}, {"DD.MM.YYYY", 36965, "15.03.2001"},
        {"hh:mm", 0.6041666666666666, "14:30"}, {"h:mm AM/PM", 0.6041666666666666, "2:30 PM"}, {"h:mm AM/PM", 0.25, "6:00 AM"},
        {"h:mm AM/PM", 0, "12:00 AM"}, {"hh:mm:ss", 0.604224537037037, "14:30:05"}, {"[h]:mm", 1.5, "36:00"},
        {"[mm]:ss", 0.0625, "90:00"}, {"mm:ss.0", 0.00001, "00:00,9"}, {"dd.mm.yyyy hh:mm", 36965.60416666666, "15.03.2001 14:30"},
        {"m:ss", 0.0006944444, "1:00"}, {"yyyy", 1, "1900"},
        // Excel's calendar: serial 0, its 29 February 1900, dates out of range
        {"dd.mm.yyyy", 0, "00.01.1900"}, {"dd.mm.yyyy", 60, "29.02.1900"}, {"dd.mm.yyyy", 61, "01.03.1900"},
        {"dd.mm.yyyy", -1, "########"}, {"dd.mm.yyyy", 2958466, "########"},
    };
    // A new TFormatNumar is parsed for every case, so cases cannot affect each other.
    for (const auto& caz : cazuri)
        EXPECT_EQ(TFormatNumar(QString::fromUtf8(caz.cod)).Text(caz.valoare), QString::fromUtf8(caz.text))
            << caz.cod << " " << caz.valoare;
}

TEST(FormatNumar, AnyCodeGivesATextWithoutFailing)
{
    // Codes mixing every kind of token in odd orders, as a damaged or hostile workbook may hold.
    const QString litere = QStringLiteral("0#?.,%E+-/ @;[]\"_*dmyhsAPM:General$<>=1h");
    quint32 stare = 12345;
    // A linear congruential generator with a fixed seed, so every run tries the same 20000 codes.
    const auto urmator = [&stare] { return stare = stare * 1103515245u + 12345u; };
    for (int i = 0; i < 20000; ++i) {
        QString cod;
        // Codes are 0 to 11 characters long, and the empty code is included.
        for (int n = int(urmator() % 12); n > 0; --n)
            cod += litere[int(urmator() >> 8) % litere.size()];
        const TFormatNumar format(cod);
        for (const double valoare : {0.0, -1.5, 0.75, 36965.6, 1e300, -1e-300})
            EXPECT_LE(format.Text(valoare).size(), 4096) << cod.toStdString();
    }
}

TEST(FormatNumar, BuiltInFormatsAndThe1904Calendar)
{
    const std::pair<int, const char*> predefinite[] = {
        {0, "36965,6041666667"}, {1, "36966"}, {2, "36965,60"}, {4, "36.965,60"}, {10, "3696560,42%"}, {14, "15.03.2001"},
        {20, "14:30"}, {21, "14:30:00"}, {22, "15.03.2001 14:30"}, {17, "mar-01"}, {46, "887174:30:00"}, {49, "36965,6041666667"},
        {999, "36965,6041666667"},
    };
    for (const auto& [id, text] : predefinite)
        EXPECT_EQ(TFormatNumar::Predefinit(id).Text(36965.60416666666), QString::fromUtf8(text)) << id;
    // Passing true selects the 1904 calendar, where serial 0 is 1 January 1904.
    EXPECT_EQ(TFormatNumar::Predefinit(14).Text(0, true), "01.01.1904");
    EXPECT_EQ(TFormatNumar::Predefinit(14).Text(33603, true), "01.01.1996");
    EXPECT_EQ(TFormatNumar(QStringLiteral("0.00")).Text(std::numeric_limits<double>::infinity()), "#NUM!");
}
