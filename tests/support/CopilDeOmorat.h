#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A child process that the test kills with SIGKILL keeps the embedded engine's
// lock files in a folder of its own. The engine's shared mutexes are not robust:
// a process killed while it holds one would leave it locked for every other
// process that has the same lock folder open (this test and the tests running
// beside it), which then wait for ever. The test never has the child's database
// open while the child runs, so nothing needs the two to share a lock table;
// once the child is gone, the next child initialises the folder afresh.
class TCopilDeOmorat {
public:
    TCopilDeOmorat()
    {
        QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
        mediu.insert(QStringLiteral("FIREBIRD_LOCK"), blocari_.path());
        proces.setProcessEnvironment(mediu);
    }
    QProcess proces;

private:
    QTemporaryDir blocari_;
};
