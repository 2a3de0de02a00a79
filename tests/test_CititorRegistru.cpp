/*
 * Tests the workbook reader: each test opens a fixture with DeschideRegistru, picks a worksheet
 * with AlegeFoaia, then reads displayed texts by A1 reference or by zero-based row and column,
 * along with the used range and each cell's flags. Before any worksheet is chosen the reader
 * reports an empty sheet, so that order of calls matters. Parameterized suites run the same
 * expectations on the .xls and .xlsx copies of a workbook, and against per-sheet .tsv files of
 * expected texts. Failures are EMerovat exceptions whose message names the file and a Romanian
 * reason, collected here through the Eroare helper.
 */
#include "import/CititorRegistru.h"
#include "import/ImagineFoaie.h"
#include "support/Registru2000.h"

#include <QDir>
#include <QMap>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <functional>
#include <vector>

namespace {

// The macro is pasted next to the "/" literal inside QStringLiteral, so MEROVAT_FIXTURES must
// itself be a string literal.
QString Fixtura(const QString& nume)
{
    return QStringLiteral(MEROVAT_FIXTURES "/") + nume;
}

// A sheet index out of range makes AlegeFoaia throw EMerovat, which leaves this helper and the
// calling test.
std::unique_ptr<TCititorRegistru> Deschide(const QString& nume, int foaie)
{
    std::unique_ptr<TCititorRegistru> registru = DeschideRegistru(Fixtura(nume));
    registru->AlegeFoaia(foaie);
    return registru;
}

// EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning void;
// if the open fails, readAll yields an empty array and the test goes on with it.
QByteArray Continut(const QString& cale)
{
    QFile fisier(cale);
    EXPECT_TRUE(fisier.open(QIODevice::ReadOnly)) << cale.toStdString();
    return fisier.readAll();
}

// ASSERT_TRUE is allowed here because the function returns void; a failed open returns from this
// helper only, and the test continues without the file.
void Scrie(const QString& cale, const QByteArray& continut)
{
    QFile fisier(cale);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly)) << cale.toStdString();
    fisier.write(continut);
}

// The message of the error the reader raises, empty when none.
QString Eroare(const std::function<void()>& actiune)
{
    // Only EMerovat is caught; any other exception leaves the helper and fails the test.
    try {
        actiune();
    } catch (const EMerovat& e) {
        return e.Mesaj();
    }
    return {};
}

// ---------------------------------------------------------------------------
// Addresses and texts

