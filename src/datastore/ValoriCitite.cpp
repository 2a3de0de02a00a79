/*
 * Caches the rows of "DATE" per table and record id, keyed by form, page and field, and resolves a
 * field's text through its profile line. It follows similar-field links and, for a graduate, the
 * IDF_ link to a record of another table. Rand fetches rows lazily: a graduate together with its
 * linked records in one query, any other record alone, or a whole table at once through
 * CitesteTabel. Each instance chooses the profile once and shares it through dm.ProfilMemorat
 * while the mark read from the database stays equal. Every reading is rolled back.
 */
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

TValoriCitite::TValoriCitite(TDm& dm) : dm_(dm) {}

// The kept profile is reused only when the database's mark equals its own. Otherwise, including
// when no mark was read, the profile is read anew and kept in dm for later instances.
void TValoriCitite::AlegeProfil(const std::optional<TProfilCitit::TMarca>& marcaBazei) const
{
    if (dm_.ProfilMemorat && marcaBazei && *marcaBazei == dm_.ProfilMemorat->Marca())
        profil_ = dm_.ProfilMemorat;
    else
        profil_ = dm_.ProfilMemorat = TProfilCitit::Citeste(dm_);
}

const TProfilCitit& TValoriCitite::Profil() const
{
    if (profil_)
        return *profil_;
    // Without a kept profile no mark is read, because the profile is read anyway.
    std::optional<TProfilCitit::TMarca> marca;
    if (dm_.ProfilMemorat) {
        TGardaTranzactie garda(dm_.Tr);
        const TInchidereQuery inchidere(dm_.Q1);
        dm_.Q1.SetSQL(QStringLiteral("SELECT P_RANDURI, P_SUMA, P_MAXIM FROM %1 P").arg(TProfilCitit::SqlMarca()));
        dm_.Q1.Open();
        marca = TProfilCitit::MarcaDin(dm_.Q1);
        dm_.Q1.Close();
        garda.Rollback();
    }
    AlegeProfil(marca);
    return *profil_;
}

QString TValoriCitite::CheieRand(const TQuery& q)
{
    return TProfilCitit::Cheie({q.FieldByName(QStringLiteral("COD_FORMULAR")).AsString(),
                                q.FieldByName(QStringLiteral("COD_PAGINA")).AsString(),
                                q.FieldByName(QStringLiteral("COD_CAMP")).AsString()});
}

TValoriCitite::TRand TValoriCitite::CitesteRand(const TQuery& q, const TProfilCitit& profil)
{
    // A linked table whose IDF_ column the query lacks gets no entry. A NULL link is stored as
    // std::nullopt, and ValoareProprie treats the two cases differently.
    TRand rand{q.FieldByName(QStringLiteral("VALOARE_TEXT")).AsString(), {}};
    for (const QString& legat : profil.TabeleLegate()) {
        const QString coloana = QStringLiteral("IDF_") + legat;
        if (!q.AreCamp(coloana))
            continue;
        const TCamp camp = q.FieldByName(coloana);
        rand.legaturi.insert(legat, camp.IsNull() ? std::nullopt : std::optional<int>(camp.AsInteger()));
    }
    return rand;
}

void TValoriCitite::Pastreaza(const QString& tabel, int id, const TQuery& q, const TProfilCitit& profil)
{
    TRanduri& randuri = randuri_[tabel][id];
    const QString cheie = CheieRand(q);
    // The first row read for a key wins; a later row with the same key in the same record is
    // ignored.
    if (!randuri.contains(cheie))
        randuri.insert(cheie, CitesteRand(q, profil));
}

