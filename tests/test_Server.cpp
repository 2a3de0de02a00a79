// The program against a Firebird server of the test's own on 127.0.0.1: the
// start-up, its errors, two workstations writing at once, two first starts at
// once and a server that stops while the program runs.
#include "app/ArgumentBaza.h"
#include "app/DialogConexiune.h"
#include "common/EMerovat.h"
#include "datastore/ConexiuneSalvata.h"
#include "datastore/CopieSiguranta.h"
#include "datastore/Dm.h"
#include "datastore/NumeElevi.h"
#include "app/ListaElevi.h"
#include "editors/AdaugaElev.h"
#include "common/SetariUtilizator.h"
#include "editors/EditorCampValoare.h"
#include "support/BazaTest.h"
#include "support/CompletareDialog.h"
#include "support/ElevNumerotat.h"
#include "support/MesajeTest.h"
#include "support/ProgramFaraEcran.h"
#include "support/ServerFirebird.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

// The one Firebird server shared by every test here. TMediuServer creates it before the first test
// and deletes it after the last.
TServerFirebird* server = nullptr;

class TMediuServer : public ::testing::Environment {
public:
    void SetUp() override { server = new TServerFirebird; }
    void TearDown() override
    {
        delete server;
        server = nullptr;
    }
};

// Registering at static initialization makes gtest run SetUp before any test. gtest owns the
// environment object, and the returned pointer is kept only so the call runs.
const auto* mediu = ::testing::AddGlobalTestEnvironment(new TMediuServer);

// DataModuleCreate connects and, on a new database, builds its schema; on a failed connection it
// throws EMerovat, as the wrong-connection test relies on.
std::unique_ptr<TDm> Pornit(const TConexiune& c)
{
    auto dm = std::make_unique<TDm>();
    dm->Conexiune = c;
    dm->DataModuleCreate();
    return dm;
}

QString Argument(const TConexiune& c) { return QStringLiteral("%1/%2:%3").arg(c.gazda).arg(c.port).arg(c.cale); }

// A second workstation: merovat_lucru_intrerupt on the server database, mod
// being its work and argumente what follows its program folder.
QProcess* Lucru(const TConexiune& c, const QString& mod, const QStringList& argumente = {})
{
    // The caller owns the returned process until Termina takes it. The credentials travel in
    // ISC_USER and ISC_PASSWORD, the same variables ScoateArgumentBaza reads.
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), c.utilizator);
    env.insert(QStringLiteral("ISC_PASSWORD"), c.parola);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(MEROVAT_LUCRU_INTRERUPT),
             QStringList{QStringLiteral("--baza"), Argument(c), mod, QDir::tempPath()} + argumente);
    return p;
}

// Takes ownership and deletes the process on return. It allows up to 120 seconds, expects exit
// code 0 (printing standard error otherwise) and gives standard output split into lines, with
// empty lines dropped.
QStringList Termina(QProcess* p)
{
    std::unique_ptr<QProcess> proces(p);
    EXPECT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    return QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int AdaugaElev(TDm& dm, const QString& nume)
{
    TMesajeTest mesaje;
    TAdaugaElev dialog(dm);
    dialog.ElevNou();
    CompletareDialog::Scrie(dialog, "C_NUME", nume);
    // The CNP is derived from the name's length, so "POPESCU ION" (11 characters) gets
    // ElevNumerotat::Cnp(11).
    CompletareDialog::Scrie(dialog, "C_CNP", ElevNumerotat::Cnp(nume.size()));
    dialog.Ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << mesaje.aratate.join(QLatin1Char('|')).toStdString();
    // The newest ID_ELEVI is taken as the added graduate's id, which holds only while no other
    // workstation inserts at the same moment.
    return BazaTest::Intreg(dm, QStringLiteral("select max(ID_ELEVI) as R from ELEVI"));
}

// The other workstation opens the graduate, types a name and presses Ok: whether it was saved.
bool SalveazaNume(TDm& dm, int id, const QString& nume)
{
    TAdaugaElev dialog(dm);
    dialog.IncarcaElev(id);
    CompletareDialog::Scrie(dialog, "C_NUME", nume);
    dialog.Ok();
    // False when Ok did not accept, for example when a conflict message kept the window open.
    return dialog.result() == QDialog::Accepted;
}

QString NumeElev(TDm& dm, int id)
{
    return BazaTest::Text(dm, QStringLiteral("select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = 'C_NUME' and "
                                             "ID_ELEVI = %1").arg(id));
}

}

