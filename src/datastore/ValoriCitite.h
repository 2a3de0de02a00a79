#pragma once

#include "datastore/ProfilCitit.h"
#include "datastore/Referinte.h"
#include "datastore/Valori.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TDm;
class TQuery;

// Field values resolved as ValoareCamp resolves them, from rows read whole: the
// profile (kept by the data module while its mark stays the same), and each
// record's value rows once, when first needed; a graduate's rows come in one
// statement with the records its fields link to and the profile's mark. Made
// for one piece of work (a certificate, a template) and dropped after it, so no
// value outlives the work. Works inside Tr when it is active, otherwise in a
// transaction of its own per reading.
class TValoriCitite {
public:
    explicit TValoriCitite(TDm& dm);

    QString Valoare(const TReferinta& r, const TInregistrare& inregistrare);
    // The data type of the profile's line for the field, or nothing when there is no such line.
    std::optional<QString> TipDeDate(const TReferinta& r) const;
    // Reads at once, for every record of table tabel, the rows of the fields
    // that resolving campuri can reach; later readings of that table's records
    // take them from here.
    void CitesteTabel(const QString& tabel, const std::vector<TReferinta>& campuri);
    // The codes of the fields campuri name and of those they copy through similar-field links.
    QStringList CoduriAtinse(const std::vector<TReferinta>& campuri) const;

private:
    struct TRand {
        QString text;
        QHash<QString, std::optional<int>> legaturi; // IDF_<t> of the row, by t
    };
    using TRanduri = QHash<QString, TRand>;

    const TProfilCitit& Profil() const;
    // The kept profile when the database's mark is still its mark, else the profile read anew.
    void AlegeProfil(const std::optional<TProfilCitit::TMarca>& marcaBazei) const;
    // A graduate's rows, those of the records its fields link to, and the profile's mark.
    TProfilCitit::TMarca CitesteElev(int id, const TProfilCitit& profil);
    // All rows of one record of an entity table.
    void CitesteInregistrare(const QString& tabel, int id);
    void Pastreaza(const QString& tabel, int id, const TQuery& q, const TProfilCitit& profil);
    static QString CheieRand(const TQuery& q);
    static TRand CitesteRand(const TQuery& q, const TProfilCitit& profil);
    const TRand* Rand(const QString& tabel, int id, const TReferinta& r);
    QString ValoareProprie(const TReferinta& r, const QString& proprietar, const TInregistrare& inreg);
    QString Rezolva(const TReferinta& r, const TInregistrare& inreg, int adancime);

    TDm& dm_;
    mutable std::shared_ptr<const TProfilCitit> profil_; // chosen at the first need
    QHash<QString, QHash<int, TRanduri>> randuri_; // by table, then record id
    QStringList tabeleCitite_; // read whole: a record missing from randuri_ has no rows
};
