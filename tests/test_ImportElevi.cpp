/*
 * Checks the spreadsheet import in two layers. CitesteImaginea turns a sheet, given as a function
 * from row and column to cell text, into an image of columns holding only the rows with a CNP. It
 * also fills TDetaliiImagine with the rows kept and skipped, whether the scan was cut, and which
 * columns had formulas without results. ValoareMapata gives one field's value for one image row
 * under a TMapareCamp. ImportaElevi writes every row into a fresh test database, matches graduates
 * by CNP, commits row by row, and reports through TRezultatImport and MesajImport.
 */
#include "common/EMerovat.h"
#include "import/CititorRegistru.h"
#include "import/ImagineFoaie.h"
#include "import/ImportElevi.h"
#include "support/BazaTest.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

// A worksheet given by its non-empty cells: "B7" -> text.
TTextCelula Foaie(const QMap<QString, QString>& celule)
{
    // Rows are 1-based, as in sheet names, and columns 0-based, turned into letters by
    // NumeColoana, so (7, 1) reads "B7". A cell not in the map reads as the empty string. The map
    // is copied into the lambda, so the sheet does not depend on the caller's map.
    return [celule](int rand, int coloana) { return celule.value(TCititorRegistru::NumeColoana(coloana) + QString::number(rand)); };
}

TColoanaExcel Col(const QString& nume, const QStringList& texte) { return {nume, texte}; }

// Builds a mapping for a field of the Merovat form: "FATA.C_NUME" gives the reference
// Merovat.FATA.C_NUME. Every mapping carries "ul" for boys and "a" for girls, the texts the DinCnp
// cases expect.
TMapareCamp Mapare(const char* camp, int metoda, const QString& coloana = {}, const QString& constant = {})
{
    TMapareCamp m;
    m.Referinta = QStringLiteral("Merovat.%1").arg(QString::fromLatin1(camp));
    m.CodFormular = QStringLiteral("Merovat");
    m.Metoda = metoda;
    m.Coloana = coloana;
    m.TextConstant = constant;
    m.TextBaieti = QStringLiteral("ul");
    m.TextFete = QStringLiteral("a");
    return m;
}

}

TEST(ImagineFoaie, ColumnNames)
{
    // Letters count as bijective base 26: 25 is Z, 26 wraps to AA, 701 is ZZ, and 702 is the first
    // name with three letters.
    const std::pair<int, const char*> cazuri[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [index, nume] : cazuri)
        EXPECT_EQ(TCititorRegistru::NumeColoana(index).toStdString(), nume);
}

