/*
 * Tests the start-up of the data module over a test program folder. A first start copies BLANK.FDB
 * into DB, climbs the schema-version ladder, and gives each name listed in TABELE its table,
 * generator and constraints. The helpers read Firebird's system tables or rebuild an older schema
 * by hand. The cases cover a failed step, a repeated start, an invalid table name, missing or
 * damaged files, and a folder that cannot be made.
 */
#include "common/EMerovat.h"
#include "datastore/GardaTranzactie.h"
#include "support/BazaTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

// What DDL leaves behind: table formats, constraints, generators, fields.
QString StareMetadate(TDm& dm)
{
    // The sum of RDB$FORMAT grows whenever DDL alters a user table, so an equal string after a
    // second start shows no DDL ran.
    return QStringLiteral("%1/%2/%3/%4")
        .arg(Intreg(dm, "select sum(RDB$FORMAT) as R from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0"))
        .arg(Intreg(dm, "select count(*) as R from RDB$RELATION_CONSTRAINTS"))
        .arg(Intreg(dm, "select count(*) as R from RDB$GENERATORS where RDB$SYSTEM_FLAG = 0"))
        .arg(Intreg(dm, "select count(*) as R from RDB$RELATION_FIELDS where RDB$SYSTEM_FLAG = 0"));
}

bool Exista(TDm& dm, const QString& sql, const QString& valoare)
{
    // The guard keeps a transaction open on dm.Tr while the query binds :V.
    TGardaTranzactie garda(dm.Tr);
    return ExistaRand(dm.Q1, sql, {{QStringLiteral("V"), valoare}});
}

// A database left at an older schema version, as an earlier program made it.
void LasaLaVersiunea(const TDosarTest& dosar, int versiune)
{
    QDir().mkpath(dosar.Cale() + "DB");
    QFile::copy(dosar.Cale() + "BLANK.FDB", dosar.CaleBaza());
    auto dm = dosar.Deschis();
    // The columns that steps 2 and 3 add are added here by hand, so the stored version matches the
    // schema.
    if (versiune >= 2)
        Executa(*dm, "ALTER TABLE PROFIL_DIPLOMA ADD LATIME_SUGERATA INTEGER, ADD COD_LINIE VARCHAR(32)");
    if (versiune >= 3)
        Executa(*dm, "ALTER TABLE PROFIL_DIPLOMA ADD ORDINE INTEGER");
    // The version is written last, so a start runs only the steps above it.
    Executa(*dm, QStringLiteral("UPDATE CONFID_DB SET VERSIUNE=%1").arg(versiune));
}

}

TEST(Bootstrap, FirstStartMakesTheWorkingDatabaseFromTheBlankOne)
{
    TDosarTest dosar;
    ASSERT_FALSE(QDir(dosar.Cale() + "DB").exists());
    auto dm = dosar.Pornit();
    EXPECT_TRUE(QFile::exists(dosar.CaleBaza()));
    EXPECT_EQ(TDm::Instanta(), dm.get());
    EXPECT_FALSE(dm->Tr.InTransaction());
    EXPECT_EQ(Intreg(*dm, "select VERSIUNE as R from CONFID_DB"), 5);
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from PROFIL_DIPLOMA where ONOREZ_SIMILAR = 'DA'"), 79);
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from PROFIL_DIPLOMA where ORDINE between 1 and 79"), 79);
    EXPECT_EQ(Texte(*dm, "select NUME_TABEL as R from TABELE order by NUME_TABEL"), (QStringList{"ELEVI", "SCOALA"}));
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from TIPURI_DE_DATE"), 7);
    // In SQL a null operand makes the concatenation null, so "|||" means all four columns hold
    // empty strings.
    EXPECT_EQ(Text(*dm, "select SIMILAR_CU || '|' || COD_LINIE || '|' || GRUP || '|' || FORMULA as R from PROFIL_DIPLOMA "
                        "where COD_CAMP = 'C_CNP'"),
              "|||");
    for (const char* t : {"ELEVI", "SCOALA"}) {
        const QString nume = QString::fromLatin1(t);
        EXPECT_TRUE(Exista(*dm, "select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :V", nume));
        EXPECT_TRUE(Exista(*dm, "select 1 from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = :V", "PK_" + nume));
        EXPECT_TRUE(Exista(*dm, "select 1 from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = :V", "FK_" + nume + "_1"));
        EXPECT_TRUE(Exista(*dm, "select 1 from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = :V", "FK_" + nume + "_2"));
        // Each new generator hands out 1 first.
        EXPECT_EQ(AdaugaInregistrare(*dm, nume), 1);
    }
}

