#include "datastore/FbApi.h"

#include <QDir>
#include <iberror.h>
#include <unistd.h>

namespace FbApi {

Firebird::IMaster* Master()
{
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
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString dosar = QDir::tempPath() + QStringLiteral("/merovat-firebird-%1").arg(getuid());
    QDir().mkpath(dosar);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(dosar));
}

QString TextEroare(const Firebird::IStatus* status)
{
    char text[2048] = {};
    Util()->formatStatus(text, sizeof text - 1, const_cast<Firebird::IStatus*>(status));
    return QString::fromUtf8(text).trimmed();
}

namespace {

// Whether the status vector carries the error code cod.
bool AreCodul(const Firebird::IStatus* status, intptr_t cod)
{
    const intptr_t* v = const_cast<Firebird::IStatus*>(status)->getErrors();
    while (v && *v != isc_arg_end) {
        if (v[0] == isc_arg_gds && v[1] == cod)
            return true;
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    return false;
}

}

QString MesajEroare(const Firebird::IStatus* status)
{
    const QString text = TextEroare(status);
    if (AreCodul(status, isc_io_write_err))
        return QStringLiteral("Baza de date nu a putut fi scrisa pe disc: discul este plin sau nu permite scrierea. "
                              "Modificarea nu a fost salvata; eliberati spatiu pe disc si incercati din nou.\n\n")
               + text;
    return text;
}

}
