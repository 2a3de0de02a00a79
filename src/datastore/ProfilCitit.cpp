/*
 * Reads the whole PROFIL_DIPLOMA table into a hash keyed by form, page and field codes. While
 * reading, it builds the same count, sum and maximum of row versions that SqlMarca computes on the
 * server, so a later mark query can be compared with it. It also gathers the owner tables other
 * than ELEVI and keeps those for which DATE has both link columns. Both reads happen in a guarded
 * transaction that is rolled back.
 */
#include "datastore/ProfilCitit.h"

#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"

#include <QSet>

namespace {

const QString tabelElevi = QStringLiteral("ELEVI");

QString Text(const TQuery& q, const QString& camp) { return q.FieldByName(camp).AsString(); }

// On an empty table SUM and MAX give NULL. Reading NULL as zero makes an empty profile's mark
// equal to the all-zero mark that Citeste starts from.
qint64 IntregSauZero(const TQuery& q, const QString& camp)
{
    const TCamp c = q.FieldByName(camp);
    return c.IsNull() ? 0 : c.AsInt64();
}

}

// QChar(1) separates the codes so that, as long as no code contains it, triples such as
// ("AB","C","D") and ("A","BC","D") get different keys.
QString TProfilCitit::Cheie(const TReferinta& r) { return r.formular + QChar(1) + r.pagina + QChar(1) + r.camp; }

QString TProfilCitit::SqlMarca()
{
    return QStringLiteral("(SELECT COUNT(*) AS P_RANDURI, SUM(RDB$RECORD_VERSION) AS P_SUMA, "
                          "MAX(RDB$RECORD_VERSION) AS P_MAXIM FROM PROFIL_DIPLOMA)");
}

TProfilCitit::TMarca TProfilCitit::MarcaDin(const TQuery& q)
{
    return {IntregSauZero(q, QStringLiteral("P_RANDURI")), IntregSauZero(q, QStringLiteral("P_SUMA")),
            IntregSauZero(q, QStringLiteral("P_MAXIM"))};
}

std::shared_ptr<const TProfilCitit> TProfilCitit::Citeste(TDm& dm)
{
    auto profil = std::make_shared<TProfilCitit>();
    TGardaTranzactie garda(dm.Tr);
    const TInchidereQuery inchidere(dm.Q1);
    dm.Q1.SetSQL(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, ONOREZ_SIMILAR, SIMILAR_CU, ASOCIAT_CU, "
                                "TIP_DE_DATE, RDB$RECORD_VERSION AS VERSIUNE_RAND FROM PROFIL_DIPLOMA"));
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next()) {
        const TReferinta r{Text(dm.Q1, QStringLiteral("COD_FORMULAR")), Text(dm.Q1, QStringLiteral("COD_PAGINA")),
                           Text(dm.Q1, QStringLiteral("COD_CAMP"))};
        const TLinie linie{Text(dm.Q1, QStringLiteral("ONOREZ_SIMILAR")), Text(dm.Q1, QStringLiteral("SIMILAR_CU")),
                           Text(dm.Q1, QStringLiteral("ASOCIAT_CU")), Text(dm.Q1, QStringLiteral("TIP_DE_DATE"))};
        profil->linii_.insert(Cheie(r), linie);
        // Keeps owners in first-seen order, without duplicates.
        if (linie.proprietar != tabelElevi && !profil->tabeleLegate_.contains(linie.proprietar))
            profil->tabeleLegate_ << linie.proprietar;
        const qint64 versiune = dm.Q1.FieldByName(QStringLiteral("VERSIUNE_RAND")).AsInt64();
        TMarca& m = profil->marca_;
        ++m.randuri;
        m.suma += versiune;
        m.maxim = std::max(m.maxim, versiune);
    }
    dm.Q1.Close();
    QSet<QString> coloane;
    dm.Q1.SetSQL(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NUME FROM RDB$RELATION_FIELDS "
                                "WHERE RDB$RELATION_NAME = 'DATE'"));
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next())
        coloane.insert(Text(dm.Q1, QStringLiteral("NUME")));
    dm.Q1.Close();
    // The column check below works on names already read, so the transaction can end here.
    garda.Rollback();
    // An owner missing either ID_<t> or IDF_<t> in DATE stays in TabeleLegate but is left out of
    // TabeleCuColoane.
    for (const QString& t : std::as_const(profil->tabeleLegate_)) {
        if (coloane.contains(QStringLiteral("ID_") + t) && coloane.contains(QStringLiteral("IDF_") + t))
            profil->tabeleCuColoane_ << t;
    }
    return profil;
}

const TProfilCitit::TLinie* TProfilCitit::Linie(const TReferinta& r) const
{
    const auto gasita = linii_.constFind(Cheie(r));
    // Returns null when the reference has no line in the profile.
    return gasita == linii_.constEnd() ? nullptr : &*gasita;
}
