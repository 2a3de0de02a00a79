/*
 * Runs a private Firebird server for the tests. The constructor fills a temporary root folder with
 * copied configuration and message files, writes a firebird.conf bound to loopback on a port the
 * system picks, makes the security database by piping SQL into isql, and then starts the server.
 * Porneste forks the server binary with FIREBIRD and FIREBIRD_LOCK pointing at that folder and
 * polls the port until it answers. Opreste ends the child. pid_ is positive only while a child
 * runs, so repeated calls to either do nothing.
 */
#include "support/ServerFirebird.h"

#include "common/EMerovat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A port no one listens on now, chosen by the system.
int PortLiber()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lungime = sizeof adresa;
    // sin_port is still zero from the brace initialisation, so bind lets the kernel choose an
    // unused loopback port, and getsockname reads that port back.
    bind(s, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa);
    getsockname(s, reinterpret_cast<sockaddr*>(&adresa), &lungime);
    // The socket is closed so the port is released for the server to bind later.
    close(s);
    return ntohs(adresa.sin_port);
}

bool Asculta(int port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresa.sin_port = htons(static_cast<uint16_t>(port));
    // A successful connect means the server already accepts on the port; Porneste uses this as its
    // readiness probe.
    const bool da = ::connect(s, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0;
    close(s);
    return da;
}

void Scrie(const QString& cale, const QString& text)
{
    QFile f(cale);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
        throw EMerovat(QStringLiteral("Nu pot scrie %1").arg(cale));
}

void Copiaza(const QString& din, const QString& in)
{
    // QFile::copy does not overwrite an existing file, so the target is removed first; BazaNoua
    // relies on this to replace a database of the same name.
    QFile::remove(in);
    if (!QFile::copy(din, in))
        throw EMerovat(QStringLiteral("Nu pot copia %1 in %2").arg(din, in));
    // The copy gets owner read/write whatever mode the source had, so the server can write it.
    QFile::setPermissions(in, QFile::ReadOwner | QFile::WriteOwner);
}

}

TServerFirebird::TServerFirebird() : radacina_(dosar_.path())
{
    // Both isql and the server get FIREBIRD_LOCK set to this folder.
    QDir(radacina_).mkpath(QStringLiteral("lock"));
    for (const char* fisier : {"plugins.conf", "fbintl.conf"})
        Copiaza(QStringLiteral(MEROVAT_FIREBIRD_CONF "/") + QLatin1String(fisier), radacina_ + QLatin1Char('/') + QLatin1String(fisier));
    Copiaza(QStringLiteral(MEROVAT_FIREBIRD_MSG), radacina_ + QStringLiteral("/firebird.msg"));
    const QString securitate = CaleSecuritate();
    // The port must be known before firebird.conf is written, because the file embeds it.
    port_ = PortLiber();
    Scrie(radacina_ + QStringLiteral("/firebird.conf"),
          QStringLiteral("RemoteBindAddress = 127.0.0.1\nRemoteServicePort = %1\nSecurityDatabase = %2\n"
                         "ServerMode = Super\n")
              .arg(port_)
              .arg(securitate));
    // The alias security.db names the same file that SecurityDatabase names.
    Scrie(radacina_ + QStringLiteral("/databases.conf"), QStringLiteral("security.db = %1\n").arg(securitate));
    // A security database of its own, made through the embedded engine, with the SYSDBA password.
    QProcess isql;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    // These variables point isql at this folder's configuration and lock files rather than the
    // system's.
    mediu.insert(QStringLiteral("FIREBIRD"), radacina_);
    mediu.insert(QStringLiteral("FIREBIRD_LOCK"), radacina_ + QStringLiteral("/lock"));
    isql.setProcessEnvironment(mediu);
    isql.start(QStringLiteral(MEROVAT_ISQL), {QStringLiteral("-q")});
    isql.write(QStringLiteral("create database '%1' user SYSDBA;\ncreate user SYSDBA password '%2' using plugin Srp;\n"
                              "commit;\n")
                   .arg(securitate, QLatin1String(Parola))
                   .toUtf8());
    // Closing stdin ends isql's input, so it exits after the script.
    isql.closeWriteChannel();
    // A timeout after 30 s, or a non-zero exit, throws with isql's output.
    if (!isql.waitForFinished(30000) || isql.exitCode() != 0)
        throw EMerovat(QStringLiteral("isql-fb nu a facut baza de securitate: %1").arg(QString::fromUtf8(isql.readAll())));
    Porneste();
}

TServerFirebird::~TServerFirebird() { Opreste(); }

void TServerFirebird::Porneste()
{
    if (pid_ > 0)
        return;
    const QByteArray radacina = QFile::encodeName(radacina_);
    const QByteArray blocari = QFile::encodeName(radacina_ + QStringLiteral("/lock"));
    // The child sets the environment and execs; if execl returns, _exit(127) ends the child
    // without running the parent's cleanup.
    pid_ = fork();
    if (pid_ == 0) {
        setenv("FIREBIRD", radacina.constData(), 1);
        setenv("FIREBIRD_LOCK", blocari.constData(), 1);
        execl(MEROVAT_FIREBIRD_SERVER, MEROVAT_FIREBIRD_SERVER, static_cast<char*>(nullptr));
        _exit(127);
    }
    // There are up to 200 polls of 25 ms, about 5 s. A child that has already exited is reaped
    // with WNOHANG and reported with its raw wait status.
    for (int i = 0; i < 200; ++i) {
        if (Asculta(port_))
            return;
        int stare = 0;
        if (waitpid(pid_, &stare, WNOHANG) == pid_) {
            pid_ = -1;
            throw EMerovat(QStringLiteral("Serverul Firebird de test s-a oprit la pornire (%1).").arg(stare));
        }
        QThread::msleep(25);
    }
    throw EMerovat(QStringLiteral("Serverul Firebird de test nu asculta pe portul %1.").arg(port_));
}

void TServerFirebird::Opreste()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int stare = 0;
    // The server gets up to 80 × 25 ms = 2 s to exit after SIGTERM.
    for (int i = 0; i < 80 && waitpid(pid_, &stare, WNOHANG) == 0; ++i)
        QThread::msleep(25);
    // If it is still running, SIGKILL and a blocking waitpid reap it, so no zombie is left.
    if (waitpid(pid_, &stare, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &stare, 0);
    }
    pid_ = -1;
}

QString TServerFirebird::CaleSecuritate() const { return radacina_ + QStringLiteral("/security3.fdb"); }

QString TServerFirebird::CaleBaza(const QString& nume) const { return radacina_ + QLatin1Char('/') + nume + QStringLiteral(".fdb"); }

TConexiune TServerFirebird::BazaNoua(const QString& nume) const
{
    Copiaza(QStringLiteral(MEROVAT_BLANK_FDB), CaleBaza(nume));
    return Conexiune(nume);
}

TConexiune TServerFirebird::Conexiune(const QString& nume) const
{
    TConexiune c;
    // server = true, together with the loopback host and port_, describes a TCP connection to this
    // instance rather than an embedded open.
    c.server = true;
    c.gazda = QStringLiteral("127.0.0.1");
    c.port = port_;
    c.cale = CaleBaza(nume);
    c.utilizator = QLatin1String(Utilizator);
    c.parola = QLatin1String(Parola);
    return c;
}
