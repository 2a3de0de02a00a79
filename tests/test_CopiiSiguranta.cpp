/*
 * Checks backups of the working Firebird database from end to end. CopieSiguranta writes a copy
 * while the program works; RestaureazaBazaDeLucru replaces the working database from a copy and
 * keeps the previous file beside it; CopiiAutomate makes one automatic copy a day and prunes old
 * ones; and the program's start makes a copy before changing an older schema. TBazaCuDate builds a
 * started folder with data, and ContinutBaza turns a database into a string so whole contents can
 * be compared. Firebird's gbak and isql run as separate processes, and a child killed at random
 * moments checks that an interrupted restore leaves one whole database.
 */
#include "common/EMerovat.h"
#include "datastore/CopieSiguranta.h"
#include "datastore/CopiiAutomate.h"
#include "datastore/RestaurareBaza.h"
#include "support/BazaTest.h"
#include "support/CopilDeOmorat.h"
#include "support/ContinutBaza.h"
#include "support/MesajeTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>

using namespace BazaTest;

namespace {

// A fixed moment, so the names of the copies and of the kept database file can be predicted.
const QDateTime ziua1(QDate(2026, 6, 15), QTime(8, 30));

// A started program folder with graduates, schools, links and a profile edit.
struct TBazaCuDate {
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();

    // The prefix makes two databases differ in content, as the kill test needs.
    explicit TBazaCuDate(const QString& prefix = QStringLiteral("ION"))
    {
        const int scoala = AdaugaInregistrare(*dm, "SCOALA");
        ScrieValoare(*dm, "FATA", "C_NIVEL_INVATAMANT", "SCOALA", scoala, "liceal");
        for (int i = 0; i < 3; ++i) {
            const int elev = AdaugaInregistrare(*dm, "ELEVI");
            // The names carry Romanian diacritics, so the text must survive the copy and restore
            // unchanged.
            ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, QStringLiteral("%1 Ștefănescu %2").arg(prefix).arg(i));
            // Gives 199010100000 for i = 0.
            ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", elev, QStringLiteral("19901010000%1").arg(i));
            // Links each of the three graduates to the one school.
            dm->LegaElev(elev, "SCOALA", scoala);
        }
        // The user's own setting of a profile line.
        Executa(*dm, "update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'SELECTIV' where COD_CAMP = 'D_NUME'");
    }
};

// The Firebird tools of the system, run on files as another program would.
void Ruleaza(const QString& program, const QStringList& argumente)
{
    QProcess proces;
    proces.start(program, argumente);
    // A failed assertion here ends only this helper, not the calling test.
    ASSERT_TRUE(proces.waitForFinished(60000));
    ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString()
                                    << proces.readAllStandardOutput().toStdString();
}

// A data module over a database file that is only opened, not started.
std::unique_ptr<TDm> DeschideFaraPornire(const QString& dosarProgram, const QString& cale)
{
    // Pornit upgrades an older schema, as the start test shows; this helper only opens the file,
    // so a test can read a database exactly as gbak or a copy left it.
    auto dm = std::make_unique<TDm>(dosarProgram);
    dm->Db.DatabaseName = cale;
    dm->Db.Params = QStringList{"USER_NAME=sysdba"};
    dm->Db.Open();
    return dm;
}

// What a fresh program folder holds after restoring the backup fisier.
std::string ContinutRestaurat(const QString& fisier)
{
    TDosarTest dosar;
    auto dm = dosar.Pornit();
    // The restore replaces the fresh folder's started database.
    RestaureazaBazaDeLucru(*dm, fisier, ziua1, nullptr);
    return ContinutBaza(*dm);
}

QStringList FisiereDB(const TDosarTest& dosar)
{
    // Sorted by name. The tests check that a restore keeps exactly one previous file and that a
    // refused restore adds none.
    return QDir(dosar.Cale() + "DB").entryList(QDir::Files, QDir::Name);
}

}