TEST(Server, PornireaIntreagaPeServer)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("pornire"));
    {
        auto dm = Pornit(c);
        // Counts a complete first start leaves: schema version 5, 79 diploma profiles and four FK_
        // constraints.
        EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select VERSIUNE as R from CONFID_DB")), 5);
        EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select count(*) as R from PROFIL_DIPLOMA")), 79);
        EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select count(*) as R from RDB$RELATION_CONSTRAINTS where "
                                                       "RDB$CONSTRAINT_NAME starting with 'FK_'")), 4);
        const int id = AdaugaElev(*dm, QStringLiteral("POPESCU ION"));
        EXPECT_EQ(dm->GetValoare(QStringLiteral("Merovat"), QStringLiteral("FATA"), QStringLiteral("C_NUME"), id),
                  QStringLiteral("POPESCU ION"));
    }
    // A second start finds everything in place and the graduate kept.
    auto dm = Pornit(c);
    ASSERT_EQ(LiniiElevi(*dm).size(), 1u);
    EXPECT_TRUE(LiniiElevi(*dm).front().Text.startsWith(QLatin1String("POPESCU ION"))) << LiniiElevi(*dm).front().Text.toStdString();
}

TEST(Server, ConexiuniGresiteSpunCauzaInRomana)
{
    const TConexiune buna = server->BazaNoua(QStringLiteral("cauze"));
    // A copy of the server's security database is a valid Firebird database that this program did
    // not create, which gives the "not a database of this program" case.
    QFile::copy(server->CaleSecuritate(), server->CaleBaza(QStringLiteral("altul")));
    QFile::setPermissions(server->CaleBaza(QStringLiteral("altul")), QFile::ReadOwner | QFile::WriteOwner);
    TConexiune parolaGresita = buna;
    parolaGresita.parola = QStringLiteral("gresita");
    TConexiune faraParola = buna;
    faraParola.parola.clear();
    TConexiune utilizatorNecunoscut = buna;
    utilizatorNecunoscut.utilizator = QStringLiteral("NIMENI");
    TConexiune faraServer = buna;
    // One above the test server's port is assumed to have no server listening, so the connection
    // is refused.
    faraServer.port = server->Port() + 1;
    TConexiune gazdaNecunoscuta = buna;
    // The reserved .invalid domain never resolves, so this host gets the same "nu raspunde"
    // message as a closed port.
    gazdaNecunoscuta.gazda = QStringLiteral("nu-exista.invalid");
    TConexiune bazaLipsa = buna;
    bazaLipsa.cale = server->CaleBaza(QStringLiteral("lipsa"));
    const TConexiune altaBaza = server->Conexiune(QStringLiteral("altul"));
    const struct {
        const char* caz;
        TConexiune conexiune;
        const char* mesaj;
    } cazuri[] = {
        {"parola gresita", parolaGresita, "nu a primit utilizatorul \"SYSDBA\" cu parola data"},
        {"fara parola", faraParola, "nu a primit utilizatorul \"SYSDBA\" fara parola. Scrieti parola in"},
        {"utilizator necunoscut", utilizatorNecunoscut, "nu a primit utilizatorul \"NIMENI\""},
        {"niciun server pe port", faraServer, "nu raspunde"},
        {"gazda necunoscuta", gazdaNecunoscuta, "nu raspunde"},
        {"baza lipsa", bazaLipsa, "pe server nu exista baza de date"},
        {"baza altui program", altaBaza, "nu este o baza de date a acestui program"},
    };
    for (const auto& caz : cazuri) {
        TDm dm;
        dm.Conexiune = caz.conexiune;
        try {
            dm.DataModuleCreate();
            ADD_FAILURE() << caz.caz << ": s-a deschis";
        } catch (const EMerovat& e) {
            EXPECT_TRUE(e.Mesaj().contains(QLatin1String(caz.mesaj))) << caz.caz << ": " << e.Mesaj().toStdString();
            // A failed start must leave no half-open connection behind.
            EXPECT_FALSE(dm.Db.Connected()) << caz.caz;
        }
    }
    // The good connection still opens after all the failures, so none of them damaged the
    // database.
    EXPECT_EQ(BazaTest::Intreg(*Pornit(buna), QStringLiteral("select VERSIUNE as R from CONFID_DB")), 5);
}

