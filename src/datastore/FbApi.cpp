/*
 * Wraps the Firebird client's master and util interfaces and turns a failed call's status vector
 * into text: the engine's formatted message, its list of error codes, the errno it met, and a
 * Romanian message chosen by code. The readers below all walk the same status-vector layout, so
 * the code checks (AreCodul, EsteConflict, CodSistem) and the texts (MesajEroare, DetaliiEroare)
 * can all read one status without changing it.
 */
#include "datastore/FbApi.h"

#include <QDir>
#include <QStringList>
#include <iberror.h>
#include <unistd.h>

namespace FbApi {

Firebird::IMaster* Master()
{
    // Fetched once, on the first call, and then shared by every caller; Util() depends on it.
    static Firebird::IMaster* master = Firebird::fb_get_master_interface();
    return master;
}

Firebird::IUtil* Util()
{
    static Firebird::IUtil* util = Master()->getUtilInterface();
    return util;
}

void PregatesteDosarBlocari()
{
    // A FIREBIRD_LOCK already set in the environment is kept as it is.
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    // The user's numeric id in the folder name keeps each account's locks apart, e.g. uid 1000
    // gives <temp>/merovat-firebird-1000.
    const QString dosar = QDir::tempPath() + QStringLiteral("/merovat-firebird-%1").arg(getuid());
    QDir().mkpath(dosar);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(dosar));
}

QString TextEroare(const Firebird::IStatus* status)
{
    char text[2048] = {};
    // One byte less than the buffer is offered, so the zeroed last byte always ends the string.
    Util()->formatStatus(text, sizeof text - 1, const_cast<Firebird::IStatus*>(status));
    return QString::fromUtf8(text).trimmed();
}

namespace {

// The error codes of the status vector, in order.
QList<intptr_t> Coduri(const Firebird::IStatus* status)
{
    QList<intptr_t> coduri;
    const intptr_t* v = const_cast<Firebird::IStatus*>(status)->getErrors();
    // Each entry is a kind followed by its value; a counted string takes one more word (kind,
    // length, pointer), hence the step of 3 instead of 2.
    while (v && *v != isc_arg_end) {
        if (v[0] == isc_arg_gds)
            coduri << v[1];
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    return coduri;
}

// The first argument of kind tip in the status vector with the value cod (any value when cod is 0).
const intptr_t* Argument(const Firebird::IStatus* status, intptr_t tip, intptr_t cod)
{
    const intptr_t* v = const_cast<Firebird::IStatus*>(status)->getErrors();
    while (v && *v != isc_arg_end) {
        // With cod 0 the first entry of that kind matches, whatever its value.
        if (v[0] == tip && (cod == 0 || v[1] == cod))
            return v;
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    return nullptr;
}

}

QString DetaliiEroare(const Firebird::IStatus* status)
{
    QStringList coduri;
    for (intptr_t cod : Coduri(status))
        coduri << QString::number(cod);
    return QStringLiteral("Firebird, coduri %1: %2").arg(coduri.join(QLatin1String(", ")), TextEroare(status));
}

bool AreCodul(const Firebird::IStatus* status, intptr_t cod) { return Argument(status, isc_arg_gds, cod) != nullptr; }

int CodSistem(const Firebird::IStatus* status)
{
    const intptr_t* v = Argument(status, isc_arg_unix, 0);
    return v ? static_cast<int>(v[1]) : 0;
}

bool EsteConflict(const Firebird::IStatus* status)
{
    return AreCodul(status, isc_update_conflict) || AreCodul(status, isc_deadlock) || AreCodul(status, isc_lock_conflict)
           || AreCodul(status, isc_lock_timeout);
}

QString MesajEroare(const Firebird::IStatus* status)
{
    const QString text = TextEroare(status);
    // Conflict is tested first, so a status carrying both a lock code and a network code gets the
    // conflict message.
    if (EsteConflict(status))
        return QStringLiteral("Datele au fost modificate sau sunt folosite chiar acum pe alt calculator, asa ca "
                              "modificarea nu a fost salvata. Reincercati dupa ce le cititi din nou.\n\n")
               + text;
    if (AreCodul(status, isc_network_error) || AreCodul(status, isc_net_read_err) || AreCodul(status, isc_net_write_err)
        || AreCodul(status, isc_conn_lost) || AreCodul(status, isc_att_shutdown) || AreCodul(status, isc_shutdown))
        return QStringLiteral("Legatura cu serverul bazei de date s-a pierdut (serverul a fost oprit sau reteaua "
                              "nu merge), asa ca ultima modificare nu a fost salvata; ce era salvat inainte este "
                              "pastrat pe server. Dupa ce serverul merge din nou, alegeti \"Configurare\" > "
                              "\"Conexiune baza de date…\" si apasati \"Ok\" (sau porniti din nou programul).\n\n")
               + text;
    if (AreCodul(status, isc_io_write_err))
        return QStringLiteral("Baza de date nu a putut fi scrisa pe disc: discul este plin sau nu permite scrierea. "
                              "Modificarea nu a fost salvata; eliberati spatiu pe disc si incercati din nou.\n\n")
               + text;
    return text;
}

}
