/*
 * Checks what a second start of the program does to a data folder that a first start has already
 * set up. Each test opens the folder with Pornit inside a block, so the first TDm is destroyed
 * before the second start. The checks cover three things: the stock profile must come back
 * unchanged, rows the program does not own must survive, and profile rows it no longer knows must
 * be dropped. Only the user's ONOREZ_SIMILAR choice is kept; the other profile columns are
 * restored to the program's values.
 */
#include "support/BazaTest.h"

#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

// The column name is spliced in as %1, so it must be a real column of PROFIL_DIPLOMA. The result
// comes back as text even for numbers, so ORDINE is compared with "3".
QString Coloana(TDm& dm, const char* coloana, const char* pagina, const char* camp)
{
    return Text(dm, QStringLiteral("select %1 as R from PROFIL_DIPLOMA where COD_FORMULAR = 'Merovat' and "
                                   "COD_PAGINA = '%2' and COD_CAMP = '%3'").arg(coloana, pagina, camp));
}

// Every column of every profile row, for comparing whole tables.
QStringList ContinutProfil(TDm& dm)
{
    // Joins all the columns of a row into one string, and lists the rows by ORDINE. A change in
    // any column, or in the order of the rows, therefore makes two lists differ.
    return Texte(dm, "select R from (select COD_FORMULAR || COD_PAGINA || COD_CAMP || SIMILAR_CU || "
                    "ONOREZ_SIMILAR || ETICHETA_EDITOR || FORMULA || VIZIBIL || TIP_DE_DATE || ASOCIAT_CU || GRUP || "
                    "LATIME_SUGERATA || COD_LINIE || ORDINE as R from PROFIL_DIPLOMA order by ORDINE)");
}

}

TEST(Sincronizare, ASecondStartChangesNothing)
{
    TDosarTest dosar;
    QStringList prima;
    {
        auto dm = dosar.Pornit();
        prima = ContinutProfil(*dm);
    }
    auto dm = dosar.Pornit();
    EXPECT_EQ(ContinutProfil(*dm), prima);
    // These counts fix the size of the stock set-up. A restart that added duplicate rows would
    // raise them.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from PROFIL_DIPLOMA"), 79);
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from TIPURI_DE_DATE"), 7);
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from TABELE"), 2);
}

TEST(Sincronizare, TheUsersChoicesAndForeignRowsAfterARestart)
{
    TDosarTest dosar;
    int elev = 0;
    {
        auto dm = dosar.Pornit();
        // Only ONOREZ_SIMILAR survives the restart. ASOCIAT_CU goes back to ELEVI and the label
        // goes back to the program's own text.
        Executa(*dm, "update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'NU', ASOCIAT_CU = 'SCOALA', ETICHETA_EDITOR = 'x' "
                     "where COD_PAGINA = 'FATA' and COD_CAMP = 'D_NUME'");
        // The program does not know this profile row, so the restart deletes it. The value stored
        // for it in DATE below must still be there afterwards.
        Executa(*dm, "insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ONOREZ_SIMILAR) "
                     "values ('Merovat', 'FATA', 'C_VECHI', 'NU')");
        // A foreign table entry: after the restart the row is still there and a database table of
        // that name exists.
        Executa(*dm, "insert into TABELE (NUME_TABEL, EXP_DENUMIRE) values ('ALTA', '')");
        // An added data type is kept, so the count goes from the stock 7 to 8.
        Executa(*dm, "insert into TIPURI_DE_DATE (TIP_DE_DATE) values ('DATA')");
        elev = AdaugaInregistrare(*dm, "ELEVI");
        ScrieValoare(*dm, "FATA", "C_VECHI", "ELEVI", elev, "pastrat");
    }
    auto dm = dosar.Pornit();
    EXPECT_EQ(Coloana(*dm, "ONOREZ_SIMILAR", "FATA", "D_NUME"), "NU");
    EXPECT_EQ(Coloana(*dm, "ASOCIAT_CU", "FATA", "D_NUME"), "ELEVI");
    EXPECT_EQ(Coloana(*dm, "ETICHETA_EDITOR", "FATA", "D_NUME"), "[Candidat]Nume{certificat, o linie}");
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from PROFIL_DIPLOMA where COD_CAMP = 'C_VECHI'"), 0);
    EXPECT_EQ(Text(*dm, "select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = 'C_VECHI'"), "pastrat");
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from TABELE where NUME_TABEL = 'ALTA'"), 1);
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from RDB$RELATIONS where RDB$RELATION_NAME = 'ALTA'"), 1);
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from TIPURI_DE_DATE"), 8);
}

// The row under the old code is removed, and C_NUME is recreated with the default "DA" and its
// stock place, 3.
TEST(Sincronizare, ARenamedFieldComesBackUnderItsCodeWithTheDefaultChoice)
{
    TDosarTest dosar;
    {
        auto dm = dosar.Pornit();
        // As if an older program had called C_NUME by another code and the user set it to "NU".
        Executa(*dm, "update PROFIL_DIPLOMA set COD_CAMP = 'C_NUME_VECHI', ONOREZ_SIMILAR = 'NU' "
                     "where COD_PAGINA = 'FATA' and COD_CAMP = 'C_NUME'");
    }
    auto dm = dosar.Pornit();
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from PROFIL_DIPLOMA where COD_CAMP = 'C_NUME_VECHI'"), 0);
    EXPECT_EQ(Coloana(*dm, "ONOREZ_SIMILAR", "FATA", "C_NUME"), "DA");
    EXPECT_EQ(Coloana(*dm, "ORDINE", "FATA", "C_NUME"), "3");
}