TEST(Server, ArgumentulBazaSiParolaSalvata)
{
    // ScoateArgumentBaza takes the user and password from these variables, not from the argument.
    qputenv("ISC_USER", "SYSDBA");
    qputenv("ISC_PASSWORD", "p");
    const struct {
        const char* text;
        const char* gazda;
        int port;
        const char* cale;
    } bune[] = {
        {"secretariat:merovat", "secretariat", 3050, "merovat"},
        {"192.168.1.10/3051:/var/lib/firebird/3.0/data/m.fdb", "192.168.1.10", 3051, "/var/lib/firebird/3.0/data/m.fdb"},
    };
    for (const auto& b : bune) {
        QByteArray text(b.text);
        char* argv[] = {const_cast<char*>("merovat"), const_cast<char*>("--baza"), text.data(),
                        const_cast<char*>("--pdf"), nullptr};
        int argc = 4;
        const std::optional<TConexiune> c = ScoateArgumentBaza(argc, argv);
        ASSERT_TRUE(c) << b.text;
        EXPECT_EQ(c->gazda, QLatin1String(b.gazda));
        EXPECT_EQ(c->port, b.port);
        EXPECT_EQ(c->cale, QLatin1String(b.cale));
        EXPECT_EQ(c->utilizator, QStringLiteral("SYSDBA"));
        EXPECT_EQ(c->parola, QStringLiteral("p"));
        // --baza and its value are taken out of argv: argc drops from 4 to 2, "--pdf" moves up to
        // index 1, and the terminating null follows it.
        EXPECT_EQ(argc, 2);
        EXPECT_STREQ(argv[1], "--pdf");
        EXPECT_EQ(argv[2], nullptr);
    }
    // Refused forms: no colon, empty host, empty path, a port that is not a number, and port 0.
    for (const char* rau : {"fara-doua-puncte", ":cale", "server:", "server/portgresit:cale", "server/0:cale"}) {
        QByteArray text(rau);
        char* argv[] = {const_cast<char*>("merovat"), const_cast<char*>("--baza"), text.data(), nullptr};
        int argc = 3;
        EXPECT_THROW(ScoateArgumentBaza(argc, argv), EMerovat) << rau;
    }
    // The variables are removed so later tests in this process do not inherit them.
    qunsetenv("ISC_USER");
    qunsetenv("ISC_PASSWORD");

    // The stored choice: everything in the settings but the password, kept in a file only the user may read.
    TConexiune c = server->Conexiune(QStringLiteral("oricare"));
    ConexiuneSalvata::Salveaza(c);
    EXPECT_EQ(ConexiuneSalvata::Citeste(), c);
    QFile setari(SetariUtilizator().fileName());
    ASSERT_TRUE(setari.open(QIODevice::ReadOnly));
    // Neither the test server's password nor any text containing it may appear in the settings
    // file.
    EXPECT_FALSE(setari.readAll().contains(TServerFirebird::Parola));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(ConexiuneSalvata::FisierParola()).constData(), &st), 0);
    // The password file must have exactly mode 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Server, DouaPornirisimultanePeOBazaNoua)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("simultan"));
    // Both workstations make the first start of the same empty database at once; each must still
    // print "pornit" and exit with 0.
    QProcess* a = Lucru(c, QStringLiteral("porneste"));
    QProcess* b = Lucru(c, QStringLiteral("porneste"));
    EXPECT_EQ(Termina(a), QStringList{QStringLiteral("pornit")});
    EXPECT_EQ(Termina(b), QStringList{QStringLiteral("pornit")});
    auto dm = Pornit(c);
    EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select VERSIUNE as R from CONFID_DB")), 5);
    EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select count(*) as R from PROFIL_DIPLOMA")), 79);
    // Equal total and distinct counts mean the race inserted no data type twice. The other two
    // counts check that no column or generator was added twice.
    EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select count(*) as R from TIPURI_DE_DATE")),
              BazaTest::Intreg(*dm, QStringLiteral("select count(distinct TIP_DE_DATE) as R from TIPURI_DE_DATE")));
    EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select count(*) as R from RDB$RELATION_FIELDS where "
                                                   "RDB$RELATION_NAME = 'DATE' and RDB$FIELD_NAME starting with 'ID'")), 4);
    EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select count(*) as R from RDB$GENERATORS where RDB$GENERATOR_NAME "
                                                   "starting with 'G_ID_'")), 2);
}

