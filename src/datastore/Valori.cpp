#include "datastore/Valori.h"

#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/NumeTabel.h"
#include "datastore/Referinte.h"

namespace {

const QString tabelElevi = QStringLiteral("ELEVI");

// A chain of similar-field links longer than this is a cycle: it resolves to empty text.
constexpr int lungimeMaximaLant = 32;

const QString sqlValoare = QStringLiteral(
    "SELECT * FROM \"DATE\" WHERE (COD_FORMULAR=:COD_FORMULAR) AND (COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP) AND (ID_%1=:ID)");

// The field's value row of record id of table t, read on q: its VALOARE_TEXT, or
// (with coloana set) that column as a record id.
void DeschideRand(TQuery& q, const TReferinta& r, const QString& t, int id)
{
    q.SetSQL(sqlValoare.arg(VerificaNumeTabel(t)));
    q.SetParam(QStringLiteral("COD_FORMULAR"), r.formular);
    q.SetParam(QStringLiteral("COD_PAGINA"), r.pagina);
    q.SetParam(QStringLiteral("COD_CAMP"), r.camp);
    q.SetParam(QStringLiteral("ID"), id);
    q.Open();
}

QString TextRand(TQuery& q, const TReferinta& r, const QString& t, int id)
{
    DeschideRand(q, r, t, id);
    const QString text = q.Eof() ? QString() : q.FieldByName(QStringLiteral("VALOARE_TEXT")).AsString();
    q.Close();
    return text;
}

// The own value of a field owned by table proprietar, for a record.
QString ValoareProprie(TDm& dm, const TReferinta& r, const QString& proprietar, const TInregistrare& inreg)
{
    if (proprietar == inreg.tabel)
        return TextRand(dm.Q2, r, proprietar, inreg.id);
    if (inreg.tabel != tabelElevi)
        return {};
    // A graduate reads a field of another table through the link IDF_<t> of its own row.
    DeschideRand(dm.Q2, r, tabelElevi, inreg.id);
    const QString coloana = QStringLiteral("IDF_") + VerificaNumeTabel(proprietar);
    const bool legat = !dm.Q2.Eof() && !dm.Q2.FieldByName(coloana).IsNull();
    const int idLegat = legat ? dm.Q2.FieldByName(coloana).AsInteger() : 0;
    QString text;
    if (legat)
        text = TextRand(dm.Q3, r, proprietar, idLegat);
    dm.Q2.Close();
    return text;
}

QString Rezolva(TDm& dm, const TReferinta& r, const TInregistrare& inreg, int adancime)
{
    if (adancime > lungimeMaximaLant)
        return {};
    dm.Q1.SetSQL(QStringLiteral(
        "SELECT * FROM PROFIL_DIPLOMA WHERE (COD_FORMULAR=:COD_FORMULAR) AND (COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)"));
    dm.Q1.SetParam(QStringLiteral("COD_FORMULAR"), r.formular);
    dm.Q1.SetParam(QStringLiteral("COD_PAGINA"), r.pagina);
    dm.Q1.SetParam(QStringLiteral("COD_CAMP"), r.camp);
    dm.Q1.Open();
    if (dm.Q1.Eof()) {
        dm.Q1.Close();
        return {};
    }
    const QString onorez = dm.Q1.FieldByName(QStringLiteral("ONOREZ_SIMILAR")).AsString();
    const QString similar = dm.Q1.FieldByName(QStringLiteral("SIMILAR_CU")).AsString();
    const QString proprietar = dm.Q1.FieldByName(QStringLiteral("ASOCIAT_CU")).AsString();
    dm.Q1.Close();

    const bool propriu = onorez.toUpper() == QLatin1String("NU") || onorez.isEmpty()
                         || similar.trimmed().isEmpty();
    if (propriu)
        return ValoareProprie(dm, r, proprietar, inreg);
    const bool propriuIntai = onorez == QLatin1String("SELECTIV") || onorez == QLatin1String("OPTIONAL");
    QString rezultat = propriuIntai ? ValoareProprie(dm, r, proprietar, inreg) : QString();
    if (rezultat.isEmpty())
        rezultat = Rezolva(dm, SplitReferinta(similar), inreg, adancime + 1);
    return rezultat;
}

}

QString ValoareCamp(TDm& dm, const QString& formular, const QString& pagina, const QString& camp,
                    const TInregistrare& inregistrare)
{
    TGardaTranzactie garda(dm.Tr);
    const QString rezultat = Rezolva(dm, TReferinta{formular, pagina, camp}, inregistrare, 0);
    garda.Rollback();
    return rezultat;
}

QString ExpandeazaSablon(TDm& dm, const QString& sablon, const TInregistrare& inregistrare)
{
    if (!dm.Tr.InTransaction())
        throw EMerovat(QStringLiteral("Tranzactia trebuie sa fie activa in momentul apelarii procedurii ParseExp"));
    QString rezultat;
    QString referinta;
    bool colectez = false;
    for (const QChar c : sablon) {
        if (!colectez && c == QLatin1Char('{')) {
            colectez = true;
            referinta.clear();
        } else if (!colectez) {
            rezultat += c;
        } else if (c == QLatin1Char('}')) {
            const TReferinta r = SplitReferinta(referinta);
            rezultat += ValoareCamp(dm, r.formular, r.pagina, r.camp, inregistrare);
            colectez = false;
        } else {
            referinta += c;
        }
    }
    return rezultat;
}