TEST(ImagineFoaie, ScansAreBoundedAndOnlyRowsWithACnpAreKept)
{
    // Rows 2 and 4 hold a CNP and are kept, while rows 1 and 3 have text but no CNP. Row 30 lies
    // past 25 empty rows, so its CNP is never read and column C keeps only two texts.
    QMap<QString, QString> celule = {
        {"A1", "Nr"}, {"B1", "Nume"}, {"C1", "CNP"}, {"D1", "Antet"},  // row 1 is never looked at for columns
        {"A2", "1"}, {"B2", "POP ION"}, {"C2", "1000101000009"},
        {"A3", "total"},
        {"A4", "2990101123452"}, {"B4", "ANA"},  // a CNP in another column keeps the row
        {"E4", "x"}, {"F2", "y"},
        {"A30", "dupa 25 de randuri goale"}, {"C30", "1960101000031"},
    };
    TDetaliiImagine detalii;
    const TListaColoaneExcel imagine = CitesteImaginea(Foaie(celule), &detalii);
    ASSERT_EQ(imagine.size(), 3u);  // D is empty in the even rows: the scan ends at C
    EXPECT_EQ(imagine[2].Texte, (QStringList{"1000101000009", ""}));
    EXPECT_EQ(imagine[1].Texte, (QStringList{"POP ION", "ANA"}));
    EXPECT_EQ(detalii.Randuri, (QList<int>{2, 4}));
    EXPECT_EQ(detalii.RanduriFaraCnp, (QList<int>{1, 3}));  // rows with something but no CNP; empty rows are not told

    celule.insert("D2", "z");
    EXPECT_EQ(CitesteImaginea(Foaie(celule)).size(), 6u);  // D, E (row 4) and F (row 2) hold data
    // Without E4, column E is empty in both kept rows. The scan then stops at D even though F2
    // still has text, because the first column empty in every kept row ends it.
    celule.remove("E4");
    EXPECT_EQ(CitesteImaginea(Foaie(celule)).size(), 4u);

    // 19 empty rows end the scan; 18 do not.
    QMap<QString, QString> rare = {{"A2", "1000101000009"}, {"A21", "1960101000031"}, {"A41", "2990101123452"}};
    // A21 follows 18 empty rows (3 to 20) and is read; A41 follows 19 (22 to 40) and is not.
    EXPECT_EQ(CitesteImaginea(Foaie(rare))[0].Texte, (QStringList{"1000101000009", "1960101000031"}));

    // Row 999 is the last one ever read.
    QMap<QString, QString> lunga;
    // Each row gets a 13-character text, "1" followed by the row number padded with zeros to 12
    // digits, so all rows from 1 to 1005 count as CNP rows.
    for (int rand = 1; rand <= 1005; ++rand)
        lunga.insert(QStringLiteral("A%1").arg(rand), QStringLiteral("1%1").arg(rand, 12, 10, QLatin1Char('0')));
    EXPECT_EQ(CitesteImaginea(Foaie(lunga), &detalii)[0].Texte.size(), 999);
    EXPECT_TRUE(detalii.Taiata);
    // detalii is reused, so this call must clear the Taiata flag that the previous call left set.
    CitesteImaginea(Foaie(rare), &detalii);
    EXPECT_FALSE(detalii.Taiata);

    // An empty sheet still yields column A, with no texts.
    EXPECT_TRUE(CitesteImaginea(Foaie({}))[0].Texte.isEmpty());
}

TEST(ImagineFoaie, TheRow999WarningNeedsDataPastRow999)
{
    // The last row with data and what lies past row 999 (a CNP in column A, or "J" for a text in column J).
    const struct {
        int ultimul;
        const char* dupa;
        bool taiata;
    } cazuri[] = {
        {981, "", false}, {990, "", false}, {999, "", false},
        {999, "A1000", true}, {990, "A1009", true}, {985, "A1003", true},
        {981, "A1005", false},   // 19 empty rows end the scan before it
        {999, "J1001", true},    // past the columns A to H, inside the image's columns
    };
    for (const auto& caz : cazuri) {
        QMap<QString, QString> celule;
        for (int rand = 1; rand <= caz.ultimul; ++rand)
            celule.insert(QStringLiteral("A%1").arg(rand), QStringLiteral("1%1").arg(rand, 12, 10, QLatin1Char('0')));
        // Row 2 gets text in B to J, so the image spans the ten columns A to J and a cell such as
        // J1001 lies inside them.
        for (const char* coloana : {"B", "C", "D", "E", "F", "G", "H", "I", "J"})
            celule.insert(QStringLiteral("%1%2").arg(QLatin1String(coloana)).arg(2), QStringLiteral("x"));
        // The extra cell must be reached within 19 empty rows. After 990, A1009 follows 18 empty
        // rows (991 to 1008) and sets Taiata. After 981, rows 982 to 1000 are 19 empty rows, so
        // the scan ends before A1005.
        if (*caz.dupa)
            celule.insert(QString::fromLatin1(caz.dupa), QStringLiteral("date"));
        TDetaliiImagine detalii;
        CitesteImaginea(Foaie(celule), &detalii);
        EXPECT_EQ(detalii.Taiata, caz.taiata) << caz.ultimul << " " << caz.dupa;
    }
}

