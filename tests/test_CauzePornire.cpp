// A start-up that cannot use its database tells the true cause, names the file
// or folder, and leaves every file as it was. The start runs in a child process
// under an ordinary account, so that the system's permissions apply as they do
// to a secretary (root would pass every check).
#include "support/BazaTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace BazaTest;

namespace {

const char* const numeCont = "merovat-secretar";

// The account the start runs under: this one when it is not root; as root, an
// ordinary account made for the tests. Nothing when there is none.
std::optional<passwd> ContObisnuit()
{
    if (geteuid() != 0)
        return *getpwuid(geteuid());
    if (!getpwnam(numeCont))
        QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                                       QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                                                       QString::fromLatin1(numeCont)});
    const passwd* cont = getpwnam(numeCont);
    if (!cont || !QFileInfo::exists(QStringLiteral("/usr/bin/setpriv")))
        return std::nullopt;
    return *cont;
}

struct TRezultat {
    int cod;
    QString mesaj;
};

// Starts the data module over the folder as the ordinary account, whose data
// folder (XDG_DATA_HOME) is acasa.
TRezultat PornesteCa(const passwd& cont, const QString& dosar, const QString& acasa)
{
    // The starter is copied out of the build tree, which the account may not reach.
    static const QTemporaryDir unelte;
    const QString program = unelte.path() + QStringLiteral("/merovat_porneste_dm");
    if (!QFileInfo::exists(program)) {
        QFile::copy(QStringLiteral(MEROVAT_PORNESTE_DM), program);
        QFile::setPermissions(unelte.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                 | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    }
    QProcess proces;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.remove(QStringLiteral("FIREBIRD_LOCK"));  // the account's own lock folder
    mediu.insert(QStringLiteral("XDG_DATA_HOME"), acasa);
    proces.setProcessEnvironment(mediu);
    if (cont.pw_uid == geteuid())
        proces.start(program, {dosar});
    else
        proces.start(QStringLiteral("/usr/bin/setpriv"),
                     {QStringLiteral("--reuid=%1").arg(cont.pw_uid), QStringLiteral("--regid=%1").arg(cont.pw_gid),
                      QStringLiteral("--clear-groups"), QStringLiteral("--"), program, dosar});
    if (!proces.waitForFinished(60000))
        proces.kill();
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()).trimmed()
                                   + QString::fromUtf8(proces.readAllStandardError()).trimmed()};
}

// Every file and folder under a program folder: its kind, mode, owner and content.
QMap<QString, QByteArray> Instantaneu(const QString& dosar)
{
    QMap<QString, QByteArray> stare;
    QDirIterator it(dosar, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cale = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(cale).constData(), &st);
        QByteArray descriere = QByteArray::number(st.st_mode, 8) + ' ' + QByteArray::number(st.st_uid) + ' ';
        QFile f(cale);
        if (S_ISREG(st.st_mode) && f.open(QIODevice::ReadOnly))
            descriere += QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        stare.insert(cale, descriere);
    }
    return stare;
}