TProfilCitit::TMarca TValoriCitite::CitesteElev(int id, const TProfilCitit& profil)
{
    // The records a graduate links to are found from its rows: the greatest link
    // per table, which is the one record when all its fields of that table link
    // alike (a graduate linked otherwise reads the other records when it needs them).
    QStringList maxime, conditii{QStringLiteral("D.ID_ELEVI = :ID")}, legaturi;
    for (const QString& tabel : profil.TabeleCuColoane()) {
        const QString& t = VerificaNumeTabel(tabel);
        maxime << QStringLiteral("MAX(IDF_%1) AS L_%1").arg(t);
        conditii << QStringLiteral("D.ID_%1 = L.L_%1").arg(t);
        legaturi << QStringLiteral(", L.L_") + t;
    }
    const QString sqlLegaturi = maxime.isEmpty()
        ? QString()
        : QStringLiteral(" CROSS JOIN (SELECT %1 FROM \"DATE\" WHERE ID_ELEVI = :ID) L").arg(maxime.join(QStringLiteral(", ")));
    TGardaTranzactie garda(dm_.Tr);
    const TInchidereQuery inchidere(dm_.Q2);
    // One query reads the profile's mark and the rows of the graduate and of each linked record.
    // With tables A and B, the join condition is D.ID_ELEVI = :ID OR D.ID_A = L.L_A OR D.ID_B =
    // L.L_B. The LEFT JOIN yields a row even when nothing matches, so the mark can still be read.
    dm_.Q2.SetSQL(QStringLiteral("SELECT D.*, P.P_RANDURI, P.P_SUMA, P.P_MAXIM%1 FROM %2 P%3 LEFT JOIN \"DATE\" D ON %4")
                      .arg(legaturi.join(QString()), TProfilCitit::SqlMarca(), sqlLegaturi,
                           conditii.join(QStringLiteral(" OR "))));
    dm_.Q2.SetParam(QStringLiteral("ID"), id);
    dm_.Q2.Open();
    const TProfilCitit::TMarca marca = TProfilCitit::MarcaDin(dm_.Q2);
    // Records are marked as read before any rows are kept, so one with no rows is not fetched
    // again by Rand. The L_ columns come from the cross join and are equal on every row, so the
    // first row is enough.
    randuri_[tabelElevi][id];
    for (const QString& t : profil.TabeleCuColoane()) {
        const TCamp legatura = dm_.Q2.FieldByName(QStringLiteral("L_") + t);
        if (!legatura.IsNull())
            randuri_[t][legatura.AsInteger()];
    }
    for (; !dm_.Q2.Eof(); dm_.Q2.Next()) {
        const TCamp elev = dm_.Q2.FieldByName(QStringLiteral("ID_ELEVI"));
        if (!elev.IsNull() && elev.AsInteger() == id)
            Pastreaza(tabelElevi, id, dm_.Q2, profil);
        for (const QString& t : profil.TabeleCuColoane()) {
            const TCamp proprietar = dm_.Q2.FieldByName(QStringLiteral("ID_") + t);
            const TCamp legatura = dm_.Q2.FieldByName(QStringLiteral("L_") + t);
            if (!proprietar.IsNull() && !legatura.IsNull() && proprietar.AsInteger() == legatura.AsInteger())
                Pastreaza(t, proprietar.AsInteger(), dm_.Q2, profil);
        }
    }
    dm_.Q2.Close();
    garda.Rollback();
    return marca;
}

std::optional<QString> TValoriCitite::TipDeDate(const TReferinta& r) const
{
    const TProfilCitit::TLinie* linie = Profil().Linie(r);
    if (!linie)
        return std::nullopt;
    return linie->tip;
}

void TValoriCitite::CitesteInregistrare(const QString& tabel, int id)
{
    const TProfilCitit& profil = Profil();
    TGardaTranzactie garda(dm_.Tr);
    const TInchidereQuery inchidere(dm_.Q2);
    dm_.Q2.SetSQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE ID_%1=:ID").arg(VerificaNumeTabel(tabel)));
    dm_.Q2.SetParam(QStringLiteral("ID"), id);
    randuri_[tabel][id];
    for (dm_.Q2.Open(); !dm_.Q2.Eof(); dm_.Q2.Next())
        Pastreaza(tabel, id, dm_.Q2, profil);
    dm_.Q2.Close();
    garda.Rollback();
}

