/*
 * Pairs each id of an entity table with the text that the profile's generic-list template expands
 * to for that record. The table is walked on Q5 under a transaction guard, which is rolled back
 * because only reads happen.
 */
#include "datastore/Denumiri.h"

#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/NumeTabel.h"
#include "profile/RegistruProfil.h"

std::vector<TDenumire> DenumesteInregistrarile(TDm& dm, const QString& tabel)
{
    VerificaNumeTabel(tabel);
    const QString sablon = ProfilInregistrat()->ListaCampuriGeneric();
    std::vector<TDenumire> denumiri;
    TGardaTranzactie garda(dm.Tr);
    const TInchidereQuery inchidere(dm.Q5);
    dm.Q5.SetSQL(QStringLiteral("select id_%1 as \"ID\" from %1 ").arg(tabel));
    for (dm.Q5.Open(); !dm.Q5.Eof(); dm.Q5.Next()) {
        const int id = dm.Q5.FieldByName(QStringLiteral("ID")).AsInteger();
        denumiri.push_back({id, dm.ParseExpInregistrare(sablon, tabel, id)});
    }
    dm.Q5.Close();
    garda.Rollback();
    return denumiri;
}