TEST(Server, DouaCalculatoareSalveazaEleviDiferiti)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("diferiti"));
    // The result is thrown away at once. This start only builds the schema, so the workers do not
    // race to create it.
    Pornit(c);
    // The start numbers 1 and 101 with 20 saves each give the disjoint name ranges 1–20 and
    // 101–120.
    QProcess* a = Lucru(c, QStringLiteral("salvari"), {QStringLiteral("1"), QStringLiteral("20")});
    QProcess* b = Lucru(c, QStringLiteral("salvari"), {QStringLiteral("101"), QStringLiteral("20")});
    EXPECT_EQ(Termina(a).size(), 20);
    EXPECT_EQ(Termina(b).size(), 20);
    auto dm = Pornit(c);
    QStringList nume;
    for (const TLinieElev& e : LiniiElevi(*dm))
        nume << e.Text.section(QStringLiteral(" / "), 0, 0);
    nume.sort();
    QStringList asteptate;
    for (int i : {1, 101})
        for (int k = 0; k < 20; ++k)
            asteptate << ElevNumerotat::Nume(i + k);
    asteptate.sort();
    EXPECT_EQ(nume, asteptate);
}

TEST(Server, UnCalculatorImportaInTimpCeAltulSalveaza)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("import"));
    Pornit(c);
    QProcess* import = Lucru(c, QStringLiteral("import"), {QStringLiteral("150")});
    QProcess* salvari = Lucru(c, QStringLiteral("salvari"), {QStringLiteral("1"), QStringLiteral("20")});
    const QStringList importate = Termina(import);
    ASSERT_EQ(importate.size(), 150);
    EXPECT_EQ(importate.last(), QStringLiteral("150"));
    EXPECT_EQ(Termina(salvari).size(), 20);
    auto dm = Pornit(c);
    // 150 imported and 20 saved graduates give 170. The distinct CNP count shows that none of them
    // took another's CNP.
    EXPECT_EQ(LiniiElevi(*dm).size(), 170u);
    EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select count(distinct VALOARE_TEXT) as R from \"DATE\" where "
                                                   "COD_CAMP = 'C_CNP'")), 170);
}

