/*
 * Tests that LegaElev links a graduate's ELEVI record to a SCOALA record by writing the school id
 * into IDF_SCOALA on the graduate's DATE rows, and that InregistrareLegata reports that link. Each
 * test gets a fresh store holding one graduate and one school, and Randuri counts that graduate's
 * DATE rows that match a condition.
 */
#include "common/EMerovat.h"
#include "datastore/GardaTranzactie.h"
#include "support/BazaTest.h"

#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class LegaturaTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    // Declared after dosar because members initialise in declaration order, so the test folder
    // exists before the store is started from it.
    std::unique_ptr<TDm> dm = dosar.Pornit();
    int elev = AdaugaInregistrare(*dm, "ELEVI");
    int scoala = AdaugaInregistrare(*dm, "SCOALA");

    int Randuri(const QString& conditie)
    {
        // The condition is pasted into the SQL text as written, so "1=1" counts every DATE row of
        // the graduate.
        return Intreg(*dm, QStringLiteral("select count(*) as R from \"DATE\" where ID_ELEVI = %1 and %2").arg(elev).arg(conditie));
    }
};

}

TEST_F(LegaturaTest, LinksEverySchoolFieldOnceAndKeepsTheGraduatesOwnValues)
{
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "ION");
    ScrieValoare(*dm, "FATA", "C_MESERIA", "ELEVI", elev, "propriu");  // a row that exists before the link
    dm->LegaElev(elev, "SCOALA", scoala);
    // The second identical call must add nothing: the count below stays 55, not 110.
    dm->LegaElev(elev, "SCOALA", scoala);
    EXPECT_EQ(Randuri(QStringLiteral("IDF_SCOALA = %1").arg(scoala)), 55);
    // 56 is the 55 linked rows plus the C_NUME row. So the C_MESERIA row written before the link
    // is one of the 55: it was reused rather than duplicated, and its value is kept.
    EXPECT_EQ(Randuri("1=1"), 56);
    EXPECT_EQ(Text(*dm, "select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = 'C_MESERIA'"), "propriu");
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), scoala);

    const int alta = AdaugaInregistrare(*dm, "SCOALA");
    // Relinking to another school moves all 55 rows to the new id without adding rows.
    dm->LegaElev(elev, "SCOALA", alta);
    EXPECT_EQ(Randuri(QStringLiteral("IDF_SCOALA = %1").arg(alta)), 55);
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), alta);

    // std::nullopt removes the link: no row keeps a school id, and the graduate's own C_NUME value
    // survives.
    dm->LegaElev(elev, "SCOALA", std::nullopt);
    EXPECT_EQ(Randuri("IDF_SCOALA is not null"), 0);
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), std::nullopt);
    EXPECT_EQ(Text(*dm, "select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = 'C_NUME'"), "ION");
}

TEST_F(LegaturaTest, WorksInsideTheCallersTransaction)
{
    // LegaElev joins the transaction the caller opened. It leaves it open, and the rollback undoes
    // every row it wrote.
    dm->Tr.StartTransaction();
    dm->LegaElev(elev, "SCOALA", scoala);
    EXPECT_TRUE(dm->Tr.InTransaction());
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), scoala);
    dm->Tr.Rollback();
    EXPECT_EQ(Randuri("1=1"), 0);
}

TEST_F(LegaturaTest, DeletingTheSchoolRemovesTheLinks)
{
    dm->LegaElev(elev, "SCOALA", scoala);
    // Deleting the school row on its own clears the graduate's linked rows.
    Executa(*dm, QStringLiteral("delete from SCOALA where ID_SCOALA = %1").arg(scoala));
    EXPECT_EQ(Randuri("1=1"), 0);
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), std::nullopt);
}

TEST_F(LegaturaTest, ANonexistentSchoolIsRefusedAndNothingIsWritten)
{
    // An unknown school id throws EMerovat, leaves no transaction open and writes no rows. A table
    // name containing ";" is refused the same way.
    EXPECT_THROW(dm->LegaElev(elev, "SCOALA", 4242), EMerovat);
    EXPECT_FALSE(dm->Tr.InTransaction());
    EXPECT_EQ(Randuri("1=1"), 0);
    EXPECT_THROW(dm->LegaElev(elev, "SCOALA;", scoala), EMerovat);
}
