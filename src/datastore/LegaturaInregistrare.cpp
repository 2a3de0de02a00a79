/*
 * Stores and reads the link between a graduate and a record of another entity table through the
 * IDF_<table> column of the graduate's DATE rows, one row for each PROFIL_DIPLOMA line whose
 * ASOCIAT_CU names that table. Writing goes through a transaction guard that commits only when it
 * started the transaction; reading rolls its own transaction back.
 */
#include "datastore/LegaturaInregistrare.h"

#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/NumeTabel.h"
#include "datastore/Referinte.h"

#include <vector>

namespace {

std::vector<TReferinta> CampuriDetinuteDe(TDm& dm, const QString& tabel)
{
    std::vector<TReferinta> campuri;
    dm.Q1.SetSQL(QStringLiteral("select COD_FORMULAR, COD_PAGINA, COD_CAMP from PROFIL_DIPLOMA "
                                "where ASOCIAT_CU = :ASOCIAT_CU order by ORDINE"));
    dm.Q1.SetParam(QStringLiteral("ASOCIAT_CU"), tabel);
    // Lines come in ORDINE order, the same order the reader uses to pick the first link.
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next())
        campuri.push_back({dm.Q1.FieldByName(QStringLiteral("COD_FORMULAR")).AsString(),
                           dm.Q1.FieldByName(QStringLiteral("COD_PAGINA")).AsString(),
                           dm.Q1.FieldByName(QStringLiteral("COD_CAMP")).AsString()});
    dm.Q1.Close();
    return campuri;
}

void SeteazaCodurile(TQuery& q, const TReferinta& r, int idElev)
{
    q.SetParam(QStringLiteral("COD_FORMULAR"), r.formular);
    q.SetParam(QStringLiteral("COD_PAGINA"), r.pagina);
    q.SetParam(QStringLiteral("COD_CAMP"), r.camp);
    q.SetParam(QStringLiteral("ID_ELEVI"), idElev);
}

}

void LegaElevDeInregistrare(TDm& dm, int idElev, const QString& tabel, std::optional<int> idInregistrare)
{
    // The column name goes into the SQL text, since a name cannot be a bound parameter.
    const QString coloana = QStringLiteral("IDF_") + VerificaNumeTabel(tabel);
    const QVariant legatura = idInregistrare ? QVariant(*idInregistrare) : QVariant();
    const QString unde = QStringLiteral(
        "(COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = :COD_CAMP) and (ID_ELEVI = :ID_ELEVI)");
    TGardaTranzactie garda(dm.Tr);
    // The field list is read in full and Q1 closed before the loop, which then uses Q2 only.
    for (const TReferinta& r : CampuriDetinuteDe(dm, tabel)) {
        dm.Q2.SetSQL(QStringLiteral("select ID_ELEVI from \"DATE\" where ") + unde);
        SeteazaCodurile(dm.Q2, r, idElev);
        dm.Q2.Open();
        const bool exista = !dm.Q2.Eof();
        dm.Q2.Close();
        // Unlinking skips fields that have no row, so clearing a link never creates empty rows.
        if (!exista && !idInregistrare)
            continue;
        // An existing row only gets its link changed; a new row starts with empty text and 0
        // beside the link.
        dm.Q2.SetSQL(exista
            ? QStringLiteral("update \"DATE\" set %1 = :LEGATURA where ").arg(coloana) + unde
            : QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_ELEVI, %1) "
                             "values (:COD_FORMULAR, :COD_PAGINA, :COD_CAMP, '', 0, :ID_ELEVI, :LEGATURA)").arg(coloana));
        SeteazaCodurile(dm.Q2, r, idElev);
        dm.Q2.SetParam(QStringLiteral("LEGATURA"), legatura);
        dm.Q2.ExecSQL();
    }
    garda.Commit();
}

std::optional<int> InregistrareLegataDeElev(TDm& dm, int idElev, const QString& tabel)
{
    const QString coloana = QStringLiteral("IDF_") + VerificaNumeTabel(tabel);
    TGardaTranzactie garda(dm.Tr);
    dm.Q1.SetSQL(QStringLiteral(
        "select first 1 d.%1 from \"DATE\" d join PROFIL_DIPLOMA p on (p.COD_FORMULAR = d.COD_FORMULAR) "
        "and (p.COD_PAGINA = d.COD_PAGINA) and (p.COD_CAMP = d.COD_CAMP) "
        "where (p.ASOCIAT_CU = :ASOCIAT_CU) and (d.ID_ELEVI = :ID_ELEVI) and (d.%1 is not null) "
        "order by p.ORDINE").arg(coloana));
    dm.Q1.SetParam(QStringLiteral("ASOCIAT_CU"), tabel);
    dm.Q1.SetParam(QStringLiteral("ID_ELEVI"), idElev);
    dm.Q1.Open();
    std::optional<int> rezultat;
    if (!dm.Q1.Eof())
        rezultat = dm.Q1.FieldByName(coloana).AsInteger();
    dm.Q1.Close();
    // Only a read was done, so a transaction this guard started is rolled back rather than
    // committed.
    garda.Rollback();
    return rezultat;
}
