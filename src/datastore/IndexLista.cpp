/*
 * Keeps the expression index IX_DATE_LISTA on DATE in step with the fields the profile's list
 * template reaches: the stored expression text is read from RDB$INDICES, and the index is dropped
 * and made again only when that text differs.
 */
#include "datastore/IndexLista.h"

#include "datastore/Dm.h"
#include "datastore/Valori.h"
#include "datastore/ValoriCitite.h"
#include "profile/RegistruProfil.h"

namespace {

const QString numeIndex = QStringLiteral("IX_DATE_LISTA");

QString Literal(const QString& text)
{
    QString dublat = text;
    // Quotes are doubled for SQL, so O'B becomes 'O''B'.
    dublat.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + dublat + QLatin1Char('\'');
}

}

QString ExpresieCoduri(const QStringList& coduri)
{
    QStringList literale;
    for (const QString& cod : coduri)
        literale << Literal(cod);
    literale.sort();
    literale.removeDuplicates();
    return QStringLiteral("CASE WHEN COD_CAMP IN (%1) THEN COD_CAMP END")
        .arg(literale.isEmpty() ? QStringLiteral("''") : literale.join(QLatin1Char(',')));
}

void AsiguraIndexLista(TDm& dm)
{
    const QString sablon = ProfilInregistrat()->ListaCampuriElev();
    const QString expresie
        = QStringLiteral("(%1)").arg(ExpresieCoduri(TValoriCitite(dm).CoduriAtinse(ReferinteSablon(sablon))));
    dm.Q2.SetSQL(QStringLiteral("select cast(RDB$EXPRESSION_SOURCE as varchar(4000)) as SURSA from RDB$INDICES "
                                "where RDB$INDEX_NAME = :NUME"));
    dm.Q2.SetParam(QStringLiteral("NUME"), numeIndex);
    dm.Q2.Open();
    const bool exista = !dm.Q2.Eof();
    const QString existenta = exista ? dm.Q2.FieldByName(QStringLiteral("SURSA")).AsString().trimmed() : QString();
    dm.Q2.Close();
    // Equal text means the same codes, since ExpresieCoduri sorts them and drops repeats; the
    // index is then left alone.
    if (exista && existenta == expresie)
        return;
    if (exista) {
        dm.Q2.SetSQL(QStringLiteral("DROP INDEX ") + numeIndex);
        dm.Q2.ExecSQL();
    }
    dm.Q2.SetSQL(QStringLiteral("CREATE INDEX %1 ON \"DATE\" COMPUTED BY %2").arg(numeIndex, expresie));
    dm.Q2.ExecSQL();
}