TEST(CititorRegistru, ColumnLettersBothWays)
{
    // Column letters form a bijective base-26 count: AA = 1·26 + 0 = 26, AZ = 1·26 + 25 = 51, ZZ =
    // 26·26 + 25 = 701. XFD (16383) is the last column a sheet can have.
    const std::pair<int, const char*> coloane[] = {
        {0, "A"}, {1, "B"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"},
    };
    for (const auto& [index, litere] : coloane) {
        EXPECT_EQ(TCititorRegistru::NumeColoana(index), QString::fromLatin1(litere)) << index;
        EXPECT_EQ(TCititorRegistru::IndexColoana(QString::fromLatin1(litere)), index) << litere;
        // IndexColoana accepts lowercase letters as well.
        EXPECT_EQ(TCititorRegistru::IndexColoana(QString::fromLatin1(litere).toLower()), index) << litere;
    }
    // Indexes outside 0..16383 have no name and give an empty string.
    for (const int index : {-1, 16384})
        EXPECT_EQ(TCititorRegistru::NumeColoana(index), QString()) << index;
    // Each of these gives -1: an empty text, a text with a digit, a column past XFD, four letters,
    // an inner blank, a sign, and (next line) a non-ASCII letter.
    for (const char* litere : {"", "A1", "XFE", "AAAA", "A B", "-"})
        EXPECT_EQ(TCititorRegistru::IndexColoana(QString::fromLatin1(litere)), -1) << litere;
    EXPECT_EQ(TCititorRegistru::IndexColoana(u"Ă"), -1);
}

TEST(CititorRegistru, A1ReferencesInsideTheSheetOnly)
{
    struct TCaz {
        const char* referinta;
        int rand;
        int coloana;
    };
    // Rows and columns come back zero-based: "B7" gives row 6 and column 1. Lowercase letters are
    // read, and XFD1048576 is the last cell accepted.
    const TCaz bune[] = {{"A1", 0, 0}, {"B7", 6, 1}, {"zz999", 998, 701}, {"XFD1048576", 1048575, 16383}};
    for (const TCaz& caz : bune) {
        int rand = -1;
        int coloana = -1;
        ASSERT_TRUE(TCititorRegistru::CitesteReferinta(QString::fromLatin1(caz.referinta), rand, coloana)) << caz.referinta;
        EXPECT_EQ(rand, caz.rand) << caz.referinta;
        EXPECT_EQ(coloana, caz.coloana) << caz.referinta;
    }
    // Rejected: no row, no column, row 0, a row past 1048576, a column past XFD, trailing text, a
    // sign, too many digits, absolute "$" references and non-ASCII letters.
    for (const char* gresita : {"", "A", "7", "A0", "A1048577", "XFE1", "B7x", "A-1", "A12345678", "$A$1", "Ă1"}) {
        int rand = 0;
        int coloana = 0;
        EXPECT_FALSE(TCititorRegistru::CitesteReferinta(QString::fromUtf8(gresita), rand, coloana)) << gresita;
    }
}

TEST(CititorRegistru, TrimsBlanksAndControlCharactersAtBothEnds)
{
    // CurataText strips blanks, tabs, line ends, C0 controls, DEL, U+00A0 and U+0085 from both
    // ends only. An inner "\n" and the diacritics stay, and text made only of blanks becomes
    // empty.
    const std::pair<QString, QString> cazuri[] = {
        {QStringLiteral("  Ion\t "), QStringLiteral("Ion")},
        {QStringLiteral("\x01\x1f a b \x7f"), QStringLiteral("a b")},
        {QStringLiteral("\u00a0x\u0085"), QStringLiteral("x")},
        {QStringLiteral(" \t\r\n"), QString()},
        {QString(), QString()},
        {QStringLiteral("a\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("Țață"), QStringLiteral("Țață")},
    };
    for (const auto& [text, curat] : cazuri)
        EXPECT_EQ(TCititorRegistru::CurataText(text), curat) << text.toStdString();
}

// ---------------------------------------------------------------------------
// The same workbook saved as .xls and as .xlsx reads the same

class CititorRegistruFormate : public testing::TestWithParam<const char*> {
protected:
    // Each call opens the file anew. GetParam is the file name, so every TEST_P here runs once per
    // extension listed at the instantiation below.
    std::unique_ptr<TCititorRegistru> Registru() const { return DeschideRegistru(Fixtura(QString::fromLatin1(GetParam()))); }
};

TEST_P(CititorRegistruFormate, ListsTheWorksheetsInWorkbookOrder)
{
    // The .xlsx has a chart sheet between "Situaţie note" and "Goala": it is no worksheet.
    EXPECT_EQ(Registru()->NumeFoi(), QStringList({QStringLiteral("Elevi"), QStringLiteral("Situaţie note"), QStringLiteral("Goala")}));
}

TEST_P(CititorRegistruFormate, ShowsEachCellAsTheUserSeesIt)
{
    // Displayed texts use a comma as the decimal mark and dd.mm.yyyy dates. An absent cell, a
    // formatted empty cell and a cell far outside the used range all read as empty text.
    const std::pair<const char*, const char*> celule[] = {
        {"A1", "Nume"},
        {"F1", "Observatii"},
        {"A2", "Popescu Ana"},
        {"A3", "Ștefănescu Țață"},
        {"B2", "2960101000031"},     // a CNP stored as a number keeps its 13 digits
        {"B3", "1960101000031"},     // the same stored as text
        {"B4", "1960101000031"},
        {"C2", "9,25"},
        {"C3", "0,3"},               // 0.1 + 0.2 shows as Excel shows it
        {"C4", "1234567,5"},
        {"D2", "01.01.1996"},
        {"D3", ""},                  // no cell at all
        {"D4", "15.03.2001 14:30"},
        {"D5", "14:30:05"},
        {"D6", "29.02.1900"},        // serial 60, Excel's own leap day
        {"E2", "42"},
        {"E3", "-7"},
        {"E4", "0"},
        {"F2", "Ion"},               // blanks and a tab around it
        {"F3", ""},                  // a text of one blank
        {"F4", "x"},
        {"G8", "ultima"},
        {"A7", ""},
        {"H9", ""},                  // formatted but empty
        {"Z100", ""},                // far outside the used range
    };
    const std::unique_ptr<TCititorRegistru> registru = Registru();
    registru->AlegeFoaia(0);
    for (const auto& [referinta, text] : celule)
        EXPECT_EQ(registru->Text(QString::fromLatin1(referinta)), QString::fromUtf8(text)) << referinta;
    // Text(row, column) is zero-based, so (3, 1) is B4. Negative coordinates and a reference with
    // no row give empty text instead of an error.
    EXPECT_EQ(registru->Text(3, 1), registru->Text(u"B4"));
    EXPECT_EQ(registru->Text(-1, 0), QString());
    EXPECT_EQ(registru->Text(0, -1), QString());
    EXPECT_EQ(registru->Text(u"B"), QString());
}

TEST_P(CititorRegistruFormate, UsedRangeEndsAtTheLastText)
{
    const std::unique_ptr<TCititorRegistru> registru = Registru();
    // With no sheet chosen, the reader has no used range and every Text is empty.
    EXPECT_EQ(registru->UltimulRand(), -1) << "no worksheet chosen yet";
    EXPECT_EQ(registru->Text(0, 0), QString());
    registru->AlegeFoaia(0);
    // Row 7 and column 6 are G8, the last cell with text ("ultima"); the formatted but empty H9
    // does not widen the range.
    EXPECT_EQ(registru->UltimulRand(), 7);
    EXPECT_EQ(registru->UltimaColoana(), 6);
    // Sheets can be chosen again in any order. The empty sheet at index 2 reports -1 for both
    // ends.
    registru->AlegeFoaia(2);
    EXPECT_EQ(registru->UltimulRand(), -1);
    EXPECT_EQ(registru->UltimaColoana(), -1);
    EXPECT_EQ(registru->Text(0, 0), QString());
    registru->AlegeFoaia(1);
    EXPECT_EQ(registru->Text(u"A1"), QStringLiteral("Matematica"));
    EXPECT_EQ(registru->Text(u"B1"), QStringLiteral("10"));
}

TEST_P(CititorRegistruFormate, RefusesAWorksheetThatIsNotThere)
{
    const std::unique_ptr<TCititorRegistru> registru = Registru();
    // With three worksheets, -1 and 3 are both out of range. The message must name the file with
    // native separators, as QDir::toNativeSeparators writes it.
    for (const int foaie : {-1, 3}) {
        const QString mesaj = Eroare([&] { registru->AlegeFoaia(foaie); });
        EXPECT_TRUE(mesaj.contains(QStringLiteral("nu are foaia cu numarul"))) << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(QDir::toNativeSeparators(Fixtura(QString::fromLatin1(GetParam()))))) << mesaj.toStdString();
    }
}

// Each CititorRegistruFormate test runs once on the .xls copy and once on the .xlsx copy.
INSTANTIATE_TEST_SUITE_P(CititorRegistru, CititorRegistruFormate, testing::Values("registru.xls", "registru.xlsx"));

// ---------------------------------------------------------------------------
// Workbooks saved by a spreadsheet program show what that program showed
// (tools/registre_calc.py made them and the expected texts beside them)

// The expected texts of a sheet: A1 reference -> text, from <name>.<sheet>.tsv.
QMap<QString, QString> Asteptate(const QString& cale)
{
    // Each line is "reference<TAB>text", and blank lines are skipped. In the text, "\t" and "\n"
    // become a tab and a line end, and any other escaped character stands for itself, so "\\"
    // gives one backslash. For example, "B7\tLinia 1\\nLinia 2" gives B7 -> "Linia 1" + newline +
    // "Linia 2". A backslash at the very end of a line is kept as is.
    QMap<QString, QString> celule;
    const QString continut = QString::fromUtf8(Continut(cale));
    for (const QString& linie : continut.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = linie.indexOf(u'\t');
        QString text;
        for (qsizetype i = tab + 1; i < linie.size(); ++i) {
            if (linie[i] == u'\\' && i + 1 < linie.size()) {
                const QChar c = linie[++i];
                text += c == u't' ? QChar(u'\t') : c == u'n' ? QChar(u'\n') : c;
            } else {
                text += linie[i];
            }
        }
        celule.insert(linie.left(tab), text);
    }
    return celule;
}

// The parameter pairs a base name under calc/ with its extension.
class CititorRegistruCalc : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(CititorRegistruCalc, ShowsEveryCellAsTheSpreadsheetProgramShowedIt)
{
    const auto [nume, tip] = GetParam();
    const QString baza = Fixtura(QStringLiteral("calc/") + QString::fromLatin1(nume));
    const std::unique_ptr<TCititorRegistru> registru = DeschideRegistru(baza + QLatin1Char('.') + QString::fromLatin1(tip));
    // The .tsv files are numbered from 1, so sheet index 0 reads <name>.1.tsv.
    for (int foaie = 0; foaie < registru->NumeFoi().size(); ++foaie) {
        registru->AlegeFoaia(foaie);
        const QMap<QString, QString> asteptate = Asteptate(baza + QStringLiteral(".%1.tsv").arg(foaie + 1));
        // A missing .tsv produces an empty map; stopping here keeps the sheet from passing with
        // nothing checked.
        ASSERT_FALSE(asteptate.isEmpty()) << foaie;
        for (auto celula = asteptate.cbegin(); celula != asteptate.cend(); ++celula)
            EXPECT_EQ(registru->Text(celula.key()), celula.value()) << tip << " " << foaie << " " << celula.key().toStdString();
        // Nothing shows where the program showed nothing.
        registru->PentruFiecareCelula([&](int rand, int coloana, const QString& text) {
            // The reader's zero-based position becomes an A1 key: row 0, column 1 gives "B1".
            // Every cell the reader reports must have an expected text, so the reader shows
            // nothing where the spreadsheet program showed nothing.
            const QString referinta = TCititorRegistru::NumeColoana(coloana) + QString::number(rand + 1);
            EXPECT_TRUE(asteptate.contains(referinta)) << tip << " " << foaie << " " << referinta.toStdString() << ": " << text.toStdString();
        });
    }
}

// Two workbooks, each in both formats; data1904 uses the 1904 date system.
INSTANTIATE_TEST_SUITE_P(CititorRegistru, CititorRegistruCalc,
                         testing::Values(std::pair{"clasa", "xls"}, std::pair{"clasa", "xlsx"}, std::pair{"data1904", "xls"},
                                         std::pair{"data1904", "xlsx"}));

TEST(CititorRegistruCalc, AClassListAsASecretariatKeepsIt)
{
    for (const char* tip : {"xls", "xlsx"}) {
        const std::unique_ptr<TCititorRegistru> registru =
            DeschideRegistru(Fixtura(QStringLiteral("calc/clasa.") + QString::fromLatin1(tip)));
        // The hidden sheet is listed in its place.
        EXPECT_EQ(registru->NumeFoi(), (QStringList{"Catalog", "Ascunsa", "Formate"})) << tip;
        registru->AlegeFoaia(0);
        // The merged title, the formulas' cached results, the CNPs as formatted, the long remark.
        EXPECT_EQ(registru->Text(u"A1"), "Situatia scolara a clasei a XII-a B");
        EXPECT_EQ(registru->Text(u"E4"), "9,38") << tip;
        EXPECT_EQ(registru->Text(u"F6"), "Repetent") << tip;
        EXPECT_EQ(registru->Text(u"G4"), "#DIV/0!") << tip;
        EXPECT_EQ(registru->Text(u"H4"), "ADEVĂRAT") << tip;
        // The same kind of CNP value shows with thousands separators in B6 and in scientific form
        // in B7, following each cell's format.
        EXPECT_EQ(registru->Text(u"B6"), "1.960.101.000.031") << tip;
        EXPECT_EQ(registru->Text(u"B7"), "6,04E+12") << tip;
        // The 443-character remark comes back whole.
        EXPECT_EQ(registru->Text(u"J5").size(), 443) << tip;
        EXPECT_EQ(registru->UltimaColoana(), 9) << tip;
        TDetaliiImagine detalii;
        // The lambda subtracts one from the row, so row r of CitesteImaginea maps to the reader's
        // zero-based row r - 1, while the column passes through unchanged.
        const TListaColoaneExcel imagine = CitesteImaginea([&](int r, int c) { return registru->Text(r - 1, c); }, &detalii);
        ASSERT_EQ(imagine.size(), 10u) << tip;  // the formula columns do not end the column scan
        EXPECT_EQ(imagine[1].Texte, (QStringList{"2960101000031", "5040229000005"})) << tip;
        EXPECT_EQ(detalii.RanduriFaraCnp, (QList<int>{1, 3, 6, 7, 8, 10})) << tip;
    }
}

// ---------------------------------------------------------------------------
// What only one of the two formats can say

TEST(CititorRegistruXlsx, AppliesTheNumberFormatOfEachCell)
{
    // Column A of the sheet has one number format per row; the comments give the format of each
    // row or group. A12: the double nearest 1.005 lies just below it, yet the expected text is
    // "1,01".
    const std::pair<const char*, const char*> celule[] = {
        {"A1", "1960101000031"},          // General
        {"A2", "9,25"},
        {"A3", "0,3"},
        {"A4", "-1234567,891"},
        {"A5", "1E+20"},
        {"A6", "0,000001"},
        {"A7", "1,5E-12"},
        {"A8", "42"},                     // 0
        {"A9", "3"},                      // halves round away from zero
        {"A10", "-3"},
        {"A11", "1234,50"},               // 0.00
        {"A12", "1,01"},                  // 1.005 rounds up, as in Excel
        {"A13", "1.234.567"},             // #,##0
        {"A14", "1.234.567,89"},          // #,##0.00
        {"A15", "-1.234,50"},
        {"A16", "1.000,00"},
        {"A17", "0,00"},                  // -0.001 rounds to zero without a sign
        {"A18", "26%"},                   // 0%
        {"A19", "25,68%"},                // 0.00%
        {"A20", "1,96E+12"},              // 0.00E+00
        {"A21", "01.01.1996"},            // built-in date 14
        {"A22", "29.02.1900"},
        {"A23", "28.02.1900"},
        {"A24", "01.03.1900"},
        {"A25", "01.01.1900"},
        {"A26", "15.03.2001 14:30"},      // 22
        {"A27", "14:30"},                 // 20
        {"A28", "14:30:05"},              // 21
        {"A29", "15.03.2001"},            // dd/mm/yyyy
        {"A30", "3,142"},                 // 0.000
        {"A31", "1.234,6"},               // #,##0.0
        {"A32", "1960101000031"},         // 0000000000000
        {"A33", "0000000000042"},
        {"A34", "15 martie 2001"},        // [$-418]d mmmm yyyy;@
        {"A35", "42"},                    // @
        {"A36", "########"},              // a negative date
        {"A37", "0"},
        {"A38", "1,23456789012346E+17"},
        {"A39", "12,3%"},                 // 0.0%
        {"A40", "-5,00"},                 // [Red]#,##0.00;[Blue]-#,##0.00
    };
    // Opens formate.xlsx and chooses sheet 0 in one call.
    const std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("formate.xlsx"), 0);
    for (const auto& [referinta, text] : celule)
        EXPECT_EQ(registru->Text(QString::fromLatin1(referinta)), QString::fromUtf8(text)) << referinta;
    // Forty rows in column A give last row 39 and last column 0.
    EXPECT_EQ(registru->UltimulRand(), 39);
    EXPECT_EQ(registru->UltimaColoana(), 0);
}

TEST(CititorRegistruXlsx, ShowsTypedCellsAndRichText)
{
    // Booleans show in Romanian, an error cell shows its error text, and _xHHHH_ escapes are
    // decoded.
    const std::pair<const char*, const char*> celule[] = {
        {"B1", "ADEVĂRAT"},
        {"B2", "FALS"},
        {"B3", "#DIV/0!"},
        {"B4", "calculat"},               // a formula's cached text
        {"B5", "15.03.2001"},             // an ISO date shown through its style
        {"B6", "Ana Maria"},              // inline rich text
        {"B7", "Linia 1\nLinia 2"},       // _x0009_ and _x000A_ escapes
        {"B8", "o_x0041_"},               // _x005F_ escapes the underscore
    };
    const std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("formate.xlsx"), 1);
    for (const auto& [referinta, text] : celule)
        EXPECT_EQ(registru->Text(QString::fromLatin1(referinta)), QString::fromUtf8(text)) << referinta;
}

