// The program asked to stop by the system (a shutdown, a closed session) ends
// as at a normal exit and leaves its database detached, free for the next start,
// also while a start-up window is shown.
#include "support/BazaTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

bool TineBaza(qint64 pid, const QString& baza)
{
    const QDir fd(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& f : fd.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (f.symLinkTarget() == baza)
            return true;
    }
    return false;
}

// The program, copied into the test's program folder, started offscreen in the given language.
void Porneste(QProcess& proces, const TDosarTest& dosar, const QString& limba)
{
    const QString program = dosar.Cale() + QStringLiteral("merovat");
    QFile::copy(QStringLiteral(MEROVAT_PROGRAM), program);
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    mediu.insert(QStringLiteral("LC_ALL"), limba);
    proces.setProcessEnvironment(mediu);
    proces.start(program, {});
}

// Sends the signal and waits for the program to end; false when it went on.
bool Opreste(QProcess& proces, int semnal)
{
    ::kill(static_cast<pid_t>(proces.processId()), semnal);
    const bool oprit = proces.waitForFinished(30000);
    if (!oprit)
        proces.kill();
    return oprit;
}

}

TEST(OprireLaSemnal, EachStopSignalEndsTheProgramAndFreesTheDatabase)
{
    for (int semnal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(semnal);
        TDosarTest dosar;
        dosar.Pornit();  // the working database exists; the program only opens it
        const QString baza = QFileInfo(dosar.CaleBaza()).canonicalFilePath();

        QProcess proces;
        Porneste(proces, dosar, QStringLiteral("C.UTF-8"));
        ASSERT_TRUE(proces.waitForStarted(10000));
        const QDeadlineTimer limita(60000);
        while (!TineBaza(proces.processId(), baza) && !limita.hasExpired() && proces.state() == QProcess::Running)
            QThread::msleep(50);
        ASSERT_TRUE(TineBaza(proces.processId(), baza)) << proces.readAllStandardError().constData();

        ASSERT_TRUE(Opreste(proces, semnal)) << "the program went on running";
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proces.exitCode(), 0);
        EXPECT_NO_THROW(dosar.Pornit());
    }
}

// A stop while a start-up window waits closes it and ends the start-up there:
// the code-page warning and the splash come before the database, so none is
// made; the error box of a failed start is left without going on.
TEST(OprireLaSemnal, AStopDuringEachStartUpWindowEndsTheProgram)
{
    struct TEtapa {
        const char* nume;
        const char* limba;  // "C" has no Romanian letters: the code-page warning is shown
        int semnal;
        bool cuEroare;      // the working database cannot be prepared: an error box follows the splash
    };
    const TEtapa etape[] = {
        {"code-page warning", "C", SIGTERM, false},
        {"splash", "C.UTF-8", SIGHUP, false},
        {"start-up error box", "C.UTF-8", SIGINT, true},
    };
    for (const TEtapa& etapa : etape) {
        SCOPED_TRACE(etapa.nume);
        TDosarTest dosar;
        if (etapa.cuEroare) {
            auto dm = dosar.Pornit();
            BazaTest::Executa(*dm, "insert into TABELE (NUME_TABEL, EXP_DENUMIRE) values ('NU ESTE UN NUME', '')");
        }
        const QString baza = dosar.CaleBaza();
        QProcess proces;
        Porneste(proces, dosar, QString::fromLatin1(etapa.limba));
        ASSERT_TRUE(proces.waitForStarted(10000));
        if (etapa.cuEroare) {
            // The failed start keeps the database attached while its box is shown.
            const QDeadlineTimer limita(60000);
            while (!TineBaza(proces.processId(), QFileInfo(baza).canonicalFilePath()) && !limita.hasExpired()
                   && proces.state() == QProcess::Running)
                QThread::msleep(50);
        }
        // Well inside the five seconds of the splash; the warning and the error box wait for ever.
        QThread::msleep(1500);
        ASSERT_EQ(proces.state(), QProcess::Running) << proces.readAllStandardError().constData();

        ASSERT_TRUE(Opreste(proces, etapa.semnal)) << "the program went on after the window";
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proces.exitCode(), 0);
        EXPECT_EQ(QFileInfo::exists(baza), etapa.cuEroare) << "the start-up went on to the database";
    }
}