TEST(ImagineFoaie, FormulasWithoutResultCountForTheScansAndAreNamed)
{
    // C2 and C4 hold formulas a generator wrote without results: they show nothing.
    const QMap<QString, QString> celule = {{"A2", "1000101000009"}, {"B2", "ION"}, {"D2", "9,50"},
                                           {"A4", "2990101123452"}, {"B4", "ANA"}, {"D4", "7"}};
    // Marks the cells of column index 2, that is C, in rows 2 and 4 as formulas without a result.
    // Such a column keeps the scan going and is named, though its texts are empty.
    const TFormulaFaraRezultat faraRezultat = [](int rand, int coloana) { return coloana == 2 && (rand == 2 || rand == 4); };
    TDetaliiImagine detalii;
    const TListaColoaneExcel imagine = CitesteImaginea(Foaie(celule), &detalii, faraRezultat);
    ASSERT_EQ(imagine.size(), 4u);  // the scan goes on past C to D
    EXPECT_EQ(imagine[2].Texte, (QStringList{"", ""}));
    EXPECT_EQ(imagine[3].Texte, (QStringList{"9,50", "7"}));
    EXPECT_EQ(detalii.ColoaneFaraRezultat, QStringList{"C"});
    // Without the function, C is empty in both kept rows and the scan ends after B. The same
    // detalii has its column list cleared.
    EXPECT_EQ(CitesteImaginea(Foaie(celule), &detalii).size(), 2u);
    EXPECT_TRUE(detalii.ColoaneFaraRezultat.isEmpty());
}

TEST(ImagineFoaie, RowNumbersAreListedUpToTen)
{
    // Numbers are joined with ", ". Past ten, only the first ten are shown, followed by ", ...".
    EXPECT_EQ(PrimeleRanduri({}), "");
    EXPECT_EQ(PrimeleRanduri({1, 5, 9}), "1, 5, 9");
    EXPECT_EQ(PrimeleRanduri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    EXPECT_EQ(PrimeleRanduri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ...");
}

TEST(ImagineFoaie, MappedValues)
{
    // The row indexes below are 0-based into the image: row 0 is POPESCU ION MIHAI with 9,50, row
    // 1 is the padded ANA with 10, and row 2 is empty.
    const TListaColoaneExcel imagine = {Col("A", {"POPESCU ION MIHAI", "  ANA  ", ""}), Col("B", {"9,50", "10", ""})};
    const struct {
        TMapareCamp mapare;
        int rand;
        const char* cnp;
        const char* valoare;
    } cazuri[] = {
        {Mapare("SPATE.D_NOTA_1", TMapareCamp::DinColoana, "B"), 0, "1", "9,50"},
        {Mapare("SPATE.D_NOTA_1", TMapareCamp::DinColoana, "X"), 0, "1", ""},
        {Mapare("FATA.C_NUME", TMapareCamp::PrimaParte, "A"), 0, "1", "POPESCU"},
        {Mapare("FATA.C_NUME", TMapareCamp::ADouaParte, "A"), 0, "1", "ION MIHAI"},
        {Mapare("FATA.C_NUME", TMapareCamp::PrimaParte, "A"), 1, "1", "ANA"},
        {Mapare("FATA.C_NUME", TMapareCamp::ADouaParte, "A"), 1, "1", ""},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::Constanta, {}, "dl."), 0, "1", "dl."},
        // Odd first digits are men of every century, even ones women.
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "1960101000031", "ul"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "3960101000031", "ul"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "5040229000005", "ul"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "7960101000031", "ul"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "2960101000031", "a"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "4960101000031", "a"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "6040229000005", "a"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "8960101000031", "a"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "9960101000031", "a"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp), 0, "", "a"},
        {Mapare("FATA.C_ARTICOL", TMapareCamp::Niciuna), 0, "1", ""},
    };
    // A column not in the image (X) gives an empty value. PrimaParte keeps the first word and
    // ADouaParte the rest, after trimming, so "  ANA  " gives ANA and nothing. Constanta ignores
    // the column. DinCnp gives TextBaieti for first digits 1, 3, 5 and 7, and TextFete for 2, 4,
    // 6, 8, 9 or an empty CNP. Niciuna gives the empty string.
    for (const auto& caz : cazuri)
        EXPECT_EQ(ValoareMapata(caz.mapare, imagine, caz.rand, caz.cnp), QString::fromUtf8(caz.valoare))
            << caz.mapare.Metoda << " " << caz.rand;
}

