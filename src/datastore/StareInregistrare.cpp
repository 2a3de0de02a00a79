/*
 * Tells whether another workstation changed or deleted a record between loading and saving it, by
 * comparing a text snapshot of all the record's rows in "DATE".
 */
#include "datastore/StareInregistrare.h"

#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/NumeTabel.h"

namespace {

QString StareCitita(TDm& dm, const QString& t, int id)
{
    // The rows are ordered on all four columns, so equal contents always give an equal string. A
    // record with no value rows gives an empty string, which differs from std::nullopt.
    dm.Q1.SetSQL(QStringLiteral("select COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT from \"DATE\" where ID_%1 = :ID "
                                "order by COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT")
                     .arg(t));
    dm.Q1.SetParam(QStringLiteral("ID"), id);
    QString stare;
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next()) {
        for (const char* coloana : {"COD_FORMULAR", "COD_PAGINA", "COD_CAMP", "VALOARE_TEXT"})
            stare += dm.Q1.FieldByName(QLatin1String(coloana)).AsString() + QChar(0x1f);
        stare += QChar(0x1e);
    }
    dm.Q1.Close();
    return stare;
}

bool Exista(TDm& dm, const QString& t, int id, bool blocheaza)
{
    const QString sql = QStringLiteral("select ID_%1 from %1 where ID_%1 = :ID").arg(t);
    // The lock form also locks the row until Tr ends.
    return ExistaRand(dm.Q1, blocheaza ? sql + QStringLiteral(" with lock") : sql, {{QStringLiteral("ID"), id}});
}

}

TStareInregistrare StareInregistrare(TDm& dm, const QString& tabel, int id)
{
    const QString t = VerificaNumeTabel(tabel);
    TGardaTranzactie garda(dm.Tr);
    TStareInregistrare stare;
    if (Exista(dm, t, id, false))
        stare = StareCitita(dm, t, id);
    garda.Rollback();
    return stare;
}

TSchimbare BlocheazaInregistrarea(TDm& dm, const QString& tabel, int id, const TStareInregistrare& stare)
{
    const QString t = VerificaNumeTabel(tabel);
    if (!Exista(dm, t, id, true))
        return TSchimbare::Stearsa;
    // A stare of std::nullopt means the record was absent at loading, so a row that exists now
    // reports Modificata.
    return stare && StareCitita(dm, t, id) == *stare ? TSchimbare::Niciuna : TSchimbare::Modificata;
}
