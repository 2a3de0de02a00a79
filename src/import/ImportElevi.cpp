#include "import/ImportElevi.h"

#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/Referinte.h"

namespace {

const TColoanaExcel* Coloana(const TListaColoaneExcel& imagine, const QString& nume)
{
    for (const TColoanaExcel& c : imagine) {
        if (c.Nume == nume)
            return &c;
    }
    return nullptr;
}

TReferinta CampulCnp(TDm& dm)
{
    TGardaTranzactie garda(dm.Tr);
    const TInchidereQuery inchidere(dm.Q1);
    dm.Q1.SetSQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE TIP_DE_DATE = 'CNP'"));
    dm.Q1.Open();
    if (dm.Q1.Eof())
        throw EMerovat(QStringLiteral("NU exista CNP in profil diploma!"));
    const TReferinta cnp{dm.Q1.FieldByName(QStringLiteral("COD_FORMULAR")).AsString(),
                         dm.Q1.FieldByName(QStringLiteral("COD_PAGINA")).AsString(),
                         dm.Q1.FieldByName(QStringLiteral("COD_CAMP")).AsString()};
    dm.Q1.Close();
    garda.Rollback();
    return cnp;
}

std::optional<int> ElevulCuCnp(TDm& dm, const TReferinta& campCnp, const QString& cnp)
{
    const TInchidereQuery inchidere(dm.Q1);
    dm.Q1.SetSQL(QStringLiteral("SELECT ID_ELEVI FROM \"DATE\" WHERE (VALOARE_TEXT=:CNP) AND (COD_FORMULAR=:FORMULAR) "
                                "AND (COD_PAGINA=:PAGINA) AND (COD_CAMP=:CAMP)"));
    dm.Q1.SetParam(QStringLiteral("CNP"), cnp);
    dm.Q1.SetParam(QStringLiteral("FORMULAR"), campCnp.formular);
    dm.Q1.SetParam(QStringLiteral("PAGINA"), campCnp.pagina);
    dm.Q1.SetParam(QStringLiteral("CAMP"), campCnp.camp);
    dm.Q1.Open();
    if (dm.Q1.Eof())
        return std::nullopt;
    return dm.Q1.FieldByName(QStringLiteral("ID_ELEVI")).AsInteger();
}

// A new graduate with an empty value for every graduate field and its CNP,
// written by one statement: a row costs a handful of statements, not one per field.
int ElevNou(TDm& dm, const TReferinta& campCnp, const QString& cnp)
{
    dm.Q1.SetSQL(QStringLiteral("SELECT GEN_ID(G_ID_ELEVI, 1) AS \"ID\" FROM RDB$DATABASE"));
    dm.Q1.Open();
    const int id = dm.Q1.FieldByName(QStringLiteral("ID")).AsInteger();
    dm.Q1.Close();
    dm.Q1.SetSQL(QStringLiteral("INSERT INTO ELEVI (ID_ELEVI) VALUES (:ID_ELEVI)"));
    dm.Q1.SetParam(QStringLiteral("ID_ELEVI"), id);
    dm.Q1.ExecSQL();
    dm.Q2.SetSQL(QStringLiteral(
        "INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_ELEVI) "
        "SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, "
        "IIF((COD_FORMULAR=:FORMULAR) AND (COD_PAGINA=:PAGINA) AND (COD_CAMP=:CAMP), CAST(:CNP AS VARCHAR(256)), ''), "
        "0, :ID_ELEVI FROM PROFIL_DIPLOMA WHERE ASOCIAT_CU = 'ELEVI'"));
    dm.Q2.SetParam(QStringLiteral("FORMULAR"), campCnp.formular);
    dm.Q2.SetParam(QStringLiteral("PAGINA"), campCnp.pagina);
    dm.Q2.SetParam(QStringLiteral("CAMP"), campCnp.camp);
    dm.Q2.SetParam(QStringLiteral("CNP"), cnp);
    dm.Q2.SetParam(QStringLiteral("ID_ELEVI"), id);
    dm.Q2.ExecSQL();
    return id;
}

void ScrieValoare(TDm& dm, const TMapareCamp& mapare, const QString& valoare, int idElev)
{
    const TReferinta r = SplitReferinta(mapare.Referinta);
    dm.Q2.SetSQL(QStringLiteral("UPDATE \"DATE\" SET VALOARE_TEXT=:VAL WHERE (ID_ELEVI=:ID_ELEVI) AND "
                                "(COD_FORMULAR=:FORMULAR) AND (COD_PAGINA=:PAGINA) AND (COD_CAMP=:CAMP)"));
    dm.Q2.SetParam(QStringLiteral("VAL"), valoare);
    dm.Q2.SetParam(QStringLiteral("ID_ELEVI"), idElev);
    dm.Q2.SetParam(QStringLiteral("FORMULAR"), r.formular);
    dm.Q2.SetParam(QStringLiteral("PAGINA"), r.pagina);
    dm.Q2.SetParam(QStringLiteral("CAMP"), r.camp);
    dm.Q2.ExecSQL();
}

}