namespace {

// Each test gets its own started database in a test folder. dosar is declared before dm, so it
// exists when Pornit runs. The default mappings take the name from B, the first grade from C, and
// the article from the CNP.
class ImportTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    std::vector<TMapareCamp> mapari = {Mapare("FATA.C_NUME", TMapareCamp::DinColoana, "B"),
                                       Mapare("SPATE.D_NOTA_1", TMapareCamp::DinColoana, "C"),
                                       Mapare("FATA.C_ARTICOL", TMapareCamp::DinCnp)};

    QString Valoare(const QString& cnp, const char* camp)
    {
        // Finds the graduate through the DATE row whose C_CNP value is cnp, then returns that
        // graduate's row for the field. Both values are spliced into the SQL text.
        return Text(*dm, QStringLiteral("select d.VALOARE_TEXT as R from \"DATE\" d join \"DATE\" c on c.ID_ELEVI = d.ID_ELEVI "
                                        "where c.COD_CAMP = 'C_CNP' and c.VALOARE_TEXT = '%1' and d.COD_CAMP = '%2'").arg(cnp, camp));
    }
    int Elevi() { return Intreg(*dm, "select count(*) as R from ELEVI"); }
};

}

TEST_F(ImportTest, NewAndExistingGraduatesByCnp)
{
    const TListaColoaneExcel imagine = {Col("A", {"1000101000009", "2990101123452", "1000101000009", ""}),
                                        Col("B", {"POP ION", "ANA", "POP ION MIHAI", "FARA CNP"}),
                                        Col("C", {"9,50", "8", "10", "7"})};
    // The CNP is read from column A, and std::nullopt means no school is chosen. Row 4 has no CNP,
    // so it is only counted in faraCnp.
    const TRezultatImport r = ImportaElevi(*dm, imagine, "A", mapari, std::nullopt);
    EXPECT_EQ(r.preluati, 3);
    EXPECT_EQ(r.faraCnp, 1);
    EXPECT_EQ(MesajImport(r), "Am finalizat preluarea din Excel cu succes\nElevi preluati: 3.\n"
                              "Randuri sarite pentru ca nu au CNP: 1.");
    EXPECT_EQ(Elevi(), 2);  // the same CNP twice is one graduate
    // Rows 1 and 3 share a CNP, so the later row's values overwrite the earlier ones.
    EXPECT_EQ(Valoare("1000101000009", "C_NUME"), "POP ION MIHAI");
    EXPECT_EQ(Valoare("1000101000009", "D_NOTA_1"), "10");
    EXPECT_EQ(Valoare("1000101000009", "C_ARTICOL"), "ul");
    EXPECT_EQ(Valoare("2990101123452", "C_ARTICOL"), "a");
    // Every graduate field has its row; those not mapped are empty.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\""), 2 * 24);
    EXPECT_EQ(Valoare("2990101123452", "D_NUME"), "");
    // The import leaves VALOARE_NUM at zero in every row, grades included.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\" where VALOARE_NUM <> 0"), 0);

    // A second import updates; a skipped mapping keeps the earlier value.
    mapari[0].Omis = true;
    // Omis on the name mapping makes this second import leave C_NUME as it was, while the grade
    // still updates.
    ImportaElevi(*dm, {Col("A", {"2990101123452"}), Col("B", {"ALTCINEVA"}), Col("C", {"5"})}, "A", mapari, std::nullopt);
    EXPECT_EQ(Elevi(), 2);
    EXPECT_EQ(Valoare("2990101123452", "C_NUME"), "ANA");
    EXPECT_EQ(Valoare("2990101123452", "D_NOTA_1"), "5");
}

