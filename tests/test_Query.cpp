/*
 * Tests the database query layer against a test database folder that a fresh fixture starts for
 * each test: value round trips, parameter binding, statement reuse, error messages, the
 * transaction guard, schema changes, and a second process opening the same database. The queries
 * Q1 to Q3 are shared objects on the TDm, given new SQL with SetSQL before each use. Reads run
 * inside a TGardaTranzactie that the test rolls back explicitly, so only the writes a test means
 * to keep survive.
 */
#include "common/EMerovat.h"
#include "datastore/GardaTranzactie.h"
#include "support/BazaTest.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class QueryTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    // dm is started from dosar, which works only because dosar is declared first; for the same
    // reason dm is destroyed before the folder.
    std::unique_ptr<TDm> dm = dosar.Pornit();

    // DATE is quoted because it is a reserved word in SQL.
    int NumarRanduriDate() { return Intreg(*dm, QStringLiteral("select count(*) as R from \"DATE\"")); }
};

// Returns the EMerovat message, or a fixed marker when f finishes without throwing; exceptions of
// any other type are not caught.
QString MesajEroare(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EMerovat& e) {
        return e.Mesaj();
    }
    return QStringLiteral("(nicio eroare)");
}

}

TEST_F(QueryTest, NullStaysDistinctFromEmptyTextAndDiacriticsRoundTrip)
{
    const int elev = AdaugaInregistrare(*dm, QStringLiteral("ELEVI"));
    // Ordering by COD_CAMP makes the rows come back as C_NUME, G, N.
    Executa(*dm, QStringLiteral("insert into \"DATE\" (COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_ELEVI) values ('N', null, -0.25, %1)").arg(elev));
    Executa(*dm, QStringLiteral("insert into \"DATE\" (COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_ELEVI) values ('G', '', 9.63, %1)").arg(elev));
    // A leading U+FEFF is part of the value, not a byte-order mark.
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, QStringLiteral("\ufeffŞtefan Ţurcanu ăâî șț"));

    TGardaTranzactie garda(dm->Tr);
    dm->Q1.SetSQL(QStringLiteral("select COD_CAMP, VALOARE_TEXT, VALOARE_NUM from \"DATE\" where ID_ELEVI = :ID order by COD_CAMP"));
    dm->Q1.SetParam(QStringLiteral("ID"), elev);
    dm->Q1.Open();
    ASSERT_EQ(dm->Q1.FieldByName("COD_CAMP").AsString(), "C_NUME");
    EXPECT_EQ(dm->Q1.FieldByName("VALOARE_TEXT").AsString(), QStringLiteral("\ufeffŞtefan Ţurcanu ăâî șț"));
    dm->Q1.Next();
    ASSERT_EQ(dm->Q1.FieldByName("COD_CAMP").AsString(), "G");
    EXPECT_FALSE(dm->Q1.FieldByName("VALOARE_TEXT").IsNull());
    EXPECT_EQ(dm->Q1.FieldByName("VALOARE_TEXT").AsString(), "");
    // Numeric values read back with four decimals, e.g. 9.63 gives "9.6300".
    EXPECT_EQ(dm->Q1.FieldByName("VALOARE_NUM").AsString(), "9.6300");
    dm->Q1.Next();
    ASSERT_EQ(dm->Q1.FieldByName("COD_CAMP").AsString(), "N");
    EXPECT_TRUE(dm->Q1.FieldByName("VALOARE_TEXT").IsNull());
    // A NULL text reads as an empty string, so only IsNull tells it apart from the stored ''.
    EXPECT_EQ(dm->Q1.FieldByName("VALOARE_TEXT").AsString(), "");
    EXPECT_EQ(dm->Q1.FieldByName("VALOARE_NUM").AsString(), "-0.2500");
    // Converting a NULL text to an integer throws instead of yielding a value.
    EXPECT_NE(MesajEroare([&] { dm->Q1.FieldByName("VALOARE_TEXT").AsInteger(); }), "(nicio eroare)");
    dm->Q1.Next();
    EXPECT_TRUE(dm->Q1.Eof());
    // Asking for a field once the cursor is past the last row throws.
    EXPECT_NE(MesajEroare([&] { dm->Q1.FieldByName("VALOARE_TEXT"); }), "(nicio eroare)");
    dm->Q1.Close();
    garda.Rollback();
}

TEST_F(QueryTest, SystemNamesComeBackTrimmedThroughDollarParameters)
{
    TGardaTranzactie garda(dm->Tr);
    // The extra spaces and the $ in the parameter name both have to survive parameter parsing.
    dm->Q2.SetSQL(QStringLiteral("select    RDB$RELATION_NAME from    RDB$RELATIONS where    RDB$RELATION_NAME = :RDB$RELATION_NAME"));
    dm->Q2.SetParam(QStringLiteral("RDB$RELATION_NAME"), QStringLiteral("ELEVI"));
    dm->Q2.Open();
    ASSERT_FALSE(dm->Q2.Eof());
    EXPECT_EQ(dm->Q2.FieldByName("RDB$RELATION_NAME").AsString(), "ELEVI");
    dm->Q2.Close();
    garda.Rollback();
}

