/*
 * Writes the rows of a worksheet image into the graduate records of the database, one graduate per
 * row, found or created by its CNP. ImportaElevi first loads from PROFIL_DIPLOMA where the CNP is
 * kept and how many characters each field keeps. Then, per row, it looks the CNP up and creates
 * the graduate when it is new. It writes each mapped value that ValoareMapata derives and Taie
 * shortens, then links the school. All statements share dm's queries Q1 and Q2, so each helper
 * sets its SQL afresh before running. MesajImport turns the counts gathered in TRezultatImport
 * into the closing message.
 */
#include "import/ImportElevi.h"

#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/Referinte.h"
#include "valuerules/CaractereStocate.h"

#include <QHash>

namespace {

// Returns the first column with that name, or null when the image has none; callers turn null into
// an empty text or an error.
const TColoanaExcel* Coloana(const TListaColoaneExcel& imagine, const QString& nume)
{
    for (const TColoanaExcel& c : imagine) {
        if (c.Nume == nume)
            return &c;
    }
    return nullptr;
}

constexpr int taiateNumite = 5;

// What the run needs from the profile: where the CNP is kept and how many
// characters each graduate field keeps.
struct TProfilImport {
    TReferinta cnp;
    // ProfilImport leaves this at its default, so Taie cuts the CNP to CaractereAlteTipuri
    // characters.
    int lungimeCnp = CaractereAlteTipuri;
    // Keys are "FORMULAR.PAGINA.CAMP" built from trimmed codes, the shape ImportaElevi looks up
    // with mapare.Referinta.
    QHash<QString, int> lungimi;  // by field reference
};

TProfilImport ProfilImport(TDm& dm)
{
    // The profile is only read, so the transaction is rolled back once both queries are done.
    TGardaTranzactie garda(dm.Tr);
    const TInchidereQuery inchidere(dm.Q1);
    dm.Q1.SetSQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE TIP_DE_DATE = 'CNP'"));
    dm.Q1.Open();
    // Without a CNP field no graduate could be found or created, so the run stops before any row
    // is touched.
    if (dm.Q1.Eof())
        throw EMerovat(QStringLiteral("NU exista CNP in profil diploma!"));
    TProfilImport profil;
    profil.cnp = {dm.Q1.FieldByName(QStringLiteral("COD_FORMULAR")).AsString(),
                  dm.Q1.FieldByName(QStringLiteral("COD_PAGINA")).AsString(),
                  dm.Q1.FieldByName(QStringLiteral("COD_CAMP")).AsString()};
    dm.Q1.Close();
    dm.Q1.SetSQL(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, TIP_DE_DATE FROM PROFIL_DIPLOMA"));
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next()) {
        const QString referinta = dm.Q1.FieldByName(QStringLiteral("COD_FORMULAR")).AsString().trimmed() + QLatin1Char('.')
                                  + dm.Q1.FieldByName(QStringLiteral("COD_PAGINA")).AsString().trimmed() + QLatin1Char('.')
                                  + dm.Q1.FieldByName(QStringLiteral("COD_CAMP")).AsString().trimmed();
        profil.lungimi.insert(referinta, CaracterePentruTip(dm.Q1.FieldByName(QStringLiteral("TIP_DE_DATE")).AsString().trimmed()));
    }
    dm.Q1.Close();
    garda.Rollback();
    return profil;
}

// Where a mapping's value comes from, as the messages name it.
QString Locul(const TMapareCamp& mapare)
{
    return mapare.CuColoana() ? QStringLiteral("coloana %1 (campul %2)").arg(mapare.Coloana, mapare.Referinta)
                      : QStringLiteral("campul %1").arg(mapare.Referinta);
}

// The value cut to `lungime` characters as an entry screen cuts it on save; a cut is counted.
QString Taie(const QString& valoare, int lungime, int randFoaie, const QString& locul, TRezultatImport& rezultat)
{
    // Example: "Popescu" with lungime 3 gives "Pop" and counts one cut; a value of 3 characters or
    // fewer passes unchanged and uncounted.
    if (valoare.size() <= lungime)
        return valoare;
    ++rezultat.taiate;
    // Only the first five places are kept for the message, while taiate still counts every cut;
    // MesajImport adds "; ..." for the rest.
    if (rezultat.primeleTaiate.size() < taiateNumite)
        rezultat.primeleTaiate << QStringLiteral("randul %1, %2").arg(randFoaie).arg(locul);
    return valoare.left(lungime);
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
    // The first matching graduate's ID is returned; any others sharing the CNP are not looked at.
    return dm.Q1.FieldByName(QStringLiteral("ID_ELEVI")).AsInteger();
}

// A new graduate with an empty value for every graduate field and its CNP,
// written by one statement: a row costs a handful of statements, not one per field.
int ElevNou(TDm& dm, const TReferinta& campCnp, const QString& cnp)
{
    // The ID is taken from the G_ID_ELEVI generator through the one-row RDB$DATABASE table before
    // either insert uses it.
    dm.Q1.SetSQL(QStringLiteral("SELECT GEN_ID(G_ID_ELEVI, 1) AS \"ID\" FROM RDB$DATABASE"));
    dm.Q1.Open();
    const int id = dm.Q1.FieldByName(QStringLiteral("ID")).AsInteger();
    dm.Q1.Close();
    dm.Q1.SetSQL(QStringLiteral("INSERT INTO ELEVI (ID_ELEVI) VALUES (:ID_ELEVI)"));
    dm.Q1.SetParam(QStringLiteral("ID_ELEVI"), id);
    dm.Q1.ExecSQL();
    // Makes one value row per ELEVI field of the profile. The IIF puts the CNP into the CNP field
    // and an empty text into every other, each with VALOARE_NUM 0. The CAST gives the parameter a
    // text type inside IIF.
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
    // Only an existing value row is changed: ElevNou creates one for each ELEVI field, and a field
    // without one stays unwritten because the UPDATE matches nothing.
    dm.Q2.SetSQL(QStringLiteral("UPDATE \"DATE\" SET VALOARE_TEXT=:VAL WHERE (ID_ELEVI=:ID_ELEVI) AND "
                                "(COD_FORMULAR=:FORMULAR) AND (COD_PAGINA=:PAGINA) AND (COD_CAMP=:CAMP)"));
    dm.Q2.SetParam(QStringLiteral("VAL"), valoare);
    dm.Q2.SetParam(QStringLiteral("ID_ELEVI"), idElev);
    dm.Q2.SetParam(QStringLiteral("FORMULAR"), r.formular);
    dm.Q2.SetParam(QStringLiteral("PAGINA"), r.pagina);
    dm.Q2.SetParam(QStringLiteral("CAMP"), r.camp);
    dm.Q2.ExecSQL();
}

// The first digit tells sex and century: 1, 3, 5 and 7 are men, 2, 4, 6 and 8 women;
// anything else (an empty or foreign code) gets the women's text as before.
bool CnpDeBaiat(const QString& cnp)
{
    // Only the first character is read: a CNP starting with 5 gives true, one starting with 6 or 9
    // gives false.
    return !cnp.isEmpty() && QStringView(u"1357").contains(cnp.front());
}

}

