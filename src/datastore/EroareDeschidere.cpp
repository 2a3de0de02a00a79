/*
 * Turns a failed attachment into a cause, and the cause into a Romanian message for the user.
 * CauzaDeschidere inspects the status vector's Firebird codes and the operating-system error
 * number in a fixed order, and the first match wins. MesajDeschidere and MesajDeschidereServer map
 * each cause to advice for a local file or a server database, and most messages end with the
 * engine's own text under "Detalii". For a damaged local file, the message points to the folder of
 * automatic copies.
 */
#include "datastore/EroareDeschidere.h"

#include "common/DreptAcces.h"
#include "datastore/Conexiune.h"
#include "datastore/CopiiAutomate.h"
#include "datastore/FbApi.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <iberror.h>

TCauzaDeschidere CauzaDeschidere(const Firebird::IStatus* status)
{
    using FbApi::AreCodul;
    const int sistem = FbApi::CodSistem(status);
    // Denied access, a denied operation or a read-only file system all count as lacking rights.
    const bool faraDrept = sistem == EACCES || sistem == EPERM || sistem == EROFS;
    // From here on the order decides: a status carrying codes of two causes takes the earlier one,
    // so network failures are classified before anything else.
    if (AreCodul(status, isc_network_error) || AreCodul(status, isc_net_connect_err)
        || AreCodul(status, isc_net_lookup_err) || AreCodul(status, isc_unavailable))
        return TCauzaDeschidere::ServerNeatins;
    if (AreCodul(status, isc_login))
        return TCauzaDeschidere::Autentificare;
    // Through the network the system's error number may not come along.
    if (AreCodul(status, isc_io_error) && AreCodul(status, isc_io_open_err) && (sistem == ENOENT || sistem == 0))
        return TCauzaDeschidere::Inexistenta;
    if (AreCodul(status, isc_already_opened))
        return TCauzaDeschidere::DeschisaDeAltProgram;
    // The engine falls back to reading only and then refuses a database not
    // marked read-only: no_priv for "read-write" access.
    if (AreCodul(status, isc_no_priv) || (AreCodul(status, isc_io_error) && faraDrept))
        return TCauzaDeschidere::Drepturi;
    if (AreCodul(status, isc_lock_dir_access) || (AreCodul(status, isc_sys_request) && faraDrept))
        return TCauzaDeschidere::DosarBlocari;
    if (AreCodul(status, isc_badodsver))
        return TCauzaDeschidere::AltaVersiune;
    if (AreCodul(status, isc_bad_db_format) || AreCodul(status, isc_db_corrupt) || AreCodul(status, isc_bad_checksum)
        || AreCodul(status, isc_page_type_err) || AreCodul(status, isc_bug_check))
        return TCauzaDeschidere::Deteriorata;
    // A read that met the end of the file (no system error): the file is cut short.
    if (AreCodul(status, isc_io_error) && (sistem == 0 || sistem == EIO) && !AreCodul(status, isc_io_open_err))
        return TCauzaDeschidere::Deteriorata;
    // Traced: io_error with io_open_err and ENOENT gives Inexistenta. The same with EACCES skips
    // that test and becomes Drepturi. io_error alone with no system error gives Deteriorata.
    // io_error with io_open_err and EIO matches nothing and ends here as Alta.
    return TCauzaDeschidere::Alta;
}

namespace {

QString DosarBlocari()
{
    // Empty when FIREBIRD_LOCK is not set in the environment.
    return QFile::decodeName(qgetenv("FIREBIRD_LOCK"));
}

}

