#include "datastore/ValoriCitite.h"

#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/IndexLista.h"
#include "datastore/NumeTabel.h"

namespace {

const QString tabelElevi = QStringLiteral("ELEVI");

// A chain of similar-field links longer than this is a cycle: it resolves to empty text.
constexpr int lungimeMaximaLant = 32;

}

TValoriCitite::TValoriCitite(TDm& dm) : dm_(dm)
{
    TGardaTranzactie garda(dm_.Tr);
    const TInchidereQuery inchidere(dm_.Q1);
    dm_.Q1.SetSQL(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, ONOREZ_SIMILAR, SIMILAR_CU, ASOCIAT_CU, "
                                 "TIP_DE_DATE FROM PROFIL_DIPLOMA"));
    for (dm_.Q1.Open(); !dm_.Q1.Eof(); dm_.Q1.Next()) {
        const TReferinta r{dm_.Q1.FieldByName(QStringLiteral("COD_FORMULAR")).AsString(),
                           dm_.Q1.FieldByName(QStringLiteral("COD_PAGINA")).AsString(),
                           dm_.Q1.FieldByName(QStringLiteral("COD_CAMP")).AsString()};
        const TLinie linie{dm_.Q1.FieldByName(QStringLiteral("ONOREZ_SIMILAR")).AsString(),
                           dm_.Q1.FieldByName(QStringLiteral("SIMILAR_CU")).AsString(),
                           dm_.Q1.FieldByName(QStringLiteral("ASOCIAT_CU")).AsString(),
                           dm_.Q1.FieldByName(QStringLiteral("TIP_DE_DATE")).AsString()};
        profil_.insert(Cheie(r), linie);
        if (linie.proprietar != tabelElevi && !tabeleLegate_.contains(linie.proprietar))
            tabeleLegate_ << linie.proprietar;
    }
    dm_.Q1.Close();
    garda.Rollback();
}

QString TValoriCitite::Cheie(const TReferinta& r) { return r.formular + QChar(1) + r.pagina + QChar(1) + r.camp; }

QString TValoriCitite::CheieRand(const TQuery& q)
{
    return Cheie({q.FieldByName(QStringLiteral("COD_FORMULAR")).AsString(),
                  q.FieldByName(QStringLiteral("COD_PAGINA")).AsString(),
                  q.FieldByName(QStringLiteral("COD_CAMP")).AsString()});
}

TValoriCitite::TRand TValoriCitite::CitesteRand(const TQuery& q) const
{
    TRand rand{q.FieldByName(QStringLiteral("VALOARE_TEXT")).AsString(), {}};
    for (const QString& legat : tabeleLegate_) {
        const QString coloana = QStringLiteral("IDF_") + legat;
        if (!q.AreCamp(coloana))
            continue;
        const TCamp camp = q.FieldByName(coloana);
        rand.legaturi.insert(legat, camp.IsNull() ? std::nullopt : std::optional<int>(camp.AsInteger()));
    }
    return rand;
}

std::optional<QString> TValoriCitite::TipDeDate(const TReferinta& r) const
{
    const auto linie = profil_.constFind(Cheie(r));
    if (linie == profil_.constEnd())
        return std::nullopt;
    return linie->tip;
}

const TValoriCitite::TRand* TValoriCitite::Rand(const QString& tabel, int id, const TReferinta& r)
{
    QHash<int, TRanduri>& aleTabelului = randuri_[tabel];
    auto gasit = aleTabelului.find(id);
    if (gasit == aleTabelului.end() && tabeleCitite_.contains(tabel))
        return nullptr;
    if (gasit == aleTabelului.end()) {
        TRanduri randuri;
        TGardaTranzactie garda(dm_.Tr);
        const TInchidereQuery inchidere(dm_.Q2);
        dm_.Q2.SetSQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE ID_%1=:ID").arg(VerificaNumeTabel(tabel)));
        dm_.Q2.SetParam(QStringLiteral("ID"), id);
        for (dm_.Q2.Open(); !dm_.Q2.Eof(); dm_.Q2.Next()) {
            const QString cheie = CheieRand(dm_.Q2);
            if (!randuri.contains(cheie))
                randuri.insert(cheie, CitesteRand(dm_.Q2));
        }
        dm_.Q2.Close();
        garda.Rollback();
        gasit = aleTabelului.insert(id, std::move(randuri));
    }
    const auto rand = gasit->constFind(Cheie(r));
    return rand == gasit->constEnd() ? nullptr : &*rand;
}