QString ValoareMapata(const TMapareCamp& mapare, const TListaColoaneExcel& imagine, int rand, const QString& cnp)
{
    switch (mapare.Metoda) {
    case TMapareCamp::DinColoana:
    case TMapareCamp::PrimaParte:
    case TMapareCamp::ADouaParte: {
        const TColoanaExcel* coloana = Coloana(imagine, mapare.Coloana);
        // A missing column, or a row past the column's texts, gives an empty text through
        // QStringList::value.
        const QString text = coloana ? coloana->Texte.value(rand) : QString();
        if (mapare.Metoda == TMapareCamp::DinColoana)
            return text;
        const QString intreg = text.trimmed();
        // The text is split at its first space only: "Ana Maria Pop" gives "Ana" and "Maria Pop";
        // "Ion" alone is all first part and an empty second part.
        const qsizetype spatiu = intreg.indexOf(QLatin1Char(' '));
        if (spatiu < 0)
            return mapare.Metoda == TMapareCamp::PrimaParte ? intreg : QString();
        return (mapare.Metoda == TMapareCamp::PrimaParte ? intreg.left(spatiu) : intreg.mid(spatiu + 1)).trimmed();
    }
    case TMapareCamp::Constanta:
        return mapare.TextConstant;
    case TMapareCamp::DinCnp:
        return CnpDeBaiat(cnp) ? mapare.TextBaieti : mapare.TextFete;
    default:
        return {};
    }
}