TEST(CititorRegistruXlsx, CellsWithoutPositionFollowThePreviousOnes)
{
    // On this sheet, C2 and D2 have no position of their own and land right after the cell before
    // them.
    const std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("registru.xlsx"), 1);
    EXPECT_EQ(registru->Text(u"A1"), QStringLiteral("Matematica"));
    EXPECT_EQ(registru->Text(u"B1"), QStringLiteral("10"));
    EXPECT_EQ(registru->Text(u"C2"), QStringLiteral("7,5"));
    EXPECT_EQ(registru->Text(u"D2"), QStringLiteral("8"));
}

TEST(CititorRegistruXlsx, DatesOfThe1904System)
{
    const std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("data1904.xlsx"), 0);
    // In the 1904 system, serial 0 is 01.01.1904.
    EXPECT_EQ(registru->Text(u"A1"), QStringLiteral("01.01.1904"));
    EXPECT_EQ(registru->Text(u"A2"), QStringLiteral("01.01.1996"));
    EXPECT_EQ(registru->Text(u"A3"), QStringLiteral("01.01.1996"));
}

TEST(CititorRegistruXlsx, FormulasWithoutResultShowNothingButAreThere)
{
    const std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("formule_fara_rezultat.xlsx"), 0);
    // The formula cells without results still count toward the used range: the last column is 3
    // although only columns 0 and 3 of row 1 show text.
    EXPECT_EQ(registru->UltimaColoana(), 3);
    for (const int coloana : {1, 2}) {
        EXPECT_EQ(registru->Text(1, coloana), QString()) << coloana;
        EXPECT_TRUE(registru->FormulaFaraRezultat(1, coloana)) << coloana;
    }
    // A cell with a text, an empty cell, a cell outside the range and a negative row all give
    // false rather than an error.
    for (const auto& [rand, coloana] : {std::pair{1, 0}, {1, 3}, {0, 1}, {1, 4}, {-1, 1}})
        EXPECT_FALSE(registru->FormulaFaraRezultat(rand, coloana)) << rand << " " << coloana;
    TDetaliiImagine detalii;
    // The second callback lets CitesteImaginea record the columns whose formulas have no result,
    // as letters B and C, while all four columns stay in the image.
    const TListaColoaneExcel imagine = CitesteImaginea([&](int r, int c) { return registru->Text(r - 1, c); }, &detalii,
                                                       [&](int r, int c) { return registru->FormulaFaraRezultat(r - 1, c); });
    ASSERT_EQ(imagine.size(), 4u);
    EXPECT_EQ(imagine[3].Texte, QStringList{"9"});
    EXPECT_EQ(detalii.ColoaneFaraRezultat, (QStringList{"B", "C"}));
}