TEST_F(QueryTest, AStatementIsPreparedOnceAndRunsInEveryTransaction)
{
    const QString sql = QStringLiteral("select count(*) as R from PROFIL_DIPLOMA where COD_PAGINA = :P");
    int inainte = -1;
    for (int i = 0; i < 20; ++i) {
        TGardaTranzactie garda(dm->Tr);
        dm->Q3.SetSQL(sql);
        dm->Q3.SetParam("P", i % 2 ? "FATA" : "SPATE");
        dm->Q3.Open();
        // Odd passes ask for FATA (47 lines), even passes for SPATE (32), matching the profile
        // list.
        EXPECT_EQ(dm->Q3.FieldByName("R").AsInteger(), i % 2 ? 47 : 32);
        dm->Q3.Close();
        garda.Rollback();
        if (i == 0)
            inainte = dm->Db.NumarInstructiuni();
    }
    EXPECT_EQ(dm->Db.NumarInstructiuni(), inainte);
}

TEST_F(QueryTest, ErrorsCarryTheEnginesTextOrARomanianOne)
{
    TGardaTranzactie garda(dm->Tr);
    dm->Q1.SetSQL(QStringLiteral("select * from NU_EXISTA"));
    EXPECT_TRUE(MesajEroare([&] { dm->Q1.Open(); }).contains("Table unknown"));
    dm->Q1.SetSQL(QStringLiteral("select * from TABELE where NUME_TABEL = :N"));
    // An unbound parameter is caught before the engine runs, with a Romanian message.
    EXPECT_EQ(MesajEroare([&] { dm->Q1.Open(); }), "Parametrul N nu are valoare.");
    dm->Q1.SetSQL(QStringLiteral("update TABELE set EXP_DENUMIRE = :E"));
    dm->Q1.SetParam("E", QString(5000, QLatin1Char('x')));
    // 5000 characters exceed the 4096-byte limit on a text parameter.
    EXPECT_EQ(MesajEroare([&] { dm->Q1.ExecSQL(); }), "Textul parametrului E este prea lung (cel mult 4096 octeti).");
    garda.Rollback();
    // Once the guard has rolled back, running the statement is refused.
    EXPECT_EQ(MesajEroare([&] { dm->Q1.ExecSQL(); }), "Tranzactia nu este activa.");
}

TEST_F(QueryTest, GuardCommitsRollsBackOrLeavesTheCallersTransaction)
{
    const int inainte = NumarRanduriDate();
    try {
        TGardaTranzactie garda(dm->Tr);
        Executa(*dm, QStringLiteral("insert into \"DATE\" (COD_CAMP) values ('A')"));
        // This insert breaks the foreign key; leaving the guard's scope through the exception
        // rolls back, which also discards row A.
        Executa(*dm, QStringLiteral("insert into \"DATE\" (ID_ELEVI) values (999)"));  // no such graduate
        garda.Commit();
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_TRUE(e.Mesaj().contains("FK_ELEVI_1")) << e.what();
    }
    EXPECT_FALSE(dm->Tr.InTransaction());
    EXPECT_EQ(NumarRanduriDate(), inainte);

    // When the caller has already opened the transaction, the inner guard's Commit leaves it open,
    // so the outer Rollback still discards row B.
    dm->Tr.StartTransaction();
    {
        TGardaTranzactie interioara(dm->Tr);
        Executa(*dm, QStringLiteral("insert into \"DATE\" (COD_CAMP) values ('B')"));
        interioara.Commit();
    }
    EXPECT_TRUE(dm->Tr.InTransaction());
    dm->Tr.Rollback();
    EXPECT_EQ(NumarRanduriDate(), inainte);

    // Outside any guard, Executa keeps its insert, as the new count shows.
    Executa(*dm, QStringLiteral("insert into \"DATE\" (COD_CAMP) values ('C')"));
    EXPECT_EQ(NumarRanduriDate(), inainte + 1);
}

TEST_F(QueryTest, DdlAfterStatementsPreparedOnTheSameTable)
{
    const QString toate = QStringLiteral("select * from \"DATE\"");
    {
        TGardaTranzactie garda(dm->Tr);
        dm->Q1.SetSQL(toate);
        dm->Q1.Open();
        EXPECT_FALSE(dm->Q1.AreCamp("EXTRA"));
        dm->Q1.Close();
        garda.Rollback();
    }
    // Q1 already ran this same SQL before the column existed.
    Executa(*dm, QStringLiteral("ALTER TABLE \"DATE\" ADD EXTRA INTEGER"));
    TGardaTranzactie garda(dm->Tr);
    dm->Q1.SetSQL(toate);
    dm->Q1.Open();
    // The same SQL text now sees the new column, so the statement prepared before the DDL is not
    // reused unchanged.
    EXPECT_TRUE(dm->Q1.AreCamp("EXTRA"));
    dm->Q1.Close();
    garda.Rollback();
}

TEST_F(QueryTest, ASecondProgramOnTheSameDatabaseGetsARomanianMessage)
{
    QProcess doi;
    // A separate program is asked to start on the same folder while this test still holds it open.
    doi.start(QStringLiteral(MEROVAT_PORNESTE_DM), {dosar.Cale()});
    ASSERT_TRUE(doi.waitForFinished(30000));
    EXPECT_EQ(doi.exitCode(), 2);
    const QString iesire = QString::fromUtf8(doi.readAllStandardOutput());
    EXPECT_TRUE(iesire.startsWith("Baza de date \"" + dosar.CaleBaza() + "\" este deschisa de alt program"))
        << iesire.toStdString();
    // The first connection keeps working after the refusal and still reads version 5.
    EXPECT_EQ(Intreg(*dm, QStringLiteral("select VERSIUNE as R from CONFID_DB")), 5);
}