QByteArray Continut(const QString& cale)
{
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Mod(const QString& cale, mode_t mod) { ::chmod(QFile::encodeName(cale).constData(), mod); }

// A valid Firebird database of another program: the blank one without this
// program's tables, with a table and a row of its own.
void BazaAltuiProgram(const TDosarTest& dosar)
{
    QFile::copy(dosar.Cale() + "BLANK.FDB", dosar.CaleBaza());
    auto dm = dosar.Deschis();
    for (const char* tabel : {"\"DATE\"", "PROFIL_DIPLOMA", "TABELE", "TIPURI_DE_DATE", "CONFID_DB"})
        Executa(*dm, QStringLiteral("drop table %1").arg(QString::fromLatin1(tabel)));
    Executa(*dm, "create table CLIENTI (NUME varchar(20))");
    Executa(*dm, "insert into CLIENTI (NUME) values ('Ionescu')");
}

// What another program's database holds: its tables, their formats and rows.
QString ContinutAltuiProgram(const TDosarTest& dosar)
{
    auto dm = dosar.Deschis();
    return Texte(*dm, "select trim(RDB$RELATION_NAME) || ':' || RDB$FORMAT as R from RDB$RELATIONS "
                      "where RDB$SYSTEM_FLAG = 0 order by 1").join(',')
           + QStringLiteral("/%1/%2")
                 .arg(Intreg(*dm, "select count(*) as R from RDB$RELATION_FIELDS where RDB$SYSTEM_FLAG = 0"))
                 .arg(Text(*dm, "select count(*) || ' ' || max(NUME) as R from CLIENTI"));
}

QByteArray Deteriorat(const QByteArray& bun) { return bun.left(100000); }

struct TCaz {
    const char* nume;
    bool altCont;  // needs files that belong to another account
    // Sets up the program folder P (with BLANK.FDB and a DB folder) and the account's
    // data home H (its XDG_DATA_HOME, empty); returns the fragments the message must
    // hold, P and H standing for the folders.
    std::function<QStringList(const TDosarTest&, const QString&)> pregateste;
    // What the user does on the message's advice, after which the program starts; none when
    // only a copy of the user's own can help.
    std::function<void(const TDosarTest&, const QString&)> refacere;
};

void DatDrepturi(const TDosarTest& d, const QString&)
{
    Mod(d.Cale(), 0777);
    Mod(d.Cale() + "DB", 0777);
    if (QFileInfo::exists(d.CaleBaza()))
        Mod(d.CaleBaza(), 0666);
}

const TCaz cazuri[] = {
    {"ReadOnlyProgramFolderAndDataHome", false,
     [](const TDosarTest& d, const QString& acasa) {
         QDir(d.Cale() + "DB").removeRecursively();
         Mod(d.Cale(), 0555);
         Mod(acasa, 0555);
         return QStringList{"Nu pot crea dosarul bazei de date \"H/merovat/DB\"",
                            "nu are drept de scriere pentru dosarul \"H\"", "Cereti administratorului"};
     },
     [](const TDosarTest&, const QString& acasa) { Mod(acasa, 0777); }},
    {"ReadOnlyDatabaseFolder", false,
     [](const TDosarTest& d, const QString&) {
         Mod(d.Cale() + "DB", 0555);
         return QStringList{"Baza de date de lucru \"P/DB/Merovat2006.FDB\" nu poate fi creata",
                            "dosarul bazei de date \"P/DB\" nu permite scrierea",
                            "nu are drept de scriere pentru dosarul \"P/DB\"", "Cereti administratorului"};
     },
     DatDrepturi},
    {"DatabaseOfAnotherAccount", true,
     [](const TDosarTest& d, const QString&) {
         d.Pornit();
         Mod(d.CaleBaza(), 0644);
         return QStringList{"nu are drept de scriere pentru fisierul \"P/DB/Merovat2006.FDB\"",
                            "apartine contului \"root\"", "Cereti administratorului",
                            "nu o refaceti dintr-o copie de siguranta"};
     },
     DatDrepturi},
    {"UnreadableDatabase", false,
     [](const TDosarTest& d, const QString&) {
         d.Pornit();
         Mod(d.CaleBaza(), 0000);
         return QStringList{"nu are drept de citire pentru fisierul \"P/DB/Merovat2006.FDB\"", "Cereti administratorului",
                            "nu o refaceti dintr-o copie de siguranta"};
     },
     DatDrepturi},
    {"DamagedDatabase", false,
     [](const TDosarTest& d, const QString&) {
         QFile f(d.CaleBaza());
         f.open(QIODevice::WriteOnly);
         f.write(Deteriorat(Continut(d.Cale() + "BLANK.FDB")));
         f.close();
         Mod(d.CaleBaza(), 0666);
         return QStringList{"Baza de date \"P/DB/Merovat2006.FDB\" nu poate fi deschisa: fisierul este deteriorat",
                            "Refaceti baza de date dintr-o copie de siguranta: programul pastreaza copiile "
                            "zilnice in dosarul \"P/DB/copii/\"",
                            "alegeti una cu \"Restaureaza…\" din meniul \"Baza de date\""};
     },
     nullptr},
    {"DamagedBlankDatabase", false,
     [](const TDosarTest& d, const QString&) {
         const QByteArray bun = Continut(d.Cale() + "BLANK.FDB");
         QFile f(d.Cale() + "BLANK.FDB");
         f.open(QIODevice::WriteOnly);
         f.write(Deteriorat(bun));
         return QStringList{"Baza de date goala \"P/BLANK.FDB\"", "este deteriorata",
                            "Puneti la loc fisierul BLANK.FDB"};
     },
     [](const TDosarTest& d, const QString&) {
         QFile::remove(d.Cale() + "BLANK.FDB");
         QFile::copy(QStringLiteral(MEROVAT_BLANK_FDB), d.Cale() + "BLANK.FDB");
     }},
    {"DatabaseOfAnotherProgram", false,
     [](const TDosarTest& d, const QString&) {
         BazaAltuiProgram(d);
         Mod(d.CaleBaza(), 0666);
         return QStringList{"Fisierul \"P/DB/Merovat2006.FDB\" nu este o baza de date a acestui program",
                            "Programul nu a scris nimic in ea"};
     },
     nullptr},
};

void PrintTo(const TCaz& caz, std::ostream* os) { *os << caz.nume; }

class CauzePornire : public testing::TestWithParam<TCaz> {};

}