TEST(Bootstrap, TheVersionLadderRunsEachMissingStepOnce)
{
    // Versions 1, 3 and 5 cover the whole ladder, part of it, and none of it.
    for (int versiune : {1, 3, 5}) {
        TDosarTest dosar;
        LasaLaVersiunea(dosar, versiune);
        auto dm = dosar.Pornit();
        EXPECT_EQ(Intreg(*dm, "select VERSIUNE as R from CONFID_DB"), 5) << versiune;
        EXPECT_EQ(Intreg(*dm, "select count(*) as R from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'PROFIL_DIPLOMA' "
                              "and RDB$FIELD_NAME in ('LATIME_SUGERATA', 'COD_LINIE', 'ORDINE')"), 3);
        // 79 × 80 / 2 = 3160, the sum of 1 to 79, which holds when every profile row got its order
        // once.
        EXPECT_EQ(Intreg(*dm, "select sum(ORDINE) as R from PROFIL_DIPLOMA"), 79 * 80 / 2);
    }
}

TEST(Bootstrap, AFailedStepKeepsTheStepsCommittedBeforeIt)
{
    TDosarTest dosar;
    LasaLaVersiunea(dosar, 1);
    {
        // ORDINE is there already although the version says 1: step 3 cannot run.
        auto dm = dosar.Deschis();
        // The column exists early, so step 3's ALTER fails.
        Executa(*dm, "ALTER TABLE PROFIL_DIPLOMA ADD ORDINE INTEGER");
    }
    auto dm = dosar.DataModule();
    EXPECT_THROW(dm->DataModuleCreate(), EMerovat);
    EXPECT_FALSE(dm->Tr.InTransaction());
    // The version is 2 because step 2 committed before step 3 failed. TABELE stays empty because
    // its rows come later in the start.
    EXPECT_EQ(Intreg(*dm, "select VERSIUNE as R from CONFID_DB"), 2);
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from TABELE"), 0);
}

TEST(Bootstrap, ASecondStartRunsNoDdl)
{
    TDosarTest dosar;
    QString dupaPrima;
    {
        auto dm = dosar.Pornit();
        AdaugaInregistrare(*dm, "ELEVI");
        // This is taken after the insert, so the generator's value is part of the first start's
        // state.
        dupaPrima = StareMetadate(*dm);
    }
    auto dm = dosar.Pornit();
    EXPECT_EQ(StareMetadate(*dm), dupaPrima);
    // 2 shows the generator kept its value across the restart.
    EXPECT_EQ(AdaugaInregistrare(*dm, "ELEVI"), 2);  // the generator was not reset
}

TEST(Bootstrap, ATableAddedToTabeleGetsAllItsObjects)
{
    TDosarTest dosar;
    {
        auto dm = dosar.Pornit();
        // Only the TABELE row is added; X's objects come from the next start.
        Executa(*dm, "insert into TABELE (NUME_TABEL, EXP_DENUMIRE) values ('X', '')");
    }
    auto dm = dosar.Pornit();
    EXPECT_TRUE(Exista(*dm, "select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :V", "X"));
    for (const char* constrangere : {"PK_X", "FK_X_1", "FK_X_2"})
        EXPECT_TRUE(Exista(*dm, "select 1 from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = :V", constrangere));
    // gen_id with step 0 reads the generator without advancing it.
    EXPECT_EQ(Intreg(*dm, "select gen_id(G_ID_X, 0) as R from RDB$DATABASE"), 0);
    const int x = AdaugaInregistrare(*dm, "X");
    EXPECT_EQ(x, 1);
    Executa(*dm, "insert into \"DATE\" (COD_CAMP, ID_X, IDF_X) values ('F', 1, 1)");
    Executa(*dm, "delete from X");
    // The DATE row vanishing with its X row shows that X's foreign keys cascade on delete.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\" where COD_CAMP = 'F'"), 0);
}