QString MesajDeschidere(TCauzaDeschidere cauza, const QString& cale, const QString& detalii)
{
    const QString baza = QDir::toNativeSeparators(cale);
    // Appended to every message except the one for a database held by another program.
    const QString subsol = QStringLiteral("\n\nDetalii: ") + detalii;
    switch (cauza) {
    case TCauzaDeschidere::Drepturi: {
        // Names the exact obstacle on the file when PiedicaAcces finds one; otherwise it tells
        // which account needs read and write rights.
        const auto piedica = PiedicaAcces(cale, true);
        const QString cauzaExacta = piedica ? MesajPiedica(*piedica, true)
                                            : QStringLiteral("Contul \"%1\" nu o poate deschide pentru citire si "
                                                             "scriere. Cereti administratorului calculatorului sa "
                                                             "dea contului \"%1\" drept de citire si scriere pentru "
                                                             "fisierul \"%2\".")
                                                  .arg(ContulCurent(), baza);
        return QStringLiteral("Baza de date \"%1\" nu poate fi folosita: %2\nDatele din baza de date nu sunt "
                              "afectate; nu o refaceti dintr-o copie de siguranta.")
                   .arg(baza, cauzaExacta)
               + subsol;
    }
    case TCauzaDeschidere::DosarBlocari: {
        // The obstacle is sought on the lock folder, not on the database file. When none is found,
        // the %3 slot stays empty.
        const auto piedica = PiedicaAcces(DosarBlocari(), true);
        return QStringLiteral("Baza de date \"%1\" nu poate fi deschisa: motorul bazei de date nu poate folosi "
                              "dosarul sau de lucru \"%2\". %3\nDatele din baza de date nu sunt afectate.")
                   .arg(baza, QDir::toNativeSeparators(DosarBlocari()),
                        piedica ? MesajPiedica(*piedica, true) : QString())
               + subsol;
    }
    case TCauzaDeschidere::DeschisaDeAltProgram:
        return QStringLiteral("Baza de date \"%1\" este deschisa de alt program (probabil o alta copie a acestui "
                              "program). Inchideti celalalt program si porniti din nou.")
            .arg(baza);
    case TCauzaDeschidere::AltaVersiune:
        return QStringLiteral("Baza de date \"%1\" a fost facuta cu o alta versiune a motorului Firebird si nu "
                              "poate fi deschisa de acest program. Fisierul nu a fost modificat.")
                   .arg(baza)
               + subsol;
    case TCauzaDeschidere::Deteriorata:
        return QStringLiteral("Baza de date \"%1\" nu poate fi deschisa: fisierul este deteriorat, incomplet sau "
                              "nu este o baza de date. Fisierul nu a fost modificat. %2")
                   .arg(baza, CopiiAutomate::SfatRefacere(cale))
               + subsol;
    // Network, login and missing-file causes have no local wording and, like Alta, get the general
    // message below.
    case TCauzaDeschidere::ServerNeatins:
    case TCauzaDeschidere::Autentificare:
    case TCauzaDeschidere::Inexistenta:
    case TCauzaDeschidere::Alta:
        break;
    }
    return QStringLiteral("Baza de date \"%1\" nu poate fi deschisa. Fisierul nu a fost modificat.").arg(baza) + subsol;
}

QString MesajDeschidereServer(TCauzaDeschidere cauza, const TConexiune& c, const QString& detalii)
{
    // Host and port as stored: gazda "srv" and port 3050 give "srv:3050". This text is used only
    // for the unreachable-server case.
    const QString server = QStringLiteral("%1:%2").arg(c.gazda).arg(c.port);
    QString motiv;
    switch (cauza) {
    case TCauzaDeschidere::ServerNeatins:
        // Chained arg: %1 takes the host:port text, then %2 takes the bare port.
        motiv = QStringLiteral("serverul Firebird \"%1\" nu raspunde. Verificati numele sau adresa serverului si "
                               "portul, ca acel calculator este pornit si legat la retea, ca serviciul Firebird "
                               "ruleaza pe el si ca paravanul de protectie (firewall) lasa sa treaca portul %2.")
                    .arg(server)
                    .arg(c.port);
        break;
    case TCauzaDeschidere::Autentificare:
        // No password at all: most often one kept by the desktop's password store, which is not running now.
        motiv = c.parola.isEmpty()
            ? QStringLiteral("serverul nu a primit utilizatorul \"%1\" fara parola. Scrieti parola in \"Configurare\" > "
                             "\"Conexiune baza de date...\"; o parola pastrata de portofelul de parole al desktopului "
                             "nu poate fi citita cat timp acesta nu ruleaza.")
                  .arg(c.utilizator)
            : QStringLiteral("serverul nu a primit utilizatorul \"%1\" cu parola data. Verificati utilizatorul "
                             "si parola (literele mari si mici conteaza).")
                  .arg(c.utilizator);
        break;
    case TCauzaDeschidere::Inexistenta:
        motiv = QStringLiteral("pe server nu exista baza de date \"%1\". Verificati calea sau numele (alias) "
                               "bazei de date, asa cum l-a trecut administratorul in databases.conf pe server.")
                    .arg(c.cale);
        break;
    case TCauzaDeschidere::Drepturi:
        motiv = QStringLiteral("serverul nu are drept de citire si scriere pentru fisierul \"%1\". Cereti "
                               "administratorului serverului sa dea utilizatorului \"firebird\" drept de citire "
                               "si scriere pentru el.")
                    .arg(c.cale);
        break;
    // Both causes share one text that sends the user to the server's administrator.
    case TCauzaDeschidere::AltaVersiune:
    case TCauzaDeschidere::Deteriorata:
        motiv = QStringLiteral("fisierul de pe server este deteriorat, a fost facut de alta versiune a motorului "
                               "Firebird sau nu este o baza de date. Anuntati administratorul serverului.");
        break;
    case TCauzaDeschidere::DosarBlocari:
    case TCauzaDeschidere::DeschisaDeAltProgram:
    case TCauzaDeschidere::Alta:
        // Lock-folder, busy-file and other causes all come out as a plain refusal.
        motiv = QStringLiteral("serverul a refuzat conexiunea.");
        break;
    }
    // The opening sentence names the database through c.Descriere, and the details footer is
    // always added here.
    return QStringLiteral("Baza de date %1 nu poate fi deschisa: %2\nDatele de pe server nu sunt afectate.")
               .arg(c.Descriere(), motiv)
           + QStringLiteral("\n\nDetalii: ") + detalii;
}