TEST_P(CauzePornire, TheMessageTellsTheCauseAndNoFileChanges)
{
    const TCaz& caz = GetParam();
    const auto cont = ContObisnuit();
    if (!cont)
        GTEST_SKIP() << "no ordinary account to start the program under (useradd or setpriv missing)";
    if (caz.altCont && cont->pw_uid == geteuid())
        GTEST_SKIP() << "files of another account need the tests to run as root";

    TDosarTest dosar;
    const QString p = QDir(dosar.Cale()).absolutePath();
    Mod(p, 0777);  // the account may work in the temporary program folder as in its own
    QTemporaryDir dosarAcasa;
    const QString acasa = dosarAcasa.path();
    Mod(acasa, 0777);
    QDir().mkpath(dosar.Cale() + "DB");
    Mod(dosar.Cale() + "DB", 0777);
    Mod(dosar.Cale() + "BLANK.FDB", 0644);
    QStringList fragmente = caz.pregateste(dosar, acasa);
    const bool altProgram = caz.nume == std::string("DatabaseOfAnotherProgram");
    const QString continutAltProgram = altProgram ? ContinutAltuiProgram(dosar) : QString();
    auto inainte = Instantaneu(p);

    const TRezultat rezultat = PornesteCa(*cont, dosar.Cale(), acasa);
    EXPECT_EQ(rezultat.cod, 2) << rezultat.mesaj.toStdString();
    for (QString fragment : fragmente) {
        fragment.replace(QLatin1String("\"P"), QLatin1String("\"") + p);
        fragment.replace(QLatin1String("\"H"), QLatin1String("\"") + acasa);
        EXPECT_TRUE(rezultat.mesaj.contains(fragment)) << "missing: " << fragment.toStdString() << "\nin: "
                                                       << rezultat.mesaj.toStdString();
    }
    // A healthy file is never called damaged: that advice would lose the work since the last copy.
    if (!fragmente.join(' ').contains("deteriorat")) {
        EXPECT_FALSE(rezultat.mesaj.contains("deteriorat")) << rezultat.mesaj.toStdString();
    }
    auto dupa = Instantaneu(p);
    if (altProgram) {
        // Opening a Firebird file writes its header; its tables and rows are what must stay.
        inainte.remove(dosar.CaleBaza());
        dupa.remove(dosar.CaleBaza());
        EXPECT_EQ(ContinutAltuiProgram(dosar), continutAltProgram);
    }
    EXPECT_EQ(dupa, inainte);

    if (caz.refacere) {
        caz.refacere(dosar, acasa);
        const TRezultat dupaRefacere = PornesteCa(*cont, dosar.Cale(), acasa);
        EXPECT_EQ(dupaRefacere.cod, 0) << dupaRefacere.mesaj.toStdString();
    }
    Mod(p, 0755);
    Mod(dosar.Cale() + "DB", 0755);
    Mod(acasa, 0755);
}