TEST(CititorRegistruXlsx, ReachesTheLastRowAndColumnOfASheet)
{
    // Sheet 2 of margini.xlsx has text in the last column and the last row a sheet allows.
    const std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("margini.xlsx"), 2);
    EXPECT_EQ(registru->UltimulRand(), TCititorRegistru::MaxRanduri - 1);
    EXPECT_EQ(registru->UltimaColoana(), TCititorRegistru::MaxColoane - 1);
    EXPECT_EQ(registru->Text(u"XFD1"), QStringLiteral("dreapta"));
    EXPECT_EQ(registru->Text(u"A1048576"), QStringLiteral("jos"));
}

TEST(CititorRegistruXls, ReadsAWorkbookKeptInTheMiniStream)
{
    // A compound file keeps small streams in its mini stream; this workbook stream is read from
    // there.
    const std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("flux_mic.xls"), 0);
    EXPECT_EQ(registru->NumeFoi(), QStringList{QStringLiteral("Mica")});
    EXPECT_EQ(registru->Text(u"A1"), QStringLiteral("in fluxul mic"));
}

TEST(CititorRegistruXls, KeepsALeadingZeroWidthNoBreakSpaceInNamesAndTexts)
{
    const std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("text_feff.xls"), 0);
    // A leading U+FEFF is kept as part of the sheet name and the cell text.
    EXPECT_EQ(registru->NumeFoi(), QStringList{QStringLiteral("\ufeffFoaie")});
    EXPECT_EQ(registru->Text(u"A1"), QStringLiteral("\ufeffPopescu"));
}