TEST_F(ImportTest, AFailingRowLeavesNothingAndEarlierRowsStay)
{
    Executa(*dm, "CREATE EXCEPTION E_REFUZ 'nota refuzata'");
    // The trigger fires on UPDATE only, so the expected stop at the second row shows that its
    // grade reaches DATE through an update.
    Executa(*dm, "CREATE TRIGGER T_REFUZ FOR \"DATE\" BEFORE UPDATE AS BEGIN "
                 "IF (NEW.VALOARE_TEXT = 'REFUZ') THEN EXCEPTION E_REFUZ; END");
    const TListaColoaneExcel imagine = {Col("A", {"1000101000009", "2990101123452", "1960101000031"}),
                                        Col("B", {"UNU", "DOI", "TREI"}), Col("C", {"9", "REFUZ", "8"})};
    try {
        // {} is passed for the stop callback. {4, 7, 9} are the sheet row numbers of the three
        // image rows, so the failing second row is reported as row 7.
        ImportaElevi(*dm, imagine, "A", mapari, std::nullopt, {}, {4, 7, 9});
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_TRUE(e.Mesaj().startsWith("Preluarea s-a oprit la randul 7 din foaia de calcul, coloana C (campul "
                                          "Merovat.SPATE.D_NOTA_1). Elevi preluati inainte de eroare: 1.\nDetalii: "))
            << e.Mesaj().toStdString();
        EXPECT_TRUE(e.Mesaj().contains("nota refuzata"));
    }
    // The failing row's transaction is gone: the first graduate and its 24 DATE rows stay, and the
    // second row left nothing behind.
    EXPECT_FALSE(dm->Tr.InTransaction());
    EXPECT_EQ(Elevi(), 1);
    EXPECT_EQ(Valoare("1000101000009", "C_NUME"), "UNU");
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\""), 24);
}

TEST_F(ImportTest, LongValuesAreCutAsTheEntryScreensCutThemAndCounted)
{
    // A name of 443 characters (a text field keeps 256), a grade of 100 (other types keep 64), a CNP of 300.
    const QString nume = QString(443, QLatin1Char('N'));
    const QString nota = QString(100, QLatin1Char('9'));
    // 1000101000009 followed by 287 zeros, 300 characters in all.
    const QString cnpLung = QStringLiteral("1000101000009") + QString(287, QLatin1Char('0'));
    const TListaColoaneExcel imagine = {Col("A", {"2990101123452", cnpLung, "1960101000031"}),
                                        Col("B", {nume, "SCURT", nume}), Col("C", {nota, "8", "7"})};
    // Four values exceed their limits: both mapped values of sheet row 3, the CNP of row 5, and
    // the name of row 8.
    const TRezultatImport r = ImportaElevi(*dm, imagine, "A", mapari, std::nullopt, {}, {3, 5, 8});
    EXPECT_EQ(r.preluati, 3);
    EXPECT_EQ(Valoare("2990101123452", "C_NUME"), nume.left(256));
    EXPECT_EQ(Valoare("2990101123452", "D_NOTA_1"), nota.left(64));
    // The CNP is cut to 64 characters, and the cut text is what the graduate is found by.
    EXPECT_EQ(Valoare(cnpLung.left(64), "C_NUME"), "SCURT");
    EXPECT_EQ(r.taiate, 4);
    EXPECT_EQ(r.primeleTaiate, (QStringList{"randul 3, coloana B (campul Merovat.FATA.C_NUME)",
                                            "randul 3, coloana C (campul Merovat.SPATE.D_NOTA_1)",
                                            "randul 5, coloana A (CNP)",
                                            "randul 8, coloana B (campul Merovat.FATA.C_NUME)"}));
    // The second argument lists the sheet rows without a CNP; the message names them next to the
    // cut values.
    EXPECT_EQ(MesajImport(r, {1, 2}),
              "Am finalizat preluarea din Excel cu succes\nElevi preluati: 3.\n"
              "Randuri fara un CNP de 13 cifre, nepreluate: 2 (randurile 1, 2).\n"
              "Valori mai lungi decat campul lor, taiate la lungimea campului: 4 (randul 3, coloana B (campul "
              "Merovat.FATA.C_NUME); randul 3, coloana C (campul Merovat.SPATE.D_NOTA_1); randul 5, coloana A (CNP); "
              "randul 8, coloana B (campul Merovat.FATA.C_NUME)).");
}

