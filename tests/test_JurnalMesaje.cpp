/*
 * Tests of the message log, where every box shown through Mesaje also appends one line to a file.
 * The fixture points XDG_STATE_HOME at a temporary folder and sets the log path from
 * CaleImplicita; TearDown puts both back. The tests check the default path and the "date | kind |
 * window | text" line format. They check that an answer gets its own line and that a database
 * error carries its details. They check logging without a display implementation, rotation into a
 * single ".1" file, and that a path which cannot be written still lets the box be shown.
 */
#include "common/EMerovat.h"
#include "common/JurnalMesaje.h"
#include "common/Mesaje.h"
#include "support/BazaTest.h"
#include "support/MesajeTest.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads the log as UTF-8 and drops empty lines, including the one after the final newline. A
// missing or unreadable file gives an empty list, so line counts read 0.
QStringList Linii(const QString& cale)
{
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(fisier.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A log in a temporary state folder, as the program sets it up at start.
class JurnalMesajeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value is kept so that TearDown can restore the environment for later tests.
        stareVeche = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(stare.path()));
        // The environment must be set first, because CaleImplicita builds the path from
        // XDG_STATE_HOME.
        JurnalMesaje::SetCale(JurnalMesaje::CaleImplicita());
    }
    void TearDown() override
    {
        // The log path is set to an empty string before the environment is restored. The next
        // SetUp sets both again.
        JurnalMesaje::SetCale(QString());
        qputenv("XDG_STATE_HOME", stareVeche);
    }
    // Where CaleImplicita should place the log under the temporary state folder.
    QString Cale() const { return stare.path() + QStringLiteral("/merovat/merovat.log"); }

    QTemporaryDir stare;
    QByteArray stareVeche;
    // Records every box that is shown and supplies the answers for confirmations through
    // `raspunsuri`.
    TMesajeTest mesaje;
};

TEST_F(JurnalMesajeTest, TheLogLivesInTheStateFolderOrInLocalStateByDefault)
{
    EXPECT_EQ(JurnalMesaje::CaleImplicita(), Cale());
    // An empty or relative XDG_STATE_HOME is not used, and the default falls back to
    // ~/.local/state under the home folder.
    for (const char* stareNefolosibila : {"", "relativ/stare"}) {
        qputenv("XDG_STATE_HOME", stareNefolosibila);
        EXPECT_EQ(JurnalMesaje::CaleImplicita(), QDir::homePath() + "/.local/state/merovat/merovat.log")
            << stareNefolosibila;
    }
}

