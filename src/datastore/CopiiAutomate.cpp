/*
 * Makes at most one automatic backup per day beside the working database and keeps only the newest
 * copies in that folder. CopieZilnica looks for a copy named with today's date, creates the
 * folder, and has CopieSiguranta write and verify the file. It then prunes the old copies and
 * removes the failure mark. Any EMerovat from those steps is caught and becomes a warning, which
 * RaporteazaOdataPeZi shows at most once per calendar day, using a small file in the same folder
 * as its memory.
 */
#include "datastore/CopiiAutomate.h"

#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "datastore/CopieSiguranta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Matches only finished copies: a file still being written has ".partial" after ".fbk", so it is
// neither counted as today's copy nor pruned.
const QString numeCopii = QStringLiteral("Merovat-*.fbk");
// Holds the day of the last failure the user was told about.
const QString numeEsecRaportat = QStringLiteral("eroare-raportata.txt");

QString Zi(const QDateTime& cand) { return cand.toString(QStringLiteral("yyyy-MM-dd")); }

bool ExistaCopiaZilei(const QDir& dosar, const QDateTime& acum)
{
    const QString ziua = QStringLiteral("Merovat-%1-*.fbk").arg(Zi(acum));
    return !dosar.entryList({ziua}, QDir::Files).isEmpty();
}

// Copies are named by the moment they were made, so the newest sort last.
void PastreazaCeleMaiNoi(const QDir& dosar)
{
    // Names carry a zero-padded date and time, so reversed name order puts the newest first. With
    // 12 copies, indexes 10 and 11, the two oldest, are removed.
    const QStringList copii = dosar.entryList({numeCopii}, QDir::Files, QDir::Name | QDir::Reversed);
    for (int i = CopiiAutomate::Pastrate; i < copii.size(); ++i)
        QFile::remove(dosar.filePath(copii[i]));
}

void RaporteazaOdataPeZi(const QDir& dosar, const QDateTime& acum, const QString& text)
{
    QFile semn(dosar.filePath(numeEsecRaportat));
    // A missing or unreadable mark counts as not yet reported, so the warning is shown and the
    // mark is written.
    if (semn.open(QIODevice::ReadOnly) && QString::fromLatin1(semn.readAll()).trimmed() == Zi(acum))
        return;
    semn.close();
    if (semn.open(QIODevice::WriteOnly | QIODevice::Truncate))
        semn.write(Zi(acum).toLatin1());
    Mesaje::Avertizare(text);
}

}

namespace CopiiAutomate {

QString Dosar(const QString& caleBaza) { return QFileInfo(caleBaza).absolutePath() + QStringLiteral("/copii/"); }

void CopieZilnica(const QString& caleBaza, const QDateTime& acum)
{
    const QDir dosar(Dosar(caleBaza));
    if (dosar.exists() && ExistaCopiaZilei(dosar, acum))
        return;
    try {
        if (!QDir().mkpath(dosar.path()))
            throw EMerovat(QStringLiteral("Nu pot crea dosarul \"%1\".").arg(QDir::toNativeSeparators(dosar.path())));
        CopieSiguranta::Salveaza(caleBaza, dosar.filePath(CopieSiguranta::NumeImplicit(acum)), nullptr);
        PastreazaCeleMaiNoi(dosar);
        QFile::remove(dosar.filePath(numeEsecRaportat));
    } catch (const EMerovat& e) {
        RaporteazaOdataPeZi(dosar, acum,
                            QStringLiteral("Copia de siguranta automata de azi nu a putut fi facuta. Puteti lucra "
                                           "mai departe; programul incearca din nou la urmatoarea pornire. Faceti "
                                           "o copie din meniul \"Baza de date\", \"Copie de siguranta…\".\n\n%1")
                                .arg(e.Mesaj()));
    }
}

QString SfatRefacere(const QString& caleBaza)
{
    return QStringLiteral("Refaceti baza de date dintr-o copie de siguranta: programul pastreaza copiile zilnice in "
                          "dosarul \"%1\"; alegeti una cu \"Restaureaza…\" din meniul \"Baza de date\" (copiile "
                          "noi se fac cu \"Copie de siguranta…\" din acelasi meniu).")
        .arg(QDir::toNativeSeparators(Dosar(caleBaza)));
}

}
