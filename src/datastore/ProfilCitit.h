#pragma once

#include "datastore/Referinte.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class TDm;
class TQuery;

// The database copy of the profile as the value resolution uses it, read whole
// with a mark of the row versions it was read from. The data module keeps the
// last one read: a later reading first asks the database for the mark (one row,
// often together with a graduate's values) and reads the profile again only when
// the mark differs. Over a server this saves the profile's rows on every certificate.
class TProfilCitit {
public:
    struct TLinie {
        QString onorez, similar, proprietar, tip;
    };
    // Number, sum and greatest creating transaction of the profile's row versions.
    // A committed change of any line (insert, update, delete) changes the mark.
    struct TMarca {
        qint64 randuri = 0, suma = 0, maxim = 0;
        bool operator==(const TMarca& alta) const
        {
            return randuri == alta.randuri && suma == alta.suma && maxim == alta.maxim;
        }
    };

    // Reads the profile and the link columns of the value table, in Tr when it is
    // active, otherwise in a transaction of its own.
    static std::shared_ptr<const TProfilCitit> Citeste(TDm& dm);
    // The columns that compute the mark, named P_RANDURI, P_SUMA and P_MAXIM, as a
    // one-row table expression to join.
    static QString SqlMarca();
    static TMarca MarcaDin(const TQuery& q);

    const TLinie* Linie(const TReferinta& r) const;
    const TMarca& Marca() const { return marca_; }
    // The owner tables other than ELEVI whose links a value row carries.
    const QStringList& TabeleLegate() const { return tabeleLegate_; }
    // Those of TabeleLegate for which the value table has both ID_<t> and IDF_<t>.
    const QStringList& TabeleCuColoane() const { return tabeleCuColoane_; }

    static QString Cheie(const TReferinta& r);

private:
    QHash<QString, TLinie> linii_;
    QStringList tabeleLegate_;
    QStringList tabeleCuColoane_;
    TMarca marca_;
};
