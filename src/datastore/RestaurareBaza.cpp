/*
 * Restores a backup into a side file in the working folder and then swaps it in. The connection is
 * closed, the old file is kept under a timestamped name by hard link or copy, and the side file is
 * renamed over the working path. A failure before the swap leaves the working database untouched.
 * A failed swap removes the side file and the kept copy, then reopens the old database.
 */
#include "datastore/RestaurareBaza.h"

#include "common/EMerovat.h"
#include "datastore/CopieSiguranta.h"
#include "datastore/Dm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray Cale(const QString& cale) { return QFile::encodeName(cale); }

// Keeps the closed working file under the name pastrat as well. A hard link
// leaves the working path in place; where the disk cannot link, a copy does.
bool PastreazaVechea(const QString& caleLucru, const QString& pastrat)
{
    // link fails when the target exists or the file system refuses links. The copy is tried next,
    // and it also refuses to overwrite an existing file.
    return ::link(Cale(caleLucru).constData(), Cale(pastrat).constData()) == 0 || QFile::copy(caleLucru, pastrat);
}

// Makes the renames of the folder durable before the program goes on.
void SincronizeazaDosarul(const QString& dosar)
{
    // Errors while opening or syncing the folder are ignored, since the rename has already
    // happened.
    const int fd = ::open(Cale(dosar).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}

QString RestaureazaBazaDeLucru(TDm& dm, const QString& fisier, const QDateTime& acum, const ServiciuGbak::Linie& linie)
{
    const QString caleLucru = dm.CaleBazaDeLucru();
    const QFileInfo lucru(caleLucru);
    const QString dosar = lucru.absolutePath();
    const QString nou = dosar + QLatin1Char('/') + lucru.completeBaseName() + QStringLiteral("-restaurare.FDB");
    const QString pastrat = dosar + QLatin1Char('/') + lucru.completeBaseName()
                            + QStringLiteral("-inainte-de-restaurare-%1.FDB")
                                  .arg(acum.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    // The kept name has one-second precision, so two restores within the same second would clash.
    // The check refuses rather than overwrite a kept database.
    if (QFile::exists(pastrat))
        throw EMerovat(QStringLiteral("Fisierul \"%1\" exista deja. Asteptati un minut si incercati din nou.")
                           .arg(QDir::toNativeSeparators(pastrat)));
    QDir().mkpath(dosar);
    // Left behind by a restore that was interrupted: never the working database.
    QFile::remove(nou);
    try {
        CopieSiguranta::RestaureazaVerificat(fisier, nou, ServiciuGbak::Indecsi::Construiti, linie);
    } catch (const EMerovat& e) {
        throw EMerovat(e.Mesaj() + QStringLiteral("\n\nBaza de date de lucru nu a fost modificata."));
    }

    if (dm.Tr.InTransaction())
        dm.Tr.Rollback();
    dm.Db.Close();
    const bool aveaBaza = QFile::exists(caleLucru);
    // With no working file there is nothing to keep, and the swap goes ahead anyway.
    const bool pastrata = !aveaBaza || PastreazaVechea(caleLucru, pastrat);
    const bool inlocuita
        = pastrata && std::rename(Cale(nou).constData(), Cale(caleLucru).constData()) == 0;
    SincronizeazaDosarul(dosar);
    if (!inlocuita) {
        QFile::remove(nou);
        if (aveaBaza && pastrata)
            QFile::remove(pastrat);
        // The old database is reopened before the error is thrown, so the data module stays
        // usable.
        dm.Redeschide();
        throw EMerovat(QStringLiteral("Baza de date nu a putut fi inlocuita in dosarul \"%1\": verificati ca "
                                      "dosarul permite scrierea si ca discul nu este plin. Baza de date de lucru "
                                      "nu a fost modificata.")
                           .arg(QDir::toNativeSeparators(dosar)));
    }
    try {
        dm.Redeschide();
    } catch (const EMerovat& e) {
        throw EMerovat(QStringLiteral("%1\n\nBaza de date dinaintea restaurarii este pastrata ca \"%2\".")
                           .arg(e.Mesaj(), QDir::toNativeSeparators(pastrat)));
    }
    // Returns empty when there was no old file to keep.
    return aveaBaza ? pastrat : QString();
}