const TValoriCitite::TRand* TValoriCitite::Rand(const QString& tabel, int id, const TReferinta& r)
{
    // A record missing from a table that CitesteTabel read has no rows at all, so it is not
    // queried.
    if (!randuri_.value(tabel).contains(id)) {
        if (tabeleCitite_.contains(tabel))
            return nullptr;
        if (tabel == tabelElevi)
            CitesteElev(id, Profil());
        else
            CitesteInregistrare(tabel, id);
    }
    const TRanduri& randuri = randuri_[tabel][id];
    const auto rand = randuri.constFind(TProfilCitit::Cheie(r));
    return rand == randuri.constEnd() ? nullptr : &*rand;
}

QString TValoriCitite::ValoareProprie(const TReferinta& r, const QString& proprietar, const TInregistrare& inreg)
{
    if (proprietar == inreg.tabel) {
        const TRand* rand = Rand(proprietar, inreg.id, r);
        return rand ? rand->text : QString();
    }
    // Only a graduate can reach a field of another table; any other record gets empty text for it.
    if (inreg.tabel != tabelElevi)
        return {};
    // A graduate reads a field of another table through the link IDF_<t> of its own row.
    const QString& legat = VerificaNumeTabel(proprietar);
    const TRand* rand = Rand(tabelElevi, inreg.id, r);
    if (!rand)
        return {};
    // Example: for a field owned by X, graduate 7's row of that field holds IDF_X = 12, and the
    // same field is then read in the rows of record 12 of X. A column missing from the query
    // throws, and a NULL link gives empty text.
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
    // Depth counts the links followed. Two fields similar to each other with DA resolve at depths
    // 0 to 32, then end as empty text at depth 33.
    if (adancime > lungimeMaximaLant)
        return {};
    const TProfilCitit::TLinie* gasita = Profil().Linie(r);
    if (!gasita)
        return {};
    const TProfilCitit::TLinie& linie = *gasita;
    // The own value alone is used when ONOREZ_SIMILAR is NU in any case, is empty, or the similar
    // field is blank. SELECTIV and OPTIONAL, matched exactly, try the own value first and follow
    // the link only when it is empty. Any other value follows the link alone.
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
    // With a kept profile, a graduate's first reading brings the profile's mark along.
    const std::shared_ptr<const TProfilCitit> memorat = dm_.ProfilMemorat;
    // The graduate's query brings the mark along, so the kept profile is checked without a query
    // of its own. The rows are read with the kept profile's tables.
    if (!profil_ && memorat && inregistrare.tabel == tabelElevi) {
        AlegeProfil(CitesteElev(inregistrare.id, *memorat));
        // Rows read for another profile may lack the links the new one follows.
        if (profil_ != memorat)
            randuri_.clear();
    }
    return Rezolva(r, inregistrare, 0);
}

QStringList TValoriCitite::CoduriAtinse(const std::vector<TReferinta>& campuri) const
{
    QStringList coduri;
    for (TReferinta r : campuri) {
        // Only field codes are gathered, not form or page: X similar to F.P.Y gives X, Y. The same
        // bound as in Rezolva stops a cycle.
        for (int adancime = 0; adancime <= lungimeMaximaLant; ++adancime) {
            if (!coduri.contains(r.camp))
                coduri << r.camp;
            const TProfilCitit::TLinie* linie = Profil().Linie(r);
            if (!linie || linie->similar.trimmed().isEmpty())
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
    // An empty code list becomes IN (''), so the statement stays valid. Rows are kept only for the
    // listed codes, yet the table counts as read, so other fields of its records then resolve as
    // absent.
    dm_.Q2.SetSQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE (%1) IN (%2) AND %3 IS NOT NULL")
                      .arg(ExpresieCoduri(coduri), parametri.isEmpty() ? QStringLiteral("''") : parametri.join(QLatin1Char(',')),
                           coloana));
    for (int i = 0; i < coduri.size(); ++i)
        dm_.Q2.SetParam(QStringLiteral("C%1").arg(i), coduri[i]);
    const TProfilCitit& profil = Profil();
    for (dm_.Q2.Open(); !dm_.Q2.Eof(); dm_.Q2.Next())
        Pastreaza(tabel, dm_.Q2.FieldByName(coloana).AsInteger(), dm_.Q2, profil);
    dm_.Q2.Close();
    garda.Rollback();
    tabeleCitite_ << tabel;
}