TEST_F(JurnalMesajeTest, EveryKindOfBoxWritesADatedLineWithItsText)
{
    // A single Yes answer, used by Confirmare. It produces the "Da" line checked at the end.
    mesaje.raspunsuri = {true};
    struct TCaz {
        std::function<void()> arata;
        QString linie;  // after the date and time
    };
    const std::vector<TCaz> cazuri = {
        {[] { Mesaje::Informare("Au fost preluati 3 elevi."); }, " | Informare | - | Au fost preluati 3 elevi."},
        {[] { Mesaje::Avertizare("Nota este prea mare"); }, " | Avertizare | - | Nota este prea mare"},
        {[] { Mesaje::Eroare("Fisierul nu poate fi citit.\nVerificati-l."); },
         " | Eroare | - | Fisierul nu poate fi citit.\\nVerificati-l."},
        {[] { Mesaje::Confirmare("Stergeti elevul?"); }, " | Confirmare | - | Stergeti elevul?"},
    };
    for (const TCaz& caz : cazuri)
        caz.arata();
    const QStringList linii = Linii(Cale());
    // Five lines: one for each of the four boxes, plus the answer line that Confirmare adds after
    // its question.
    ASSERT_EQ(linii.size(), 5) << linii.join('\n').toStdString();
    // The timestamp is ISO 8601 to the second, with either a numeric offset or Z.
    const QRegularExpression data(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d([+-]\\d\\d:\\d\\d|Z)$"));
    for (int i = 0; i < 4; ++i) {
        // The date ends at the first " | ". The rest of the line is compared exactly, with "-"
        // standing in the window field because no window is open.
        const qsizetype capat = linii[i].indexOf(QLatin1String(" | "));
        EXPECT_TRUE(data.match(linii[i].left(capat)).hasMatch()) << linii[i].toStdString();
        EXPECT_EQ(linii[i].mid(capat), cazuri[i].linie);
    }
    EXPECT_TRUE(linii[4].endsWith(" | Raspuns | - | Da")) << linii[4].toStdString();
    EXPECT_EQ(mesaje.aratate.size(), 4);  // every box was still shown
    // The log must not be readable by the group or by others.
    EXPECT_EQ(QFile::permissions(Cale()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(JurnalMesajeTest, ALineNamesTheWindowTheBoxCameFrom)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Adauga elev"));
    // A zero-delay single shot runs once exec has started the dialog's event loop. The box
    // therefore appears while the dialog is the active window, and reject then ends exec.
    QTimer::singleShot(0, &dialog, [&dialog] {
        Mesaje::Avertizare("Codul numeric personal este eronat!");
        dialog.reject();
    });
    dialog.exec();
    const QStringList linii = Linii(Cale());
    ASSERT_EQ(linii.size(), 1);
    EXPECT_TRUE(linii[0].endsWith(" | Avertizare | Adauga elev | Codul numeric personal este eronat!"))
        << linii[0].toStdString();
}

TEST_F(JurnalMesajeTest, AnEngineErrorIsLoggedWithTheEnginesCodesAndText)
{
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    // A query on a missing table fails in Firebird. Protejat catches the error and shows one box,
    // and the log line adds the engine's codes and text after "Detalii:".
    EXPECT_FALSE(Mesaje::Protejat([&] { BazaTest::Executa(*dm, "select * from NU_EXISTA"); }));
    ASSERT_EQ(mesaje.aratate.size(), 1);
    const QStringList linii = Linii(Cale());
    ASSERT_EQ(linii.size(), 1);
    EXPECT_TRUE(linii[0].contains(QRegularExpression(" \\| Detalii: Firebird, coduri 3355\\d+(, \\d+)*: .*NU_EXISTA")))
        << linii[0].toStdString();
}

TEST_F(JurnalMesajeTest, WithoutAWindowToShowItTheMessageIsStillLogged)
{
    // With no implementation, nothing is shown: Confirmare answers No, yet all three lines (error,
    // question, answer) still reach the log.
    Mesaje::SetImplementare(nullptr);
    Mesaje::Eroare("Baza de date nu poate fi deschisa.");
    EXPECT_FALSE(Mesaje::Confirmare("Continuati?"));  // answered No
    const QStringList linii = Linii(Cale());
    ASSERT_EQ(linii.size(), 3);
    EXPECT_TRUE(linii[0].endsWith(" | Eroare | - | Baza de date nu poate fi deschisa."));
    EXPECT_TRUE(linii[2].endsWith(" | Raspuns | - | Nu"));
}

TEST_F(JurnalMesajeTest, TheLogStaysUnderOneMegabyteKeepingOneOlderFile)
{
    // Each message carries 1000 characters plus a five-digit number, so 1100 of them add up to
    // more than one megabyte. The log must roll over into the ".1" file.
    const QString rand = QString(1000, QLatin1Char('x'));
    const auto scrie = [&](int de, int pana) {
        for (int i = de; i < pana; ++i)
            Mesaje::Informare(QStringLiteral("%1 ").arg(i, 5, 10, QLatin1Char('0')) + rand);
    };
    scrie(0, 1100);
    const QString vechi = Cale() + ".1";
    EXPECT_LE(QFileInfo(Cale()).size(), JurnalMesaje::MarimeMaxima);
    EXPECT_LE(QFileInfo(vechi).size(), JurnalMesaje::MarimeMaxima);
    // After the first batch, the older file starts with message 0 and the two files together hold
    // all 1100 lines.
    EXPECT_TRUE(Linii(vechi).constFirst().contains(" 00000 "));
    EXPECT_TRUE(Linii(Cale()).constLast().contains(" 01099 "));
    EXPECT_EQ(Linii(vechi).size() + Linii(Cale()).size(), 1100);

    // A second batch forces another rollover, which drops the oldest lines. The folder still holds
    // just the two files.
    scrie(1100, 2200);
    EXPECT_LE(QFileInfo(Cale()).size(), JurnalMesaje::MarimeMaxima);
    EXPECT_LE(QFileInfo(vechi).size(), JurnalMesaje::MarimeMaxima);
    EXPECT_FALSE(Linii(vechi).constFirst().contains(" 00000 "));
    EXPECT_TRUE(Linii(Cale()).constLast().contains(" 02199 "));
    EXPECT_EQ(QDir(stare.path() + "/merovat").entryList(QDir::Files),
              (QStringList{"merovat.log", "merovat.log.1"}));
}

TEST_F(JurnalMesajeTest, ALogThatCannotBeWrittenNeitherStopsNorLosesTheBox)
{
    // A plain file is created here and then used as a folder in the log path, so the log's
    // directory can never be created.
    QFile fisier(stare.path() + "/fisier");
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.close();
    // A state folder under a file: no account can create it.
    JurnalMesaje::SetCale(stare.path() + "/fisier/merovat/merovat.log");
    Mesaje::Eroare("Elevul nu a fost salvat.");
    mesaje.raspunsuri = {true};
    EXPECT_TRUE(Mesaje::Confirmare("Continuati?"));
    // Both boxes were still shown, and the confirmation still returned its answer.
    EXPECT_EQ(mesaje.aratate, (QStringList{"Elevul nu a fost salvat.", "Continuati?"}));
}

}