TEST(CopiiSiguranta, ACopyMadeWhileTheProgramWorksRestoresEveryRowInAFreshFolder)
{
    TBazaCuDate sursa;
    const std::string continut = ContinutBaza(*sursa.dm);
    QTemporaryDir dosar;
    const QString fisier = dosar.filePath("copie.fbk");
    // The program's own attachment stays open, with a change not yet committed.
    sursa.dm->Tr.StartTransaction();
    // A change that is never committed; the copy must not contain it.
    sursa.dm->Q4.SetSQL("update \"DATE\" set VALOARE_TEXT = 'necomis' where COD_CAMP = 'C_CNP'");
    sursa.dm->Q4.ExecSQL();
    QStringList linii;
    // The callback collects progress lines; the test only requires that at least one arrives.
    CopieSiguranta::Salveaza(sursa.dm->Db.DatabaseName, fisier, [&](const QString& l) { linii << l; });
    sursa.dm->Tr.Rollback();
    EXPECT_TRUE(QFile::exists(fisier));
    // A finished copy leaves no ".partial" file behind.
    EXPECT_FALSE(QFile::exists(fisier + ".partial"));
    EXPECT_FALSE(linii.isEmpty());

    TDosarTest nou;
    auto dm = nou.Pornit();
    // Returns the path of the previous database, which is kept under a name built from ziua1 down
    // to the second.
    const QString pastrat = RestaureazaBazaDeLucru(*dm, fisier, ziua1, nullptr);
    EXPECT_EQ(ContinutBaza(*dm), continut);
    EXPECT_TRUE(dm->Db.Connected());
    EXPECT_EQ(pastrat, nou.Cale() + "DB/Merovat2006-inainte-de-restaurare-2026-06-15-083000.FDB");
    EXPECT_EQ(FisiereDB(nou), (QStringList{"Merovat2006-inainte-de-restaurare-2026-06-15-083000.FDB", "Merovat2006.FDB"}));
    // The copy still reads after the program that made it has gone.
    sursa.dm.reset();
    EXPECT_EQ(ContinutRestaurat(fisier), continut);
}

TEST(CopiiSiguranta, FilesOfFirebirdsOwnGbakGoBothWays)
{
    TBazaCuDate sursa;
    const std::string continut = ContinutBaza(*sursa.dm);
    QTemporaryDir dosar;

    // Our copy, restored by gbak into a database that this program then reads.
    const QString aNoastra = dosar.filePath("noi.fbk");
    CopieSiguranta::Salveaza(sursa.dm->Db.DatabaseName, aNoastra, nullptr);
    const QString refacuta = dosar.filePath("gbak.fdb");
    // gbak -c creates a new database from our copy.
    Ruleaza("gbak", {"-c", "-user", "SYSDBA", aNoastra, refacuta});
    EXPECT_EQ(ContinutBaza(*DeschideFaraPornire(dosar.path(), refacuta)), continut);

    // gbak's copy of the working database, restored by us.
    sursa.dm->Db.Close();
    const QString aLuiGbak = dosar.filePath("gbak.fbk");
    Ruleaza("gbak", {"-b", "-user", "SYSDBA", sursa.dosar.CaleBaza(), aLuiGbak});
    EXPECT_EQ(ContinutRestaurat(aLuiGbak), continut);
}

