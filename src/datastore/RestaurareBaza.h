#pragma once

#include "datastore/ServiciuGbak.h"

#include <QDateTime>
#include <QString>

class TDm;

// Replaces the working database of dm with the one in the backup fisier. The
// backup is first restored into a new file beside the working one and checked;
// only then is the connection closed and the new file renamed over the working
// one, so that the working path always holds a whole database, the old or the
// new. The previous file is kept as "<base>-inainte-de-restaurare-<acum>.FDB"
// and its path returned (empty when there was no working file). The data module is open again on the restored data.
// Throws EMerovat in Romanian; a backup that is refused changes nothing.
QString RestaureazaBazaDeLucru(TDm& dm, const QString& fisier, const QDateTime& acum,
                               const ServiciuGbak::Linie& linie);