QString TValoriCitite::ValoareProprie(const TReferinta& r, const QString& proprietar, const TInregistrare& inreg)
{
    if (proprietar == inreg.tabel) {
        const TRand* rand = Rand(proprietar, inreg.id, r);
        return rand ? rand->text : QString();
    }
    if (inreg.tabel != tabelElevi)
        return {};
    // A graduate reads a field of another table through the link IDF_<t> of its own row.
    const QString& legat = VerificaNumeTabel(proprietar);
    const TRand* rand = Rand(tabelElevi, inreg.id, r);
    if (!rand)
        return {};
    const auto legatura = rand->legaturi.constFind(proprietar);
    if (legatura == rand->legaturi.constEnd())
        throw EMerovat(QStringLiteral("Tabelul DATE nu are coloana IDF_%1.").arg(legat));
    if (!legatura->has_value())
        return {};
    const TRand* randLegat = Rand(legat, **legatura, r);
    return randLegat ? randLegat->text : QString();
}

QString TValoriCitite::Rezolva(const TReferinta& r, const TInregistrare& inreg, int adancime)
{
    if (adancime > lungimeMaximaLant)
        return {};
    const auto gasita = profil_.constFind(Cheie(r));
    if (gasita == profil_.constEnd())
        return {};
    const TLinie& linie = *gasita;
    const bool propriu = linie.onorez.toUpper() == QLatin1String("NU") || linie.onorez.isEmpty()
                         || linie.similar.trimmed().isEmpty();
    if (propriu)
        return ValoareProprie(r, linie.proprietar, inreg);
    const bool propriuIntai = linie.onorez == QLatin1String("SELECTIV") || linie.onorez == QLatin1String("OPTIONAL");
    QString rezultat = propriuIntai ? ValoareProprie(r, linie.proprietar, inreg) : QString();
    if (rezultat.isEmpty())
        rezultat = Rezolva(SplitReferinta(linie.similar), inreg, adancime + 1);
    return rezultat;
}

QString TValoriCitite::Valoare(const TReferinta& r, const TInregistrare& inregistrare)
{
    return Rezolva(r, inregistrare, 0);
}

QStringList TValoriCitite::CoduriAtinse(const std::vector<TReferinta>& campuri) const
{
    QStringList coduri;
    for (TReferinta r : campuri) {
        for (int adancime = 0; adancime <= lungimeMaximaLant; ++adancime) {
            if (!coduri.contains(r.camp))
                coduri << r.camp;
            const auto linie = profil_.constFind(Cheie(r));
            if (linie == profil_.constEnd() || linie->similar.trimmed().isEmpty())
                break;
            r = SplitReferinta(linie->similar);
        }
    }
    return coduri;
}

void TValoriCitite::CitesteTabel(const QString& tabel, const std::vector<TReferinta>& campuri)
{
    // Filtered by the expression of the list index: for the fields of the list
    // template the rows come from the index, for any other fields from a scan.
    const QString coloana = QStringLiteral("ID_") + VerificaNumeTabel(tabel);
    const QStringList coduri = CoduriAtinse(campuri);
    QStringList parametri;
    for (int i = 0; i < coduri.size(); ++i)
        parametri << QStringLiteral(":C%1").arg(i);
    TGardaTranzactie garda(dm_.Tr);
    const TInchidereQuery inchidere(dm_.Q2);
    dm_.Q2.SetSQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE (%1) IN (%2) AND %3 IS NOT NULL")
                      .arg(ExpresieCoduri(coduri), parametri.isEmpty() ? QStringLiteral("''") : parametri.join(QLatin1Char(',')),
                           coloana));
    for (int i = 0; i < coduri.size(); ++i)
        dm_.Q2.SetParam(QStringLiteral("C%1").arg(i), coduri[i]);
    for (dm_.Q2.Open(); !dm_.Q2.Eof(); dm_.Q2.Next()) {
        TRanduri& randuri = randuri_[tabel][dm_.Q2.FieldByName(coloana).AsInteger()];
        const QString cheie = CheieRand(dm_.Q2);
        if (!randuri.contains(cheie))
            randuri.insert(cheie, CitesteRand(dm_.Q2));
    }
    dm_.Q2.Close();
    garda.Rollback();
    tabeleCitite_ << tabel;
}