INSTANTIATE_TEST_SUITE_P(Cazuri, CauzePornire, testing::ValuesIn(cazuri),
                         [](const testing::TestParamInfo<TCaz>& info) { return std::string(info.param.nume); });

namespace {

struct TLocDate {
    const char* nume;
    bool programDoarCitire;   // the program folder as an installed package leaves it
    mode_t modDosarBaze;      // the folder's DB/, holding a working database, has this mode (0: no DB/)
    bool inDosarulPrograma;   // where the database must be used: beside the program, else in H/merovat
};

const TLocDate locuri[] = {
    {"WritableProgramFolder", false, 0, true},
    {"ReadOnlyProgramFolder", true, 0, false},
    {"ReadOnlyProgramFolderWithItsDatabase", true, 0777, true},
    // As root leaves an installed folder after starting the program from it.
    {"ReadOnlyProgramFolderWithAReadOnlyDatabase", true, 0555, false},
};

void PrintTo(const TLocDate& loc, std::ostream* os) { *os << loc.nume; }

class LoculDatelor : public testing::TestWithParam<TLocDate> {};

}

// Two starts as the ordinary account: the first makes (or finds) the working
// database in its place, the second opens that same one; the other place stays as it was.
TEST_P(LoculDatelor, TheDatabaseIsMadeAndKeptInItsPlace)
{
    const TLocDate& loc = GetParam();
    const auto cont = ContObisnuit();
    if (!cont)
        GTEST_SKIP() << "no ordinary account to start the program under (useradd or setpriv missing)";

    TDosarTest dosar;
    const QString p = QDir(dosar.Cale()).absolutePath();
    QTemporaryDir dosarAcasa;
    const QString acasa = dosarAcasa.path();
    Mod(acasa, 0777);
    if (loc.modDosarBaze) {
        dosar.Pornit();
        Mod(dosar.CaleBaza(), 0666);
        Mod(dosar.Cale() + "DB", loc.modDosarBaze);
    }
    Mod(dosar.Cale() + "BLANK.FDB", 0644);
    Mod(p, loc.programDoarCitire ? 0555 : 0777);
    const auto programInainte = Instantaneu(p);

    const QString caleAsteptata =
        loc.inDosarulPrograma ? dosar.CaleBaza() : acasa + QStringLiteral("/merovat/DB/Merovat2006.FDB");
    for (int pornire = 1; pornire <= 2; ++pornire) {
        SCOPED_TRACE(pornire);
        const TRezultat rezultat = PornesteCa(*cont, dosar.Cale(), acasa);
        EXPECT_EQ(rezultat.cod, 0) << rezultat.mesaj.toStdString();
        EXPECT_TRUE(QFileInfo(caleAsteptata).isFile()) << caleAsteptata.toStdString();
        if (loc.inDosarulPrograma) {
            EXPECT_FALSE(QFileInfo::exists(acasa + QStringLiteral("/merovat")));
        } else {
            auto programDupa = Instantaneu(p);
            EXPECT_EQ(programDupa, programInainte);
            EXPECT_EQ(QFileInfo(caleAsteptata).ownerId(), cont->pw_uid);
        }
    }
    Mod(p, 0755);
    Mod(dosar.Cale() + "DB", 0755);
}

INSTANTIATE_TEST_SUITE_P(Locuri, LoculDatelor, testing::ValuesIn(locuri),
                         [](const testing::TestParamInfo<TLocDate>& info) { return std::string(info.param.nume); });