TEST(Server, DouaCalculatoareSalveazaAcelasiElev)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("acelasi"));
    const int id = AdaugaElev(*Pornit(c), QStringLiteral("INITIAL"));
    QProcess* a = Lucru(c, QStringLiteral("modifica"), {QString::number(id), QStringLiteral("20"), QStringLiteral("A")});
    QProcess* b = Lucru(c, QStringLiteral("modifica"), {QString::number(id), QStringLiteral("20"), QStringLiteral("B")});
    const QStringList liniiA = Termina(a);
    const QStringList liniiB = Termina(b);
    ASSERT_EQ(liniiA.size(), 20);
    ASSERT_EQ(liniiB.size(), 20);
    QStringList salvate;
    // Each worker line is either "salvat X" for a committed save or "conflict …" for one it
    // refused; mid(7) keeps the saved name after "salvat ".
    for (const QString& linie : liniiA + liniiB) {
        ASSERT_TRUE(linie.startsWith(QLatin1String("salvat ")) || linie.startsWith(QLatin1String("conflict ")))
            << linie.toStdString();
        if (linie.startsWith(QLatin1String("salvat ")))
            salvate << linie.mid(7);
    }
    // The last saves of each process: the stored name is one that was committed.
    auto dm = Pornit(c);
    const QString final = NumeElev(*dm, id);
    // The final stored name must be one that some process reported as committed, never a mix of
    // both.
    EXPECT_TRUE(salvate.contains(final)) << final.toStdString();
    // At least one worker's last save, number 19 of 0–19, must have gone through.
    EXPECT_TRUE(liniiA.last() == QStringLiteral("salvat A19") || liniiB.last() == QStringLiteral("salvat B19"));
    // Concurrent saves must never leave two C_NUME rows for one graduate.
    EXPECT_EQ(BazaTest::Intreg(*dm, QStringLiteral("select count(*) as R from \"DATE\" where COD_CAMP = 'C_NUME' and "
                                                   "ID_ELEVI = %1").arg(id)), 1);
}

TEST(Server, ModificareaDePeAltCalculatorEsteSpusaSiFereastraRamane)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("conflict"));
    auto dmA = Pornit(c);
    auto dmB = Pornit(c);
    const int id = AdaugaElev(*dmA, QStringLiteral("INITIAL"));

    TMesajeTest mesaje;
    TAdaugaElev dialog(*dmA);
    dialog.IncarcaElev(id);
    CompletareDialog::Scrie(dialog, "C_NUME", QStringLiteral("SCRIS PE A"));
    // B saves between A's load and A's Ok, so A's Ok meets a graduate changed since A read it.
    ASSERT_TRUE(SalveazaNume(*dmB, id, QStringLiteral("SCRIS PE B")));
    // No: the window keeps what was typed; the next Ok writes over B's change.
    mesaje.raspunsuri = {false};
    CompletareDialog::ApasaOk(dialog);
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate.first().startsWith(QLatin1String("Elevul a fost modificat intre timp pe alt calculator")));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(static_cast<TEditorCampValoare*>(CompletareDialog::Editor(dialog, "C_NUME"))->TextControl(),
              QStringLiteral("SCRIS PE A"));
    // Answering No wrote nothing: the database still holds B's name while A's window keeps "SCRIS
    // PE A".
    EXPECT_EQ(NumeElev(*dmA, id), QStringLiteral("SCRIS PE B"));
    // A second Ok on the same window is accepted and overwrites B's change.
    CompletareDialog::ApasaOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(NumeElev(*dmB, id), QStringLiteral("SCRIS PE A"));

    // Yes: the window reads the graduate again.
    TAdaugaElev reincarcat(*dmA);
    reincarcat.IncarcaElev(id);
    CompletareDialog::Scrie(reincarcat, "C_NUME", QStringLiteral("A DOUA OARA"));
    ASSERT_TRUE(SalveazaNume(*dmB, id, QStringLiteral("B DIN NOU")));
    // The scripted answer True means Yes: the window reloads the graduate, showing B's new name
    // instead of what was typed, and stays open.
    mesaje.raspunsuri = {true};
    CompletareDialog::ApasaOk(reincarcat);
    EXPECT_NE(reincarcat.result(), QDialog::Accepted);
    EXPECT_EQ(static_cast<TEditorCampValoare*>(CompletareDialog::Editor(reincarcat, "C_NUME"))->TextControl(),
              QStringLiteral("B DIN NOU"));

    // A graduate deleted on B is reported on A, nothing written.
    TAdaugaElev sters(*dmA);
    sters.IncarcaElev(id);
    // The delete is done directly through B's connection while A's window is open.
    BazaTest::Executa(*dmB, QStringLiteral("delete from ELEVI where ID_ELEVI = %1").arg(id));
    mesaje.aratate.clear();
    CompletareDialog::ApasaOk(sters);
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate.first().startsWith(QLatin1String("Elevul a fost sters intre timp pe alt calculator")));
    // No DATE row may be written for the deleted graduate.
    EXPECT_EQ(BazaTest::Intreg(*dmA, QStringLiteral("select count(*) as R from \"DATE\" where ID_ELEVI = %1").arg(id)), 0);
}