TEST(CititorRegistru, ALongReadingTellsHowManyCellsItHasRead)
{
    // Both Registru2000 fixtures, in .xls and .xlsx.
    for (const QString& cale : {Registru2000::Cale(), Registru2000::CaleXlsx()}) {
        const std::unique_ptr<TCititorRegistru> registru = DeschideRegistru(cale);
        QList<qsizetype> auzite;
        // The callback has to be set before AlegeFoaia, because that call reads the cells. It gets
        // the running count at each whole multiple of 4,096 and nothing at the end: 20,010 cells
        // give 4 reports, since 5 × 4,096 = 20,480.
        registru->SetProgres([&auzite](qsizetype celule) { auzite << celule; });
        registru->AlegeFoaia(0);
        // 20,010 cells: heard every 4,096.
        EXPECT_EQ(auzite, (QList<qsizetype>{4096, 8192, 12288, 16384})) << cale.toStdString();
    }
}

TEST(CititorRegistruXls, HugeDeclaredSheetsAndFarDatesCostOnlyTheirCells)
{
    // Their DIMENSION and INDEX records claim full sheets; the cells are few.
    std::unique_ptr<TCititorRegistru> registru = Deschide(QStringLiteral("dimensiuni_mari.xls"), 0);
    // The used range still comes from the real cells, here ending at G8.
    EXPECT_EQ(registru->UltimulRand(), 7);
    EXPECT_EQ(registru->Text(u"G8"), QStringLiteral("ultima"));
    registru = Deschide(QStringLiteral("flux_mic_dimensiuni_mari.xls"), 0);
    EXPECT_EQ(registru->Text(u"A1"), QStringLiteral("in fluxul mic"));
    // A date far past the year 9999 shows as a spreadsheet shows it.
    registru = Deschide(QStringLiteral("data_uriasa.xls"), 0);
    // A date past year 9999 shows as "########".
    EXPECT_EQ(registru->Text(u"A1"), QStringLiteral("########"));
}