QString ValoareMapata(const TMapareCamp& mapare, const TListaColoaneExcel& imagine, int rand, const QString& cnp)
{
    switch (mapare.Metoda) {
    case TMapareCamp::DinColoana:
    case TMapareCamp::PrimaParte:
    case TMapareCamp::ADouaParte: {
        const TColoanaExcel* coloana = Coloana(imagine, mapare.Coloana);
        const QString text = coloana ? coloana->Texte.value(rand) : QString();
        if (mapare.Metoda == TMapareCamp::DinColoana)
            return text;
        const QString intreg = text.trimmed();
        const qsizetype spatiu = intreg.indexOf(QLatin1Char(' '));
        if (spatiu < 0)
            return mapare.Metoda == TMapareCamp::PrimaParte ? intreg : QString();
        return (mapare.Metoda == TMapareCamp::PrimaParte ? intreg.left(spatiu) : intreg.mid(spatiu + 1)).trimmed();
    }
    case TMapareCamp::Constanta:
        return mapare.TextConstant;
    case TMapareCamp::DinCnp:
        return cnp.startsWith(QLatin1Char('1')) ? mapare.TextBaieti : mapare.TextFete;
    default:
        return {};
    }
}

TRezultatImport ImportaElevi(TDm& dm, const TListaColoaneExcel& imagine, const QString& coloanaCnp,
                             const std::vector<TMapareCamp>& mapari, std::optional<int> idScoala,
                             const std::function<void(const TRezultatImport&)>& dupaRand)
{
    const TReferinta campCnp = CampulCnp(dm);
    const TColoanaExcel* coloana = Coloana(imagine, coloanaCnp);
    if (!coloana)
        throw EMerovat(QStringLiteral("UPS: nu pot identifica CNP-ul"));
    TRezultatImport rezultat;
    for (int rand = 0; rand < coloana->Texte.size(); ++rand) {
        const QString cnp = coloana->Texte[rand];
        // Without a CNP a row cannot be told apart from another graduate's: it is skipped.
        if (cnp.isEmpty()) {
            ++rezultat.faraCnp;
            continue;
        }
        TGardaTranzactie garda(dm.Tr);
        const std::optional<int> existent = ElevulCuCnp(dm, campCnp, cnp);
        const int idElev = existent ? *existent : ElevNou(dm, campCnp, cnp);
        for (const TMapareCamp& mapare : mapari) {
            if (!mapare.Omis)
                ScrieValoare(dm, mapare, ValoareMapata(mapare, imagine, rand, cnp), idElev);
        }
        // "(fara scoala)" leaves a graduate's existing link as it is.
        if (idScoala)
            dm.LegaElev(idElev, QStringLiteral("SCOALA"), idScoala);
        garda.Commit();
        ++rezultat.preluati;
        if (dupaRand)
            dupaRand(rezultat);
    }
    return rezultat;
}

QString MesajImport(const TRezultatImport& rezultat)
{
    QString mesaj = QStringLiteral("Am finalizat preluarea din Excel cu succes");
    mesaj += QStringLiteral("\nElevi preluati: %1.").arg(rezultat.preluati);
    if (rezultat.faraCnp > 0)
        mesaj += QStringLiteral("\nRanduri sarite pentru ca nu au CNP: %1.").arg(rezultat.faraCnp);
    return mesaj;
}