TRezultatImport ImportaElevi(TDm& dm, const TListaColoaneExcel& imagine, const QString& coloanaCnp,
                             const std::vector<TMapareCamp>& mapari, std::optional<int> idScoala,
                             const std::function<bool(const TRezultatImport&)>& dupaRand, const QList<int>& randuriFoaie)
{
    const TProfilImport profil = ProfilImport(dm);
    const TColoanaExcel* coloana = Coloana(imagine, coloanaCnp);
    if (!coloana)
        throw EMerovat(QStringLiteral("UPS: nu pot identifica CNP-ul"));
    const QString loculCnp = QStringLiteral("coloana %1 (CNP)").arg(coloanaCnp);
    TRezultatImport rezultat;
    for (int rand = 0; rand < coloana->Texte.size(); ++rand) {
        // randuriFoaie holds the worksheet row of each image row; without it, image row 0 is named
        // row 1 in messages.
        const int randFoaie = randuriFoaie.value(rand, rand + 1);
        // Without a CNP a row cannot be told apart from another graduate's: it is skipped.
        if (coloana->Texte[rand].isEmpty()) {
            ++rezultat.faraCnp;
            continue;
        }
        const QString cnp = Taie(coloana->Texte[rand], profil.lungimeCnp, randFoaie, loculCnp, rezultat);
        // locul follows the step in progress, so a failure names the mapping or the school link
        // being written at that moment.
        QString locul = loculCnp;
        try {
            TGardaTranzactie garda(dm.Tr);
            const std::optional<int> existent = ElevulCuCnp(dm, profil.cnp, cnp);
            const int idElev = existent ? *existent : ElevNou(dm, profil.cnp, cnp);
            for (const TMapareCamp& mapare : mapari) {
                if (mapare.Omis)
                    continue;
                locul = Locul(mapare);
                const int lungime = profil.lungimi.value(mapare.Referinta, CaractereAlteTipuri);
                ScrieValoare(dm, mapare, Taie(ValoareMapata(mapare, imagine, rand, cnp), lungime, randFoaie, locul, rezultat), idElev);
            }
            // "(fara scoala)" leaves a graduate's existing link as it is.
            locul = QStringLiteral("legatura cu scoala");
            if (idScoala)
                dm.LegaElev(idElev, QStringLiteral("SCOALA"), idScoala);
            garda.Commit();
        } catch (const EMerovat& e) {
            throw EMerovat(QStringLiteral("Preluarea s-a oprit la randul %1 din foaia de calcul, %2. Elevi preluati "
                                          "inainte de eroare: %3.\nDetalii: %4")
                               .arg(randFoaie).arg(locul).arg(rezultat.preluati).arg(e.Mesaj()));
        }
        ++rezultat.preluati;
        // Returning false on the last row does not set oprit, as nothing is left to stop.
        if (dupaRand && !dupaRand(rezultat) && rand + 1 < coloana->Texte.size()) {
            rezultat.oprit = true;
            break;
        }
    }
    return rezultat;
}

QString MesajImport(const TRezultatImport& rezultat, const QList<int>& randuriFaraCnp)
{
    QString mesaj = rezultat.oprit ? QStringLiteral("Preluarea din Excel a fost oprita inainte de ultimul rand")
                                   : QStringLiteral("Am finalizat preluarea din Excel cu succes");
    mesaj += QStringLiteral("\nElevi preluati: %1.").arg(rezultat.preluati);
    if (rezultat.faraCnp > 0)
        mesaj += QStringLiteral("\nRanduri sarite pentru ca nu au CNP: %1.").arg(rezultat.faraCnp);
    if (!randuriFaraCnp.isEmpty())
        mesaj += QStringLiteral("\nRanduri fara un CNP de 13 cifre, nepreluate: %1 (randurile %2).")
                     .arg(randuriFaraCnp.size()).arg(PrimeleRanduri(randuriFaraCnp));
    if (rezultat.taiate > 0)
        mesaj += QStringLiteral("\nValori mai lungi decat campul lor, taiate la lungimea campului: %1 (%2%3).")
                     .arg(rezultat.taiate)
                     .arg(rezultat.primeleTaiate.join(QStringLiteral("; ")))
                     .arg(rezultat.taiate > rezultat.primeleTaiate.size() ? QStringLiteral("; ...") : QString());
    return mesaj;
}