// ---------------------------------------------------------------------------
// Files that cannot be read end in a Romanian message naming the file

class CititorRegistruErori : public testing::Test {
protected:
    // The files live in dosar_, which QTemporaryDir removes along with its contents when the
    // fixture is destroyed.
    QString Temporar(const QString& nume) const { return dosar_.filePath(nume); }

    // A copy of a fixture changed by `schimba`.
    QString Copie(const QString& fixtura, const QString& nume, const std::function<void(QByteArray&)>& schimba) const
    {
        // The fixture is read, changed in memory and written under the new name; the returned path
        // is the copy.
        QByteArray continut = Continut(Fixtura(fixtura));
        schimba(continut);
        Scrie(Temporar(nume), continut);
        return Temporar(nume);
    }

    // A zip whose only part inflates to 201 MB of zeros.
    QString Bomba() const
    {
        // 201 chunks of 1 MiB of zeros, deflated at level 1, give a small file that inflates past
        // the 200 MB the expected message names.
        const QString cale = Temporar(QStringLiteral("bomba.xlsx"));
        zipFile zip = zipOpen64(QFile::encodeName(cale).constData(), APPEND_STATUS_CREATE);
        zip_fileinfo informatii{};
        zipOpenNewFileInZip64(zip, "_rels/.rels", &informatii, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1, 1);
        const std::vector<char> zerouri(1 << 20, 0);
        for (int mb = 0; mb < 201; ++mb)
            zipWriteInFileInZip(zip, zerouri.data(), unsigned(zerouri.size()));
        zipCloseFileInZip(zip);
        zipClose(zip, nullptr);
        return cale;
    }

