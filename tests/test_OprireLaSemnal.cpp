// The program asked to stop by the system (a shutdown, a closed session) ends
// as at a normal exit and leaves its database detached, free for the next start.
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

}

TEST(OprireLaSemnal, EachStopSignalEndsTheProgramAndFreesTheDatabase)
{
    for (int semnal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(semnal);
        TDosarTest dosar;
        dosar.Pornit();  // the working database exists; the program only opens it
        const QString program = dosar.Cale() + QStringLiteral("merovat");
        ASSERT_TRUE(QFile::copy(QStringLiteral(MEROVAT_PROGRAM), program));
        const QString baza = QFileInfo(dosar.CaleBaza()).canonicalFilePath();

        QProcess proces;
        QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
        mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        mediu.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        proces.setProcessEnvironment(mediu);
        proces.start(program, {});
        ASSERT_TRUE(proces.waitForStarted(10000));
        const QDeadlineTimer limita(60000);
        while (!TineBaza(proces.processId(), baza) && !limita.hasExpired() && proces.state() == QProcess::Running)
            QThread::msleep(50);
        ASSERT_TRUE(TineBaza(proces.processId(), baza)) << proces.readAllStandardError().constData();

        ::kill(static_cast<pid_t>(proces.processId()), semnal);
        const bool oprit = proces.waitForFinished(30000);
        if (!oprit)
            proces.kill();
        ASSERT_TRUE(oprit) << "the program went on running";
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proces.exitCode(), 0);
        EXPECT_NO_THROW(dosar.Pornit());
    }
}
