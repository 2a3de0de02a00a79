#pragma once

#include "common/DosarProgram.h"
#include "datastore/Conexiune.h"
#include "datastore/Database.h"
#include "datastore/Query.h"
#include "datastore/Transaction.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class TProfilCitit;

// The data module: the one connection Db, the one transaction Tr and the query
// objects Q1..Q6, all bound to Db and Tr, for the whole run. GetValoare and
// ParseExp use and close Q1..Q3; a caller walking a result set while calling
// them walks it on Q5 or Q6.
class TDm {
public:
    // dosarProgram: the folder of BLANK.FDB; the DB folder is in DosarDate(dosarProgram).
    explicit TDm(const QString& dosarProgram = DosarProgram());
    ~TDm();
    TDm(const TDm&) = delete;
    TDm& operator=(const TDm&) = delete;

    TDatabase Db;
    TTransaction Tr;
    TQuery Q1, Q2, Q3, Q4, Q5, Q6;
    // Where the database is: the working file of this computer (the default)
    // or a database of a Firebird server.
    TConexiune Conexiune;
    // The profile as last read for value resolution, with the mark that tells
    // whether it is still the database's (dropped whenever a database is opened).
    std::shared_ptr<const TProfilCitit> ProfilMemorat;

    // Start-up: splash, locating or creating the working database, opening it,
    // the schema ladder, the entity tables and the profile synchronisation.
    // Nothing after the splash runs when the program was asked to stop meanwhile.
    void DataModuleCreate();

    // The data module published by DataModuleCreate (the process-wide handles).
    static TDm* Instanta();

    // Called first by DataModuleCreate with the start-up text; the shell shows
    // the code-page warning and the splash there, and answers false when the
    // program was asked to stop meanwhile.
    static void SetShowSplash(std::function<bool(const QString&)> afisare);

    // Whether DataModuleCreate makes the day's automatic copy of the database
    // once it opens and before anything in it changes (the program turns it on).
    static void SetCopiiAutomate(bool faCopii);

    // Opens Db again on the working database (after it was replaced) and brings
    // it to the current schema and profile, as at start-up.
    void Redeschide();

    // Closes the database and opens the one conexiune names, brought to the
    // current schema and profile as at start-up. When that fails the database
    // used before is opened again (when it can be) and the error is thrown.
    void Reconecteaza(const TConexiune& conexiune);

    const QString& DosarProgramului() const { return dosarProgram_; }
    const QString& DosarDatelor() const { return dosarDate_; }
    QString CaleBazaDeLucru() const;   // DB/<base name>.FDB in the data folder

    // The text to show for a field of a graduate, following similar-field links
    // and owning tables. Works inside Tr or in a transaction of its own.
    QString GetValoare(const QString& formular, const QString& pagina, const QString& camp, int idElev);
    // A template with {FORM.PAGE.FIELD} references expanded for a graduate. Tr must be active.
    QString ParseExp(const QString& sablon, int id);
    // A template expanded for a record of an entity table, from the record's own rows.
    QString ParseExpInregistrare(const QString& sablon, const QString& tabel, int id);

    // Links a graduate to a record of an entity table (a school) for every field
    // owned by that table; std::nullopt removes the link.
    void LegaElev(int idElev, const QString& tabel, std::optional<int> idInregistrare);
    // The record of the table that a graduate is linked to, if any.
    std::optional<int> InregistrareLegata(int idElev, const QString& tabel);

private:
    // Opens the database Conexiune names (making the working file from the
    // blank one when needed) and prepares it; copieZilnica makes the day's
    // copy of an existing working file first.
    void DeschideSiPregateste(bool copieZilnica);
    void PregatesteBaza();

    QString dosarProgram_;
    QString dosarDate_;
};
