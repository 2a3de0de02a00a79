/*
 * Builds the student list by first collecting every ELEVI id, then reading the template's
 * referenced values for the whole table once, and then expanding the profile's list template for
 * each id. All reads happen under a transaction guard that is rolled back at the end.
 */
#include "datastore/NumeElevi.h"

#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/Valori.h"
#include "datastore/ValoriCitite.h"
#include "profile/RegistruProfil.h"

TListaLiniiElevi LiniiElevi(TDm& dm)
{
    TListaLiniiElevi linii;
    const QString sablon = ProfilInregistrat()->ListaCampuriElev();
    TGardaTranzactie garda(dm.Tr);
    std::vector<int> iduri;
    {
        // Q5 is closed when this block ends, so every id is in memory before any value is read.
        const TInchidereQuery inchidere(dm.Q5);
        dm.Q5.SetSQL(QStringLiteral("select    ID_ELEVI  from    ELEVI"));
        for (dm.Q5.Open(); !dm.Q5.Eof(); dm.Q5.Next())
            iduri.push_back(dm.Q5.FieldByName(QStringLiteral("ID_ELEVI")).AsInteger());
    }
    // The profile and the rows of the fields the template names are read once for the whole list.
    TValoriCitite valori(dm);
    valori.CitesteTabel(QStringLiteral("ELEVI"), ReferinteSablon(sablon));
    for (const int id : iduri)
        linii.push_back({id, ExpandeazaSablon(dm, valori, sablon, TInregistrare{QStringLiteral("ELEVI"), id})});
    // Rolled back because this function only reads.
    garda.Rollback();
    return linii;
}
