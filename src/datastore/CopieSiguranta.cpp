/*
 * Makes and restores backups, and never keeps one that has not been checked. Both Salveaza
 * overloads go through SalveazaVerificat: it writes to a ".partial" file, restores that file into
 * a temporary folder with RestaureazaVerificat, and only then renames it to the requested name.
 * RestaureazaVerificat runs the restore, then opens the result and reads the program's tables. On
 * every failure it removes the restored database and throws EMerovat with a message that names the
 * backup file.
 */
#include "datastore/CopieSiguranta.h"

#include "common/EMerovat.h"
#include "datastore/Database.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/Query.h"
#include "datastore/Transaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The tables every database of this program holds.
const char* const tabeleProgram[] = {"TABELE", "PROFIL_DIPLOMA", "CONFID_DB", "DATE"};

// Opens the database at cale and reads every row of the program's tables; false
// when one of them is missing. Throws EMerovat when the file cannot be read.
bool AreTabeleleProgramului(const QString& cale)
{
    TDatabase db;
    db.DatabaseName = cale;
    db.Params << QStringLiteral("USER_NAME=sysdba");
    // A file that cannot be opened throws here; RestaureazaVerificat reports that as a database
    // that cannot be read.
    db.Open();
    TTransaction tr(db);
    TQuery q(db, tr);
    TGardaTranzactie garda(tr);
    for (const char* tabel : tabeleProgram) {
        q.SetSQL(QStringLiteral("select count(*) as R from RDB$RELATIONS where RDB$RELATION_NAME = :T"));
        q.SetParam(QStringLiteral("T"), QString::fromLatin1(tabel));
        q.Open();
        // A count of 1 means the table exists; 0 means it is missing, and false is returned at
        // once.
        const bool exista = q.FieldByName(QStringLiteral("R")).AsInteger() == 1;
        q.Close();
        if (!exista)
            return false;
        // Reads every row so that an unreadable table throws here, as promised above; the count
        // itself is not used.
        q.SetSQL(QStringLiteral("select count(*) as R from \"%1\"").arg(QLatin1String(tabel)));
        q.Open();
        q.Close();
    }
    garda.Rollback();
    return true;
}

}

namespace CopieSiguranta {

QString NumeImplicit(const QDateTime& cand)
{
    // The name is precise only to the minute, so two backups made in the same minute get the same
    // name.
    return QStringLiteral("Merovat-%1.fbk").arg(cand.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

namespace {

// Writes the backup with scrie into fisier + ".partial", checks it and gives it its name.
void SalveazaVerificat(const std::function<void(const QString&)>& scrie, const QString& fisier,
                       const ServiciuGbak::Linie& linie)
{
    const QString nume = QDir::toNativeSeparators(fisier);
    const QString partial = fisier + QStringLiteral(".partial");
    // Removes a partial file left by an earlier failed run before writing.
    QFile::remove(partial);
    try {
        scrie(partial);
    } catch (const EMerovat& e) {
        QFile::remove(partial);
        throw EMerovat(QStringLiteral("Copia de siguranta \"%1\" nu a putut fi facuta.\n\nDetalii: %2").arg(nume, e.Mesaj()));
    }
    try {
        // QTemporaryDir removes the folder and its contents when it goes out of scope, so the
        // verification database never stays.
        QTemporaryDir verificare;
        if (!verificare.isValid())
            throw EMerovat(QStringLiteral("Nu pot crea un dosar temporar."));
        RestaureazaVerificat(partial, verificare.filePath(QStringLiteral("verificare.FDB")),
                             ServiciuGbak::Indecsi::Inactivi, linie);
    } catch (const EMerovat& e) {
        QFile::remove(partial);
        throw EMerovat(QStringLiteral("Copia de siguranta \"%1\" a fost scrisa, dar la verificare nu a putut fi "
                                      "refacuta din ea baza de date, asa ca nu a fost pastrata.\n\nDetalii: %2")
                           .arg(nume, e.Mesaj()));
    }
    // A rename replaces an older file of the same name in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(fisier).constData()) != 0) {
        QFile::remove(partial);
        throw EMerovat(QStringLiteral("Copia de siguranta nu a putut fi scrisa ca \"%1\". Verificati ca dosarul "
                                      "permite scrierea.")
                           .arg(nume));
    }
}

}

void Salveaza(const QString& baza, const QString& fisier, const ServiciuGbak::Linie& linie)
{
    // The local overload passes linie to both the write and the check; the server overload uses it
    // only in the check.
    SalveazaVerificat([&](const QString& partial) { ServiciuGbak::Salveaza(baza, partial, linie); }, fisier, linie);
}

void Salveaza(const TConexiune& server, const QString& fisier, const ServiciuGbak::Linie& linie)
{
    SalveazaVerificat([&](const QString& partial) { ServiciuGbak::SalveazaDePeServer(server, partial); }, fisier, linie);
}

void RestaureazaVerificat(const QString& fisier, const QString& baza, ServiciuGbak::Indecsi indecsi,
                          const ServiciuGbak::Linie& linie)
{
    const QString nume = QDir::toNativeSeparators(fisier);
    // Checked first, so that a missing file gets its own message instead of a restore error.
    if (!QFile::exists(fisier))
        throw EMerovat(QStringLiteral("Fisierul \"%1\" nu exista.").arg(nume));
    try {
        ServiciuGbak::Restaureaza(fisier, baza, indecsi, linie);
    } catch (const EMerovat& e) {
        // On every failure path below baza is removed, so after a normal return it exists only if
        // it passed the check.
        QFile::remove(baza);
        throw EMerovat(QStringLiteral("Fisierul \"%1\" nu este o copie de siguranta buna: nu este o copie a unei "
                                      "baze de date sau este deteriorat ori incomplet.\n\nDetalii: %2")
                           .arg(nume, e.Mesaj()));
    }
    bool aProgramului = false;
    try {
        // An open or read error of the restored database becomes the cannot-be-read message; a
        // missing table becomes the other-database message below.
        aProgramului = AreTabeleleProgramului(baza);
    } catch (const EMerovat& e) {
        QFile::remove(baza);
        throw EMerovat(QStringLiteral("Baza de date refacuta din \"%1\" nu poate fi citita.\n\nDetalii: %2")
                           .arg(nume, e.Mesaj()));
    }
    if (!aProgramului) {
        QFile::remove(baza);
        throw EMerovat(QStringLiteral("Fisierul \"%1\" este copia de siguranta a altei baze de date, "
                                      "nu a bazei de date a acestui program.")
                           .arg(nume));
    }
}

}