TEST(Bootstrap, ATableNameThatIsNotAnIdentifierNeverReachesTheDatabase)
{
    TDosarTest dosar;
    {
        auto dm = dosar.Pornit();
        // The name carries a semicolon and a second statement.
        Executa(*dm, "insert into TABELE (NUME_TABEL, EXP_DENUMIRE) values ('ELEVI; drop table TABELE', '')");
    }
    auto dm = dosar.DataModule();
    try {
        dm->DataModuleCreate();
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_TRUE(e.Mesaj().startsWith("Baza de date \"" + dosar.CaleBaza() + "\" nu a putut fi pregatita pentru lucru: "
                                          "Numele de tabel \"ELEVI; drop table TABELE\" nu este valid."))
            << e.what();
    }
    // 3 rows, ELEVI, SCOALA and the bad name, show TABELE was not dropped.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from TABELE"), 3);
}

TEST(Bootstrap, DeletingAGraduateDeletesItsValues)
{
    TDosarTest dosar;
    auto dm = dosar.Pornit();
    const int unu = AdaugaInregistrare(*dm, "ELEVI");
    const int doi = AdaugaInregistrare(*dm, "ELEVI");
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", unu, "Ion");
    ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", unu, "1");
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", doi, "Ana");
    Executa(*dm, QStringLiteral("delete from ELEVI where ID_ELEVI = %1").arg(unu));
    // Only the first graduate's two values go; Ana's value remains.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\""), 1);
}

TEST(Bootstrap, WithoutEitherDatabaseTheWarningNamesBothPathsAndTheProgramEnds)
{
    TDosarTest dosar;
    QFile::remove(dosar.Cale() + "BLANK.FDB");
    QProcess proces;
    // The program ends in this case, so the starter runs as a separate process; its exit code and
    // stderr are checked.
    proces.start(QStringLiteral(MEROVAT_PORNESTE_DM), {dosar.Cale()});
    ASSERT_TRUE(proces.waitForFinished(30000));
    EXPECT_EQ(proces.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(proces.readAllStandardError()).trimmed(),
              "Nu exista baza de date curenta si nu gasesc baza de date \"BLANK\" pentru initializare.\n"
              "DB Curent:" + dosar.CaleBaza() + "\nDB Blank:" + dosar.Cale() + "BLANK.FDB");
    // The DB folder is made before the missing blank is noticed, but no database file is made.
    EXPECT_TRUE(QDir(dosar.Cale() + "DB").exists());
    EXPECT_FALSE(QFile::exists(dosar.CaleBaza()));
}

TEST(Bootstrap, ADamagedWorkingDatabaseIsReportedAndNeverReplaced)
{
    QByteArray blank;
    {
        QFile f(QStringLiteral(MEROVAT_BLANK_FDB));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        blank = f.readAll();
    }
    // These bytes are deterministic, so each run tests the same content.
    QByteArray aleator(200000, 0);
    for (int i = 0; i < aleator.size(); ++i)
        aleator[i] = static_cast<char>((i * 7919 + 13) % 251);
    // The four contents are plain text, the blank database cut at 8000 and at 100000 bytes, and
    // the filler.
    const QByteArray continuturi[] = {QByteArray("nu este o baza de date\n"), blank.left(8000), blank.left(100000), aleator};
    for (const QByteArray& continut : continuturi) {
        TDosarTest dosar;
        QDir().mkpath(dosar.Cale() + "DB");
        {
            QFile f(dosar.CaleBaza());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(continut);
        }
        auto dm = dosar.DataModule();
        try {
            dm->DataModuleCreate();
            ADD_FAILURE() << "a damaged database opened";
        } catch (const EMerovat& e) {
            EXPECT_TRUE(e.Mesaj().startsWith("Baza de date \"" + dosar.CaleBaza() + "\" nu")) << e.what();
        }
        QFile f(dosar.CaleBaza());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The damaged file keeps exactly its bytes after the failed start.
        EXPECT_EQ(f.readAll(), continut);
    }
}

TEST(Bootstrap, ADatabaseFolderThatCannotBeMadeIsReportedInRomanian)
{
    TDosarTest dosar;
    // A plain file named DB keeps mkpath from making the folder.
    QFile ocupat(dosar.Cale() + "DB");
    ASSERT_TRUE(ocupat.open(QIODevice::WriteOnly));  // a file where the folder should be
    ocupat.close();
    try {
        dosar.DataModule()->DataModuleCreate();
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_TRUE(e.Mesaj().startsWith("Nu pot crea dosarul bazei de date")) << e.what();
    }
}