TEST(CopiiSiguranta, AFileThatIsNoCopyOfThisProgramChangesNothing)
{
    TBazaCuDate sursa;
    QTemporaryDir dosar;
    const QString buna = dosar.filePath("buna.fbk");
    CopieSiguranta::Salveaza(sursa.dm->Db.DatabaseName, buna, nullptr);
    QFile f(buna);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes of a good copy, used to make the truncated cases.
    const QByteArray copie = f.readAll();

    // A backup of a database of another program, made by Firebird's own tools.
    const QString alta = dosar.filePath("alta.fdb");
    QProcess isql;
    // Creates a database of another program, with one table, through Firebird's isql.
    isql.start("isql-fb", {"-q"});
    isql.write(QStringLiteral("create database '%1' user 'SYSDBA'; create table ANIMALE (NUME varchar(20)); "
                              "insert into ANIMALE values ('vulpe'); commit; quit;\n").arg(alta).toUtf8());
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(60000));
    ASSERT_TRUE(QFile::exists(alta)) << isql.readAllStandardError().toStdString();
    const QString altProgram = dosar.filePath("alt-program.fbk");
    Ruleaza("gbak", {"-b", "-user", "SYSDBA", alta, altProgram});

    // 300000 random bytes.
    QByteArray aleator(300000, 0);
    for (int i = 0; i < aleator.size(); ++i)
        aleator[i] = static_cast<char>(QRandomGenerator::global()->bounded(256));
    const struct {
        const char* nume;
        QByteArray continut;
        const char* mesaj;
    } cazuri[] = {
        {"text.fbk", "nu este o copie\n", "nu este o copie de siguranta buna"},
        {"aleator.fbk", aleator, "nu este o copie de siguranta buna"},
        {"gol.fbk", QByteArray(), "nu este o copie de siguranta buna"},
        {"trunchiata.fbk", copie.left(copie.size() / 2), "nu este o copie de siguranta buna"},
        {"inceput.fbk", copie.left(600), "nu este o copie de siguranta buna"},
        {"alt-program.fbk", {}, "este copia de siguranta a altei baze de date"},
    };
    const std::string continut = ContinutBaza(*sursa.dm);
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const QString cale = dosar.filePath(caz.nume);
        if (!QFile::exists(cale)) {
            QFile scris(cale);
            ASSERT_TRUE(scris.open(QIODevice::WriteOnly));
            scris.write(caz.continut);
        }
        // Each restore must throw EMerovat; returning normally counts as a failure.
        try {
            RestaureazaBazaDeLucru(*sursa.dm, cale, ziua1, nullptr);
            ADD_FAILURE() << "restored";
        } catch (const EMerovat& e) {
            EXPECT_TRUE(e.Mesaj().contains(caz.mesaj)) << e.Mesaj().toStdString();
            // The message names the file with the platform's separators.
            EXPECT_TRUE(e.Mesaj().contains(QDir::toNativeSeparators(cale)));
            EXPECT_TRUE(e.Mesaj().endsWith("Baza de date de lucru nu a fost modificata."));
        }
        // After each refusal, the working database is still open, its contents are unchanged and
        // no file has been added.
        EXPECT_TRUE(sursa.dm->Db.Connected());
        EXPECT_EQ(ContinutBaza(*sursa.dm), continut);
        EXPECT_EQ(FisiereDB(sursa.dosar), QStringList{"Merovat2006.FDB"});
    }
}

TEST(CopiiSiguranta, ARestoreKilledAtAnyMomentLeavesAWholeDatabaseOldOrNew)
{
    QTemporaryDir dosar;
    const QString fisier = dosar.filePath("noua.fbk");
    std::string continutNou;
    {
        // Inside a block, so the NOU folder is gone once the copy is made and only the backup file
        // remains.
        TBazaCuDate noua(QStringLiteral("NOU"));
        continutNou = ContinutBaza(*noua.dm);
        CopieSiguranta::Salveaza(noua.dm->Db.DatabaseName, fisier, nullptr);
    }
    TBazaCuDate veche(QStringLiteral("VECHI"));
    const std::string continutVechi = ContinutBaza(*veche.dm);
    // Closed so that its file can be copied whole, and restored before each round.
    veche.dm->Db.Close();
    const QString original = dosar.filePath("veche.FDB");
    ASSERT_TRUE(QFile::copy(veche.dosar.CaleBaza(), original));

    // How long a whole run takes, restore included.
    QElapsedTimer ceas;
    ceas.start();
    {
        QProcess proces;
        // The helper program restores the backup into the given folder and prints "restaurat" on
        // success; this first, uninterrupted run sets the time window for the kills.
        proces.start(QStringLiteral(MEROVAT_PORNESTE_DM), {veche.dosar.Cale(), fisier});
        ASSERT_TRUE(proces.waitForFinished(60000));
        ASSERT_EQ(proces.readAllStandardOutput().trimmed(), "restaurat");
    }
    const qint64 durata = ceas.elapsed();
    int vechi = 0, noi = 0;
    // Sixteen rounds, each starting again from the old database file.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        QDir(veche.dosar.Cale() + "DB").removeRecursively();
        QDir().mkpath(veche.dosar.Cale() + "DB");
        ASSERT_TRUE(QFile::copy(original, veche.dosar.CaleBaza()));
        TCopilDeOmorat deOmorat;
        QProcess& proces = deOmorat.proces;
        proces.start(QStringLiteral(MEROVAT_PORNESTE_DM), {veche.dosar.Cale(), fisier});
        ASSERT_TRUE(proces.waitForStarted());
        // bounded(durata + 1) gives a wait from 0 to durata ms: for a 1500 ms run, anything from 0
        // to 1500.
        QThread::msleep(QRandomGenerator::global()->bounded(durata + 1));
        ::kill(static_cast<pid_t>(proces.processId()), SIGKILL);
        proces.waitForFinished(60000);
        // A normal start must open whatever the killed restore left.
        auto dm = veche.dosar.Pornit();
        const std::string continut = ContinutBaza(*dm);
        // The database must match the old or the new contents exactly, never a mix.
        EXPECT_TRUE(continut == continutVechi || continut == continutNou);
        (continut == continutVechi ? vechi : noi) += 1;
    }
    // Only prints how the rounds split; the test asserts nothing about the counts.
    std::printf("after 16 kills: %d old, %d restored\n", vechi, noi);
}