TEST(Server, ServerulOpritSiPornitDinNou)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("oprit"));
    auto dm = Pornit(c);
    AdaugaElev(*dm, QStringLiteral("INAINTE"));
    {
        // The server stops while a new graduate is typed.
        TMesajeTest mesaje;
        TAdaugaElev dialog(*dm);
        dialog.ElevNou();
        CompletareDialog::Scrie(dialog, "C_NUME", QStringLiteral("IN TIMPUL OPRIRII"));
        CompletareDialog::Scrie(dialog, "C_CNP", ElevNumerotat::Cnp(7));
        // The server is stopped after the window was filled in, so the failure happens during Ok,
        // not while typing.
        server->Opreste();
        CompletareDialog::ApasaOk(dialog);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(mesaje.aratate.size(), 1);
        EXPECT_TRUE(mesaje.aratate.first().startsWith(QLatin1String("Legatura cu serverul bazei de date s-a pierdut")))
            << mesaje.aratate.first().toStdString();
    }
    // Once the server is back, pressing Ok in the connection dialog with its values unchanged
    // reconnects the same TDm without restarting it.
    server->Porneste();
    // As the message says: "Conexiune baza de date…", "Ok".
    TDialogConexiune conexiune(*dm);
    conexiune.Ok();
    ASSERT_EQ(conexiune.result(), QDialog::Accepted);
    // Only the graduate saved before the stop exists; the one attempted during the stop was not
    // written.
    ASSERT_EQ(LiniiElevi(*dm).size(), 1u);
    EXPECT_TRUE(LiniiElevi(*dm).front().Text.startsWith(QLatin1String("INAINTE")));
    AdaugaElev(*dm, QStringLiteral("DUPA"));
    EXPECT_EQ(LiniiElevi(*dm).size(), 2u);
}

TEST(Server, StergereaUnuiElevSalvatPeAltCalculatorEsteSpusa)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("sterge"));
    auto dmA = Pornit(c);
    auto dmB = Pornit(c);
    const int id = AdaugaElev(*dmA, QStringLiteral("TINUT"));
    TListaElevi lista(*dmA);
    lista.IncarcaElevi();
    lista.Lista->setCurrentItem(lista.Lista->topLevelItem(0));
    // B is in the middle of saving the graduate: its rows are held until B ends.
    dmB->Tr.StartTransaction();
    BazaTest::Executa(*dmB, QStringLiteral("update \"DATE\" set VALOARE_TEXT = 'B' where ID_ELEVI = %1").arg(id));
    TMesajeTest mesaje;
    mesaje.raspunsuri = {true};
    lista.Sterge();
    // Two messages are expected: the delete confirmation (answered Yes) and then the refusal.
    ASSERT_EQ(mesaje.aratate.size(), 2);
    EXPECT_TRUE(mesaje.aratate[1].startsWith(QLatin1String("Elevul nu a fost sters: chiar acum este salvat pe alt "
                                                           "calculator")));
    dmB->Tr.Commit();
    // The refused delete left the list and the ELEVI table unchanged.
    EXPECT_EQ(lista.Lista->topLevelItemCount(), 1);
    EXPECT_EQ(BazaTest::Intreg(*dmA, QStringLiteral("select count(*) as R from ELEVI")), 1);
    // Once B has finished, the delete goes through; F5 shows what the others did.
    mesaje.raspunsuri = {true};
    lista.Sterge();
    EXPECT_EQ(lista.Lista->topLevelItemCount(), 0);
    AdaugaElev(*dmB, QStringLiteral("ADAUGAT PE B"));
    // The list shows B's graduate only after Reimprospateaza reads the database again.
    lista.Reimprospateaza();
    EXPECT_EQ(lista.Lista->topLevelItemCount(), 1);
}

