#pragma once

#include "datastore/Referinte.h"

#include <QString>
#include <vector>

class TDm;
class TValoriCitite;

// Whose values a field is resolved for: a graduate (table ELEVI) or a record of
// another entity table.
struct TInregistrare {
    QString tabel;
    int id;
};

// The text to show for a field of a record, following the profile line's
// similar-field link and owning table. Works inside Tr when it is active,
// otherwise in a transaction of its own that it rolls back.
QString ValoareCamp(TDm& dm, const QString& formular, const QString& pagina, const QString& camp,
                    const TInregistrare& inregistrare);

// A template with {FORM.PAGE.FIELD} references expanded for a record. Tr must be active.
QString ExpandeazaSablon(TDm& dm, const QString& sablon, const TInregistrare& inregistrare);
// The same, with the values read through valori (one reading for many templates).
QString ExpandeazaSablon(TDm& dm, TValoriCitite& valori, const QString& sablon, const TInregistrare& inregistrare);
// The {FORM.PAGE.FIELD} references of a template, in their order.
std::vector<TReferinta> ReferinteSablon(const QString& sablon);
