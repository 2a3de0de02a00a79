/*
 * Creates, opens and checks this program's database through the shared data module dm.
 * CreeazaDinBlank copies the blank file under a ".nou" name, opens and checks it with
 * DeschideSiVerifica, closes it, and only then renames it to the working name.
 * DeschideBazaProgramului and DeschideBazaServer open a file or a server database and close it
 * again when the program's tables are missing. The check in AreTabeleleProgramului only reads,
 * inside a transaction that is rolled back, so a database that fails it has nothing written to it.
 */
#include "datastore/BazaDeLucru.h"

#include "common/DreptAcces.h"
#include "common/EMerovat.h"
#include "datastore/CopiiAutomate.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The fixed tables every database of this program has from its blank one.
bool AreTabeleleProgramului(TDm& dm)
{
    // The guard holds dm.Tr for the check, and the explicit Rollback below ends the transaction
    // without writing.
    TGardaTranzactie garda(dm.Tr);
    TInchidereQuery inchidere(dm.Q1);
    dm.Q1.SetSQL(QStringLiteral("select count(*) as N from RDB$RELATIONS where RDB$RELATION_NAME in "
                                "('CONFID_DB', 'PROFIL_DIPLOMA', 'TABELE', 'TIPURI_DE_DATE', 'DATE')"));
    dm.Q1.Open();
    // Each relation name appears once, so the count is at most 5, and all five are needed: a
    // database that lacks only DATE counts 4 and is not the program's.
    const bool toate = dm.Q1.FieldByName(QStringLiteral("N")).AsInteger() == 5;
    dm.Q1.Close();
    garda.Rollback();
    return toate;
}

QString Nativ(const QString& cale) { return QDir::toNativeSeparators(cale); }

QString MesajBlankDeteriorat(const QString& caleBlank, const QString& detalii)
{
    return QStringLiteral("Baza de date goala \"%1\", din care se face baza de date de lucru la prima pornire, este "
                          "deteriorata sau nu este o baza de date a acestui program, asa ca baza de date de lucru "
                          "nu a fost creata. Puneti la loc fisierul BLANK.FDB din kitul programului si porniti din "
                          "nou.\n\nDetalii: %2")
        .arg(Nativ(caleBlank), detalii);
}

// Why a copy of the blank database cannot be made in the DB folder.
QString MesajCopieImposibila(const QString& caleBlank, const QString& caleLucru, const QString& eroare)
{
    const QString dosar = QFileInfo(caleLucru).absolutePath();
    // Causes are tried from the most specific: first an obstacle to the blank file, then an
    // obstacle to writing in the folder, and only then the raw copy error, such as a full disk.
    if (const auto piedica = PiedicaAcces(caleBlank, false))
        return QStringLiteral("Baza de date de lucru \"%1\" nu poate fi creata din \"%2\": %3")
            .arg(Nativ(caleLucru), Nativ(caleBlank), MesajPiedica(*piedica, false));
    if (const auto piedica = PiedicaAcces(dosar, true))
        return QStringLiteral("Baza de date de lucru \"%1\" nu poate fi creata, pentru ca dosarul bazei de date "
                              "\"%2\" nu permite scrierea: %3")
            .arg(Nativ(caleLucru), Nativ(dosar), MesajPiedica(*piedica, true));
    return QStringLiteral("Baza de date de lucru \"%1\" nu a putut fi creata in dosarul \"%2\" (de exemplu, discul "
                          "este plin).\n\nDetalii: %3")
        .arg(Nativ(caleLucru), Nativ(dosar), eroare);
}

}

namespace {

// Opens cale in dm.Db; whether it is this program's database (when not, it is closed again).
bool DeschideSiVerifica(TDm& dm, const QString& cale)
{
    // Drops any server set by DeschideBazaServer, so this open goes by DatabaseName alone.
    dm.Db.Server.reset();
    dm.Db.DatabaseName = cale;
    // Cleared so that no parameter from an earlier open is carried over.
    dm.Db.Params.clear();
    dm.Db.Params << QStringLiteral("USER_NAME=sysdba") << QStringLiteral("password=tulipvane");
    dm.Db.Open();
    const bool aProgramului = AreTabeleleProgramului(dm);
    // Only a failed check closes it here; a database that passes stays open for the caller.
    if (!aProgramului)
        InchideFaraErori(dm);
    return aProgramului;
}

}