TEST(Server, CopiaDeSigurantaVineDePeServerSiEsteVerificataAici)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("copie"));
    auto dm = Pornit(c);
    AdaugaElev(*dm, QStringLiteral("IN COPIE"));
    QTemporaryDir dosar;
    const QString fisier = dosar.filePath(QStringLiteral("server.fbk"));
    QStringList linii;
    // The backup is made from the server. Each progress line is collected, and the result must
    // appear only under its final name, with no ".partial" file left.
    CopieSiguranta::Salveaza(c, fisier, [&](const QString& l) { linii << l; });
    ASSERT_TRUE(QFile::exists(fisier));
    EXPECT_FALSE(QFile::exists(fisier + QStringLiteral(".partial")));
    // Read back here through the embedded engine: the graduate is in it.
    const QString baza = dosar.filePath(QStringLiteral("refacuta.fdb"));
    // The backup is restored and checked locally with built indexes, then opened through a TDm
    // rooted in the temporary folder.
    CopieSiguranta::RestaureazaVerificat(fisier, baza, ServiciuGbak::Indecsi::Construiti, {});
    TDm local(dosar.path());
    local.Db.DatabaseName = baza;
    local.Db.Params << QStringLiteral("USER_NAME=sysdba");
    local.Db.Open();
    EXPECT_EQ(NumeElev(local, 1), QStringLiteral("IN COPIE"));

    // Wrong password: told, and no file left.
    TConexiune gresita = c;
    gresita.parola = QStringLiteral("gresita");
    const QString alt = dosar.filePath(QStringLiteral("alt.fbk"));
    // A wrong password throws, and neither the backup file nor its .partial file may be left
    // behind.
    EXPECT_THROW(CopieSiguranta::Salveaza(gresita, alt, {}), EMerovat);
    EXPECT_FALSE(QFile::exists(alt));
    EXPECT_FALSE(QFile::exists(alt + QStringLiteral(".partial")));
}

TEST(Server, VerbulPdfFolosesteBazaDePeServer)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("pdf"));
    AdaugaElev(*Pornit(c), QStringLiteral("POPESCU ION"));
    QTemporaryDir dosar;
    const auto ruleaza = [&](const QString& baza, const QString& parola, const QString& pdf) {
        // The program runs without a screen. Its settings go to the temporary folder, so the
        // user's stored connection is not touched, and the credentials come from ISC_USER and
        // ISC_PASSWORD.
        QProcessEnvironment mediu = MediuFaraEcran();
        mediu.insert(QStringLiteral("XDG_CONFIG_HOME"), dosar.path());
        mediu.insert(QStringLiteral("ISC_USER"), c.utilizator);
        mediu.insert(QStringLiteral("ISC_PASSWORD"), parola);
        return RuleazaFaraEcran(QStringLiteral(MEROVAT_PROGRAM),
                                {QStringLiteral("--baza"), baza, QStringLiteral("--pdf"), pdf, QStringLiteral("--toti")},
                                mediu, 120000);
    };
    const QString pdf = dosar.filePath(QStringLiteral("clasa.pdf"));
    const TIesireProgram bun = ruleaza(Argument(c), c.parola, pdf);
    EXPECT_EQ(bun.cod, 0) << bun.erori.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));

    const struct {
        const char* caz;
        QString baza, parola;
        const char* mesaj;
    } greseli[] = {
        {"fara cale", QStringLiteral("127.0.0.1"), c.parola, "nu numeste o baza de date de pe un server"},
        {"parola gresita", Argument(c), QStringLiteral("gresita"), "nu a primit utilizatorul"},
    };
    for (const auto& g : greseli) {
        const QString alt = dosar.filePath(QStringLiteral("alt.pdf"));
        const TIesireProgram iesire = ruleaza(g.baza, g.parola, alt);
        // Exit code 2 marks a refused database, and no PDF may be created.
        EXPECT_EQ(iesire.cod, 2) << g.caz;
        EXPECT_TRUE(iesire.erori.contains(QLatin1String(g.mesaj))) << g.caz << ": " << iesire.erori.toStdString();
        EXPECT_FALSE(QFile::exists(alt)) << g.caz;
    }
}

