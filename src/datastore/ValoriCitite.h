#pragma once

#include "datastore/Referinte.h"
#include "datastore/Valori.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class TDm;
class TQuery;

// Field values resolved as ValoareCamp resolves them, from rows read whole:
// the profile once, and each record's value rows once, when first needed. Made
// for one piece of work (a certificate, a template) and dropped after it, so
// no value outlives the work. Works inside Tr when it is active, otherwise in
// a transaction of its own per reading.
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
    struct TLinie {
        QString onorez, similar, proprietar, tip;
    };
    struct TRand {
        QString text;
        QHash<QString, std::optional<int>> legaturi; // IDF_<t> of the row, by t
    };
    using TRanduri = QHash<QString, TRand>;

    static QString Cheie(const TReferinta& r);
    static QString CheieRand(const TQuery& q);
    TRand CitesteRand(const TQuery& q) const;
    const TRand* Rand(const QString& tabel, int id, const TReferinta& r);
    QString ValoareProprie(const TReferinta& r, const QString& proprietar, const TInregistrare& inreg);
    QString Rezolva(const TReferinta& r, const TInregistrare& inreg, int adancime);

    TDm& dm_;
    QHash<QString, TLinie> profil_;
    QStringList tabeleLegate_; // the owner tables whose links a value row carries
    QHash<QString, QHash<int, TRanduri>> randuri_; // by table, then record id
    QStringList tabeleCitite_; // read whole: a record missing from randuri_ has no rows
};