void InchideFaraErori(TDm& dm)
{
    // Only EMerovat is swallowed; any other exception still propagates.
    try {
        dm.Db.Close();
    } catch (const EMerovat&) {
        // The engine frees a lost attachment itself; the cause already reported matters more.
    }
}

void CreeazaDinBlank(TDm& dm, const QString& caleBlank, const QString& caleLucru)
{
    // The working name is taken only by the final rename, so a creation that fails or is
    // interrupted leaves nothing at caleLucru.
    const QString copie = caleLucru + QStringLiteral(".nou");
    // A copy left by a start that was interrupted holds nothing.
    QFile::remove(copie);
    QFile sursa(caleBlank);
    if (!sursa.copy(copie))
        throw EMerovat(MesajCopieImposibila(caleBlank, caleLucru, sursa.errorString()));
    QFile::setPermissions(copie, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    bool aProgramului = false;
    try {
        aProgramului = DeschideSiVerifica(dm, copie);
    } catch (const EMerovat& e) {
        // Refused by the engine as damaged, or opened with pages that cannot be read.
        const auto& esec = dm.Db.EsecDeschidere();
        // Closed before the copy is removed, so no half-checked copy stays behind.
        InchideFaraErori(dm);
        QFile::remove(copie);
        // Any other recorded cause is rethrown unchanged. Damage, another version, or a failure
        // with no recorded cause is reported as a damaged blank database, with the engine's text
        // when there is one, else the exception's message.
        if (esec && esec->cauza != TCauzaDeschidere::Deteriorata && esec->cauza != TCauzaDeschidere::AltaVersiune)
            throw;
        throw EMerovat(MesajBlankDeteriorat(caleBlank, esec ? esec->textMotor : e.Mesaj()));
    }
    // The copy is closed before it is renamed or removed.
    InchideFaraErori(dm);
    QFile verificata(copie);
    if (!aProgramului) {
        verificata.remove();
        throw EMerovat(MesajBlankDeteriorat(caleBlank, QStringLiteral("lipsesc tabelele programului")));
    }
    // QFile::rename does not overwrite, so an existing file at caleLucru makes this fail and the
    // checked copy is removed.
    if (!verificata.rename(caleLucru)) {
        verificata.remove();
        throw EMerovat(MesajCopieImposibila(caleBlank, caleLucru, verificata.errorString()));
    }
}

void DeschideBazaProgramului(TDm& dm, const QString& cale)
{
    // Exceptions from opening pass through unchanged; only a database that lacks the tables gets
    // this message.
    if (!DeschideSiVerifica(dm, cale))
        throw EMerovat(QStringLiteral("Fisierul \"%1\" nu este o baza de date a acestui program: este baza de date "
                                      "a altui program (ii lipsesc tabelele programului). Programul nu a scris nimic "
                                      "in ea. Puneti in locul ei baza de date a acestui program. %2")
                           .arg(Nativ(cale), CopiiAutomate::SfatRefacere(cale)));
}

void DeschideBazaServer(TDm& dm, const TConexiune& conexiune)
{
    dm.Db.Server = conexiune;
    dm.Db.Open();
    // A server database that passes the check stays open; one that fails is closed before the
    // throw, with nothing written to it.
    if (AreTabeleleProgramului(dm))
        return;
    InchideFaraErori(dm);
    throw EMerovat(QStringLiteral("Baza de date %1 nu este o baza de date a acestui program: ii lipsesc tabelele "
                                  "programului. Programul nu a scris nimic in ea. Verificati calea sau numele (alias) "
                                  "bazei de date.")
                       .arg(conexiune.Descriere()));
}
