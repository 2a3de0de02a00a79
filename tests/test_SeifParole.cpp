/*
 * Checks where ConexiuneSalvata keeps a server password. With no secret service reachable, it goes
 * to a file only the user may read. When TSeifGnome has started a private D-Bus session with GNOME
 * Keyring's secret service, it goes into that store and into neither the file nor the settings.
 * The order matters: the first save runs before TSeifGnome exists, and the last runs after Opreste
 * has killed the keyring. Each step checks what ConexiuneSalvata::Citeste gives back.
 */
#include "common/SeifParole.h"
#include "common/SetariUtilizator.h"
#include "datastore/ConexiuneSalvata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A session bus of the test's own with GNOME Keyring's secret service on it,
// its login keyring made and unlocked in a folder of the test's own.
class TSeifGnome {
public:
    // The bus has to be up first: its address is read and put into this process's environment and
    // into the keyring's, so both SeifParole here and the keyring talk on the same private bus.
    TSeifGnome()
    {
        magistrala_.start(QStringLiteral("dbus-daemon"),
                          {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                           QStringLiteral("--address=unix:path=%1/bus").arg(dosar_.path())});
        // --print-address=1 makes dbus-daemon write its address on standard output, which the next
        // line reads.
        if (!magistrala_.waitForReadyRead(10000))
            throw std::runtime_error("dbus-daemon did not start");
        const QByteArray adresa = magistrala_.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", adresa);
        QDir(dosar_.path()).mkpath(QStringLiteral("run"));
        // The keyring's runtime folder is made owner-only (0700).
        QFile::setPermissions(dosar_.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
        mediu.insert(QStringLiteral("HOME"), dosar_.path());
        mediu.insert(QStringLiteral("XDG_DATA_HOME"), dosar_.path() + QStringLiteral("/date"));
        mediu.insert(QStringLiteral("XDG_RUNTIME_DIR"), dosar_.path() + QStringLiteral("/run"));
        mediu.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(adresa));
        seif_.setProcessEnvironment(mediu);
        seif_.start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!seif_.waitForStarted(10000))
            throw std::runtime_error("gnome-keyring-daemon did not start");
        // With --unlock the keyring reads the login keyring's password from standard input;
        // closing the channel ends that input so the keyring can go on.
        seif_.write("parola-inelului");
        seif_.closeWriteChannel();
        seif_.waitForBytesWritten(10000);
        QElapsedTimer ceas;
        ceas.start();
        // This polls for up to 15 seconds and does not throw on timeout; the ASSERT after
        // construction catches a store that never came up.
        while (!SeifParole::Disponibil() && ceas.elapsed() < 15000)
            QThread::msleep(50);
    }
    // The keyring is killed before the bus it is registered on, and the bus address is removed so
    // later code in this process no longer finds the dead bus.
    ~TSeifGnome()
    {
        Opreste();
        magistrala_.kill();
        magistrala_.waitForFinished();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void Opreste()
    {
        seif_.kill();
        seif_.waitForFinished();
    }
    QProcessEnvironment Mediu() const { return seif_.processEnvironment(); }

private:
    QTemporaryDir dosar_;
    QProcess magistrala_;
    QProcess seif_;
};

// True only if stat succeeds and the permission bits are exactly 0600. A missing file, or any
// group or other bit, gives false.
bool FisierulDoarAlUtilizatorului(const QString& cale)
{
    struct stat st {};
    return stat(QFile::encodeName(cale).constData(), &st) == 0 && (st.st_mode & 0777) == 0600;
}

}

TEST(SeifParole, ThePasswordGoesToTheDesktopsStoreWhenOneRunsAndToAFileOfTheUsersOwnOtherwise)
{
    TConexiune c;
    c.server = true;
    c.gazda = QStringLiteral("secretariat");
    c.cale = QStringLiteral("merovat");
    c.utilizator = QStringLiteral("SECRETAR");
    c.parola = QStringLiteral("întâi");
    // Precondition: the environment the test runs in has no reachable secret service, so the first
    // save must fall back to the file.
    ASSERT_FALSE(SeifParole::Disponibil());
    ConexiuneSalvata::Salveaza(c);
    EXPECT_EQ(ConexiuneSalvata::Citeste(), c);
    EXPECT_TRUE(FisierulDoarAlUtilizatorului(ConexiuneSalvata::FisierParola()));

    TSeifGnome seif;
    ASSERT_TRUE(SeifParole::Disponibil());
    c.parola = QStringLiteral("p@rola ăîșț");
    ConexiuneSalvata::Salveaza(c);
    EXPECT_EQ(ConexiuneSalvata::Citeste(), c);
    // After a save into the store, the fallback file is gone.
    EXPECT_FALSE(QFile::exists(ConexiuneSalvata::FisierParola()));  // no copy left outside the store
    QFile setari(SetariUtilizator().fileName());
    ASSERT_TRUE(setari.open(QIODevice::ReadOnly));
    EXPECT_FALSE(setari.readAll().contains("p@rola"));
    // The desktop's own tool finds it.
    QProcess unealta;
    unealta.setProcessEnvironment(seif.Mediu());
    // secret-tool looks the item up by the attribute "setari" equal to the settings file's path,
    // which is how the saved password is keyed.
    unealta.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("setari"), SetariUtilizator().fileName()});
    ASSERT_TRUE(unealta.waitForFinished(15000));
    EXPECT_EQ(QString::fromUtf8(unealta.readAllStandardOutput()), c.parola);

    // The store stopped: the password kept there is not at hand (the server will
    // refuse the empty one and say so); the next save goes to the file again.
    seif.Opreste();
    EXPECT_FALSE(SeifParole::Disponibil());
    // With the store gone and the file removed earlier, Citeste finds no password and gives an
    // empty one rather than failing.
    EXPECT_EQ(ConexiuneSalvata::Citeste().parola, QString());
    c.parola = QStringLiteral("a treia");
    ConexiuneSalvata::Salveaza(c);
    EXPECT_EQ(ConexiuneSalvata::Citeste(), c);
    EXPECT_TRUE(FisierulDoarAlUtilizatorului(ConexiuneSalvata::FisierParola()));
}
