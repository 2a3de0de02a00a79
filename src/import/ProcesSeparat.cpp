/*
 * Runs a callable in a forked child that is limited in processor time and address space, and
 * collects the bytes it writes down a pipe. In the child, Copil sets the limits, restores default
 * signal handling, runs the work, writes the result and exits with a TIesireCopil code. The parent
 * reads with poll against a wall-clock deadline and a size cap, and kills the child when either
 * runs out. It then reaps the child and turns its exit status into the result or a read error
 * naming the file.
 */
#include "import/ProcesSeparat.h"

#include "import/CititorRegistru.h"

#include <QElapsedTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum TIesireCopil { Reusit = 0, ScriereEsuata = 1, Exceptie = 2 };

// The address space now in use, from /proc: the child's limit counts from it.
qint64 MemorieFolosita()
{
    FILE* statm = std::fopen("/proc/self/statm", "r");
    long pagini = 0;
    if (statm) {
        if (std::fscanf(statm, "%ld", &pagini) != 1)
            pagini = 0;
        std::fclose(statm);
    }
    // The first statm field is the total program size in pages: 50000 pages of 4096 bytes give
    // 204800000 bytes. When the file cannot be read this is 0, and the child's limit is then just
    // memorieInPlus.
    return qint64(pagini) * sysconf(_SC_PAGESIZE);
}

bool ScrieTot(int capat, const QByteArray& date)
{
    for (qsizetype scris = 0; scris < date.size();) {
        const ssize_t n = write(capat, date.constData() + scris, size_t(date.size() - scris));
        if (n < 0 && errno != EINTR)
            return false;
        // A write interrupted by a signal (EINTR) is retried, and n is counted only when positive.
        scris += n > 0 ? n : 0;
    }
    return true;
}

[[noreturn]] void Copil(int capat, const std::function<QByteArray()>& lucru, const TProcesSeparat::TLimite& limite, qint64 memorie)
{
    const rlimit procesor{rlim_t(limite.secundeProcesor), rlim_t(limite.secundeProcesor)};
    // The limit counts from the parent's size at fork time, because the child starts as a copy of
    // it.
    const rlimit spatiu{rlim_t(memorie + limite.memorieInPlus), rlim_t(memorie + limite.memorieInPlus)};
    setrlimit(RLIMIT_CPU, &procesor);
    setrlimit(RLIMIT_AS, &spatiu);
    // A crash here must end the child, whatever handlers the program has set.
    for (const int semnal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGXCPU, SIGPIPE})
        std::signal(semnal, SIG_DFL);
    // The code stays Exceptie when lucru throws, for example when an allocation fails against
    // RLIMIT_AS.
    int iesire = Exceptie;
    try {
        iesire = ScrieTot(capat, lucru()) ? Reusit : ScriereEsuata;
    } catch (...) {
    }
    // Leaves without running this program's exit handlers: they belong to the parent.
    _exit(iesire);
}

}

QByteArray TProcesSeparat::Ruleaza(const std::function<QByteArray()>& lucru, const TLimite& limite, const QString& cale)
{
    int capete[2];
    // O_CLOEXEC keeps both pipe ends out of any program started through exec.
    if (pipe2(capete, O_CLOEXEC) != 0)
        throw TCititorRegistru::EroareCitire(cale, QStringLiteral("citirea nu poate porni"));
    const qint64 memorie = MemorieFolosita();
    const pid_t copil = fork();
    // Copil never returns, so everything below runs only in the parent.
    if (copil == 0) {
        close(capete[0]);
        Copil(capete[1], lucru, limite, memorie);
    }
    // With its own write end closed, the parent's read returns 0 once the child has exited or
    // closed its end.
    close(capete[1]);
    if (copil < 0) {
        close(capete[0]);
        throw TCititorRegistru::EroareCitire(cale, QStringLiteral("citirea nu poate porni"));
    }

    QByteArray rezultat;
    QElapsedTimer ceas;
    ceas.start();
    bool oprit = false;
    for (;;) {
        // This is the wait left, in milliseconds. At zero or below poll is skipped and gata is 0,
        // so citit becomes -1 and the child is killed; a poll timeout ends the same way.
        const qint64 ramas = qint64(limite.secundeAsteptare) * 1000 - ceas.elapsed();
        pollfd asteptare{capete[0], POLLIN, 0};
        const int gata = ramas > 0 ? poll(&asteptare, 1, int(ramas)) : 0;
        if (gata < 0 && errno == EINTR)
            continue;
        char bucata[64 * 1024];
        const ssize_t citit = gata > 0 ? read(capete[0], bucata, sizeof bucata) : -1;
        // A read interrupted by a signal is retried. Other read errors fall through to the kill
        // below.
        if (citit < 0 && gata > 0 && errno == EINTR)
            continue;
        if (citit == 0)
            break;
        // A timeout, a read error and a result above rezultatMaxim all stop the child with
        // SIGKILL.
        if (citit < 0 || rezultat.size() + citit > limite.rezultatMaxim) {
            kill(copil, SIGKILL);
            oprit = true;
            break;
        }
        rezultat.append(bucata, citit);
    }
    close(capete[0]);
    int stare = 0;
    while (waitpid(copil, &stare, 0) < 0 && errno == EINTR) {
    }

    // Both the parent's own kill and the CPU limit (SIGXCPU) are reported as too much time or
    // memory.
    if (oprit || (WIFSIGNALED(stare) && WTERMSIG(stare) == SIGXCPU))
        throw TCititorRegistru::EroareCitire(cale, QStringLiteral("citirea fisierului cere prea mult timp sau prea multa memorie"));
    if (WIFEXITED(stare) && WEXITSTATUS(stare) == Reusit)
        return rezultat;
    if (WIFEXITED(stare) && WEXITSTATUS(stare) == Exceptie)
        throw TCititorRegistru::EroareCitire(cale, QStringLiteral("nu este destula memorie pentru citirea fisierului"));
    // Anything else lands here: a crash signal, ScriereEsuata or an unexpected exit code.
    throw TCititorRegistru::EroareCitire(cale, QStringLiteral("fisierul este deteriorat"));
}