TEST_F(ImportTest, StoppingEndsAfterTheCommittedRow)
{
    const TListaColoaneExcel imagine = {Col("A", {"1000101000009", "2990101123452", "1960101000031"}),
                                        Col("B", {"UNU", "DOI", "TREI"}), Col("C", {"9", "8", "7"})};
    int intrebari = 0;
    // The callback runs after each row is committed, with the totals so far, and returning false
    // stops the import. Here it returns true after the first row and false after the second, so
    // the third row is never imported.
    const TRezultatImport r = ImportaElevi(*dm, imagine, "A", mapari, std::nullopt, [&](const TRezultatImport& pana) {
        EXPECT_FALSE(dm->Tr.InTransaction());
        EXPECT_EQ(pana.preluati, ++intrebari);
        return pana.preluati < 2;
    });
    EXPECT_TRUE(r.oprit);
    EXPECT_EQ(r.preluati, 2);
    EXPECT_EQ(Elevi(), 2);
    EXPECT_EQ(Valoare("2990101123452", "C_NUME"), "DOI");
    EXPECT_EQ(MesajImport(r), "Preluarea din Excel a fost oprita inainte de ultimul rand\nElevi preluati: 2.");
    // A stop asked after the last row changes nothing.
    const TRezultatImport unul = ImportaElevi(*dm, {Col("A", {"1000101000009"}), Col("B", {"UNU"}), Col("C", {"9"})}, "A",
                                              mapari, std::nullopt, [](const TRezultatImport&) { return false; });
    // A false returned after the last row leaves oprit unset, since no row was left out.
    EXPECT_FALSE(unul.oprit);
}

TEST_F(ImportTest, TheChosenSchoolIsLinkedAndTheRunChecksItsInputs)
{
    // Creates a school record whose C_SCOALA_PROVENIENTA_L1 is Liceul. Importing with that school
    // chosen links the graduate and copies the text into D_SCOALA_PROVENIENTA_L1.
    const int scoala = AdaugaInregistrare(*dm, "SCOALA");
    ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul");
    ImportaElevi(*dm, {Col("A", {"1000101000009"}), Col("B", {"ION"}), Col("C", {""})}, "A", mapari, scoala);
    const int elev = Intreg(*dm, "select max(ID_ELEVI) as R from ELEVI");
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), scoala);
    EXPECT_EQ(dm->GetValoare("Merovat", "FATA", "D_SCOALA_PROVENIENTA_L1", elev), "Liceul");
    ImportaElevi(*dm, {Col("A", {"1000101000009"}), Col("B", {"ION"}), Col("C", {""})}, "A", mapari, std::nullopt);
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), scoala);  // no school chosen: the link stays

    try {
        // Z names no column of the image, so the CNP cannot be found.
        ImportaElevi(*dm, {Col("A", {"1000101000009"})}, "Z", mapari, std::nullopt);
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), "UPS: nu pot identifica CNP-ul");
    }
    // With no field of type CNP left in the profile, the import refuses to run.
    Executa(*dm, "update PROFIL_DIPLOMA set TIP_DE_DATE = 'TEXT' where TIP_DE_DATE = 'CNP'");
    try {
        ImportaElevi(*dm, {Col("A", {"1000101000009"})}, "A", mapari, std::nullopt);
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), "NU exista CNP in profil diploma!");
    }
    // After these runs, the index named IX_DATE_VALOARE is present exactly once in RDB$INDICES.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from RDB$INDICES where RDB$INDEX_NAME = 'IX_DATE_VALOARE'"), 1);
}