TEST(Server, DialogulConexiuneTesteazaSiTreceFaraRepornire)
{
    const TConexiune c = server->BazaNoua(QStringLiteral("dialog"));
    AdaugaElev(*Pornit(c), QStringLiteral("PE SERVER"));
    // The dialog starts from a local database, so a rejected server choice must leave it in use.
    TDosarTest local;
    auto dm = local.Pornit();
    const TConexiune stocata = ConexiuneSalvata::Citeste();
    TMesajeTest mesaje;
    const auto completeaza = [&](TDialogConexiune& d, const TConexiune& x) {
        d.PeServer->setChecked(true);
        d.Server->setText(x.gazda);
        d.Port->setValue(x.port);
        d.Cale->setText(x.cale);
        d.Utilizator->setText(x.utilizator);
        d.Parola->setText(x.parola);
    };
    TConexiune gresita = c;
    gresita.parola = QStringLiteral("gresita");
    {
        // A wrong password: "Testeaza" says so, "Ok" keeps the database in use and the stored choice.
        TDialogConexiune dialog(*dm);
        EXPECT_TRUE(dialog.PeAcestCalculator->isChecked());
        completeaza(dialog, gresita);
        // The refusal becomes the single message counted next, instead of leaving the block as an
        // exception.
        Mesaje::Protejat([&] { dialog.Testeaza(); });
        ASSERT_EQ(mesaje.aratate.size(), 1);
        EXPECT_TRUE(mesaje.aratate.first().contains(QLatin1String("nu a primit utilizatorul"))) << mesaje.aratate.first().toStdString();
        Mesaje::Protejat([&] { dialog.Ok(); });
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dm->Conexiune.server);
        EXPECT_TRUE(dm->Db.Connected());
        // The failed Ok keeps the local connection open and leaves the stored choice unchanged.
        EXPECT_EQ(ConexiuneSalvata::Citeste(), stocata);
        EXPECT_TRUE(LiniiElevi(*dm).empty());
    }
    {
        TDialogConexiune dialog(*dm);
        completeaza(dialog, c);
        mesaje.aratate.clear();
        dialog.Testeaza();
        ASSERT_EQ(mesaje.aratate.size(), 1);
        EXPECT_TRUE(mesaje.aratate.first().startsWith(QLatin1String("Conexiunea merge")));
        dialog.Ok();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The accepted Ok switches the running TDm to the server, shows its graduate and stores
        // the choice.
        EXPECT_EQ(dm->Conexiune, c);
        ASSERT_EQ(LiniiElevi(*dm).size(), 1u);
        EXPECT_EQ(ConexiuneSalvata::Citeste(), c);
    }
    {
        // Back to this computer's database.
        TDialogConexiune dialog(*dm);
        // The dialog opens on the connection in use, which here is the server.
        EXPECT_TRUE(dialog.PeServer->isChecked());
        dialog.PeAcestCalculator->setChecked(true);
        dialog.Ok();
        EXPECT_FALSE(dm->Conexiune.server);
        EXPECT_TRUE(LiniiElevi(*dm).empty());
        EXPECT_FALSE(ConexiuneSalvata::Citeste().server);
    }
}