    QTemporaryDir dosar_;
};

TEST_F(CititorRegistruErori, EveryUnreadableFileGivesItsReason)
{
    // The cases below write into dosar_, so an invalid temporary folder stops the test first.
    ASSERT_TRUE(dosar_.isValid());
    const QByteArray text = "Nume;CNP\nPopescu Ana;2960101000031\n";
    Scrie(Temporar(QStringLiteral("tabel.xlsx")), text);
    Scrie(Temporar(QStringLiteral("tabel.xls")), text);
    Scrie(Temporar(QStringLiteral("gol.xls")), QByteArray());
    // Keeps the first half of the bytes.
    const auto jumatate = [](QByteArray& c) { c.truncate(c.size() / 2); };
    const auto dinArhiva = [](const char* parte) {
        // Overwrites the middle of a part's compressed data, found after its local header.
        return [parte](QByteArray& c) {
            // The first occurrence of the part name is in its local header, which comes before the
            // compressed data. The 40 bytes starting 20 bytes after the name are XORed with 0x5A.
            const qsizetype inceput = c.indexOf(parte) + qsizetype(qstrlen(parte));
            for (qsizetype i = inceput + 20; i < inceput + 60; ++i)
                c[i] = char(c[i] ^ 0x5A);
        };
    };
    // Overwrites the four header bytes at offset 0x30; the expected result is "fisierul este
    // deteriorat".
    const auto directorPierdut = [](QByteArray& c) { c.replace(0x30, 4, QByteArray::fromHex("00FFFFFF")); };
    // The workbook stream renamed as the encrypted package a .xlsx with a password keeps.
    const auto criptat = [](QByteArray& c) {
        // u"Workbook" without its terminator is 16 bytes. The 34 bytes written are
        // "EncryptedPackage" in UTF-16 with its terminator, and the byte at 0x40 from the name is
        // the directory entry's name length. The copy is named .xlsx, yet the expected reason is
        // the password message.
        const qsizetype nume = c.indexOf(QByteArray(reinterpret_cast<const char*>(u"Workbook"), 16));
        c.replace(nume, 34, QByteArray(reinterpret_cast<const char*>(u"EncryptedPackage"), 34));
        c[nume + 0x40] = 34;
    };

    struct TCaz {
        QString cale;
        int foaie;  // -1: the error comes at opening
        const char* motiv;
    };
    // Copie and Bomba run while this array is built, so every file exists before the loop opens
    // any of them.
    const TCaz cazuri[] = {
        {Temporar(QStringLiteral("lipsa.xlsx")), -1, "fisierul nu exista sau nu poate fi deschis"},
        {Temporar(QStringLiteral("tabel.xlsx")), -1, "nu este un registru Excel (.xls sau .xlsx)"},
        {Temporar(QStringLiteral("tabel.xls")), -1, "nu este un registru Excel (.xls sau .xlsx)"},
        {Temporar(QStringLiteral("gol.xls")), -1, "nu este un registru Excel (.xls sau .xlsx)"},
        {Fixtura(QStringLiteral("fara_pachet.xlsx")), -1, "nu este un registru Excel (.xls sau .xlsx)"},
        {Copie(QStringLiteral("registru.xlsx"), QStringLiteral("trunchiat.xlsx"), jumatate), -1,
         "arhiva este deteriorata sau trunchiata"},
        {Copie(QStringLiteral("registru.xls"), QStringLiteral("trunchiat.xls"), jumatate), -1, "fisierul este deteriorat"},
        {Copie(QStringLiteral("registru.xlsx"), QStringLiteral("deteriorat.xlsx"), dinArhiva("xl/sharedStrings.xml")), -1,
         "partea \"xl/sharedStrings.xml\" din arhiva este deteriorata"},
        {Copie(QStringLiteral("registru.xls"), QStringLiteral("deteriorat.xls"), directorPierdut), -1, "fisierul este deteriorat"},
        {Copie(QStringLiteral("registru.xls"), QStringLiteral("parola.xlsx"), criptat), -1, "registrul este protejat cu parola"},
        {Bomba(), -1, "partea \"_rels/.rels\" depaseste 200 MB la dezarhivare"},
        {Fixtura(QStringLiteral("entitati.xlsx")), -1, "partea \"xl/sharedStrings.xml\" nu este XML valid"},
        {Fixtura(QStringLiteral("xml_invalid.xlsx")), 0, "partea \"xl/worksheets/sheet1.xml\" nu este XML valid"},
        {Fixtura(QStringLiteral("parte_lipsa.xlsx")), 0, "partea \"xl/worksheets/sheet1.xml\" lipseste din arhiva"},
        {Fixtura(QStringLiteral("margini.xlsx")), 0, "are o referinta de celula invalida: \"XFE1\""},
        {Fixtura(QStringLiteral("margini.xlsx")), 1, "are un rand in afara foii de calcul"},
        {Fixtura(QStringLiteral("text_comun_lipsa.xlsx")), 0, "trimite la un text comun inexistent"},
        // A string whose characters run past its record.
        {Fixtura(QStringLiteral("freexl_cade.xls")), -1, "fisierul este deteriorat"},
    };
    for (const TCaz& caz : cazuri) {
        const QString mesaj = Eroare([&] {
            // Opening and, when foaie is not negative, choosing the sheet both run inside Eroare,
            // so an error from either step is caught.
            const std::unique_ptr<TCititorRegistru> registru = DeschideRegistru(caz.cale);
            if (caz.foaie >= 0)
                registru->AlegeFoaia(caz.foaie);
        });
        // Every message starts with this prefix naming the file with native separators, then the
        // reason.
        const QString inceput = QStringLiteral("Fisierul \"%1\" nu poate fi citit: ").arg(QDir::toNativeSeparators(caz.cale));
        EXPECT_TRUE(mesaj.startsWith(inceput)) << caz.cale.toStdString() << ": " << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(QString::fromUtf8(caz.motiv))) << mesaj.toStdString();
    }
}

}
