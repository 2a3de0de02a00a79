#pragma once

#include <QDateTime>
#include <QString>

// The daily copies of the working database, kept in the folder "copii" beside it.
namespace CopiiAutomate {

// How many of the newest copies are kept.
constexpr int Pastrate = 10;

// The folder of the copies of the database at caleBaza, with a trailing separator.
QString Dosar(const QString& caleBaza);

// Makes today's copy of the open database at caleBaza unless the folder already
// holds a copy made on the day of acum, then removes all but the newest Pastrate
// copies. A failure never stops the caller: it is shown as a warning, once per
// day, and the copy is tried again at the next start.
void CopieZilnica(const QString& caleBaza, const QDateTime& acum);

// The advice given when the database at caleBaza is lost or damaged: where the
// copies are and how to restore one.
QString SfatRefacere(const QString& caleBaza);

}
