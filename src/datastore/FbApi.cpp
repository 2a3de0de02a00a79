#include "datastore/FbApi.h"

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

QString TextEroare(const Firebird::IStatus* status)
{
    char text[2048] = {};
    Util()->formatStatus(text, sizeof text - 1, const_cast<Firebird::IStatus*>(status));
    return QString::fromUtf8(text).trimmed();
}

}