TEST(CopiiSiguranta, TheDailyCopyIsMadeOnceADayAndTheNewestTenAreKept)
{
    TBazaCuDate baza;
    const QString cale = baza.dosar.CaleBaza();
    // The copies go in DB/copii inside the program folder.
    const QDir copii(CopiiAutomate::Dosar(cale));
    EXPECT_EQ(copii.path() + "/", baza.dosar.Cale() + "DB/copii/");
    TMesajeTest mesaje;
    CopiiAutomate::CopieZilnica(cale, ziua1);
    // Six hours later on the same day: no second copy is made.
    CopiiAutomate::CopieZilnica(cale, ziua1.addSecs(6 * 3600));
    EXPECT_EQ(copii.entryList(QDir::Files), QStringList{"Merovat-2026-06-15-0830.fbk"});
    CopiiAutomate::CopieZilnica(cale, ziua1.addDays(1));
    EXPECT_EQ(copii.entryList(QDir::Files), (QStringList{"Merovat-2026-06-15-0830.fbk", "Merovat-2026-06-16-0830.fbk"}));
    // Each copy restores to the database as it was.
    EXPECT_EQ(ContinutRestaurat(copii.filePath("Merovat-2026-06-16-0830.fbk")), ContinutBaza(*baza.dm));

    // Twelve older copies: the next copy leaves the newest ten.
    for (int zi = 1; zi <= 12; ++zi) {
        QFile f(copii.filePath(QStringLiteral("Merovat-2026-06-%1-0900.fbk").arg(zi, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The third copy makes fifteen, and ten remain: days 6 to 12 (seven files) plus the three real
    // ones. The twelve files were written after the real copies, so this set holds only if the
    // order comes from the names.
    CopiiAutomate::CopieZilnica(cale, ziua1.addDays(2));
    QStringList asteptate;
    for (int zi = 6; zi <= 12; ++zi)
        asteptate << QStringLiteral("Merovat-2026-06-%1-0900.fbk").arg(zi, 2, 10, QLatin1Char('0'));
    asteptate << "Merovat-2026-06-15-0830.fbk" << "Merovat-2026-06-16-0830.fbk" << "Merovat-2026-06-17-0830.fbk";
    EXPECT_EQ(copii.entryList(QDir::Files, QDir::Name), asteptate);
    // Success shows no message.
    EXPECT_TRUE(mesaje.aratate.isEmpty()) << mesaje.aratate.join("\n").toStdString();
}

TEST(CopiiSiguranta, AFailedDailyCopyIsReportedOnceADayAndRemovesNoOlderCopy)
{
    TDosarTest dosar;
    QDir().mkpath(dosar.Cale() + "DB/copii");
    QStringList vechi;
    for (int zi = 1; zi <= 12; ++zi) {
        vechi << QStringLiteral("Merovat-2026-05-%1-0900.fbk").arg(zi, 2, 10, QLatin1Char('0'));
        QFile f(dosar.Cale() + "DB/copii/" + vechi.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // No database at the path: the service cannot read it.
    TMesajeTest mesaje;
    // There is no database at this path, so the copy fails.
    CopiiAutomate::CopieZilnica(dosar.CaleBaza(), ziua1);
    // A second failure on the same day is not shown again.
    CopiiAutomate::CopieZilnica(dosar.CaleBaza(), ziua1.addSecs(3600));
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate[0].startsWith("Copia de siguranta automata de azi nu a putut fi facuta. Puteti lucra"));
    // The next day's failure is reported once more.
    CopiiAutomate::CopieZilnica(dosar.CaleBaza(), ziua1.addDays(1));
    EXPECT_EQ(mesaje.aratate.size(), 2);
    // The pattern also catches leftover partial files; the list matches the twelve old files
    // exactly, so a failure removes none of them.
    EXPECT_EQ(QDir(dosar.Cale() + "DB/copii").entryList({"*.fbk*"}, QDir::Files, QDir::Name), vechi);
}

TEST(CopiiSiguranta, TheStartCopiesTheDatabaseBeforeChangingItAndGoesOnWhenItCannot)
{
    TDm::SetCopiiAutomate(true);
    struct Oprire {
        // Turns the automatic copies off again even when an ASSERT ends the test early.
        ~Oprire() { TDm::SetCopiiAutomate(false); }
    } oprire;
    TMesajeTest mesaje;
    {
        // A database of an older schema: the copy holds it as the start found it.
        TDosarTest dosar;
        {
            QDir().mkpath(dosar.Cale() + "DB");
            ASSERT_TRUE(QFile::copy(dosar.Cale() + "BLANK.FDB", dosar.CaleBaza()));
            auto dm = DeschideFaraPornire(dosar.Cale(), dosar.CaleBaza());
            // Sets the schema back to version 1, so the start must upgrade it.
            Executa(*dm, "UPDATE CONFID_DB SET VERSIUNE=1");
        }
        auto dm = dosar.Pornit();
        // The start has upgraded the schema to version 5.
        EXPECT_EQ(Intreg(*dm, "select VERSIUNE as R from CONFID_DB"), 5);
        const QStringList copii = QDir(dosar.Cale() + "DB/copii").entryList({"Merovat-*.fbk"}, QDir::Files);
        ASSERT_EQ(copii.size(), 1);
        QTemporaryDir dosarVerificare;
        const QString refacuta = dosarVerificare.filePath("v.FDB");
        // Restores the single copy into a separate folder.
        CopieSiguranta::RestaureazaVerificat(dosar.Cale() + "DB/copii/" + copii[0], refacuta,
                                             ServiciuGbak::Indecsi::Construiti, nullptr);
        // The copy holds version 1, so it was made before the upgrade.
        EXPECT_EQ(Intreg(*DeschideFaraPornire(dosarVerificare.path(), refacuta), "select VERSIUNE as R from CONFID_DB"), 1);
    }
    EXPECT_TRUE(mesaje.aratate.isEmpty());
    {
        // A file where the folder of copies should be: the start warns and works on.
        TDosarTest dosar;
        dosar.Pornit();
        // A plain file takes the name DB/copii, so the folder of copies cannot be created there.
        QFile blocaj(dosar.Cale() + "DB/copii");
        ASSERT_TRUE(blocaj.open(QIODevice::WriteOnly));
        blocaj.close();
        auto dm = dosar.Pornit();
        ASSERT_EQ(mesaje.aratate.size(), 1);
        EXPECT_TRUE(mesaje.aratate[0].contains("Copia de siguranta automata de azi nu a putut fi facuta"));
        // After one warning the program works on: the first ELEVI row gets id 1.
        EXPECT_EQ(AdaugaInregistrare(*dm, "ELEVI"), 1);
    }
}

TEST(CopiiSiguranta, TheRestoreAdviceNamesTheFolderOfCopiesAndTheMenu)
{
    // Given the path of a database file, the advice names its DB/copii folder in quotes, along
    // with the menu and the command to use.
    const QString sfat = CopiiAutomate::SfatRefacere("/scoala/merovat/DB/Merovat2006.FDB");
    EXPECT_TRUE(sfat.contains("\"/scoala/merovat/DB/copii/\"")) << sfat.toStdString();
    EXPECT_TRUE(sfat.contains("\"Restaureaza…\""));
    EXPECT_TRUE(sfat.contains("\"Baza de date\""));
}
