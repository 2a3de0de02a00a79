/*
 * Builds a plain-text picture of the whole database behind dm, so that two databases can be
 * compared line by line. It lists the user tables by name and reads each table's column names from
 * the system tables. It then reads every row as one '|'-joined string and sorts the rows within
 * each table, so their stored order does not matter. Last come the user generators with their
 * current values.
 */
#include "support/ContinutBaza.h"

#include "support/BazaTest.h"

std::string ContinutBaza(TDm& dm)
{
    using namespace BazaTest;
    QStringList randuri;
    const QStringList tabele = Texte(dm, "select trim(RDB$RELATION_NAME) as R from RDB$RELATIONS "
                                         "where RDB$SYSTEM_FLAG = 0 order by 1");
    for (const QString& tabel : tabele) {
        const QStringList coloane = Texte(dm, QStringLiteral("select trim(RDB$FIELD_NAME) as R from RDB$RELATION_FIELDS "
                                                             "where RDB$RELATION_NAME = '%1' order by 1").arg(tabel));
        QStringList valori;
        for (const QString& coloana : coloane)
            valori << QStringLiteral("coalesce(cast(\"%1\" as varchar(300)), '<null>')").arg(coloana);
        // Each column is cast to varchar(300), and a null becomes "<null>", so one null does not
        // make the whole row null. For example, table T with A=1 and B null gives "T|1|<null>".
        // Columns follow name order, not position.
        QStringList randuriTabel = Texte(dm, QStringLiteral("select '%1|' || %2 as R from \"%1\"")
                                                 .arg(tabel, valori.join(QStringLiteral(" || '|' || "))));
        randuriTabel.sort();
        randuri << randuriTabel;
    }
    for (const QString& generator : Texte(dm, "select trim(RDB$GENERATOR_NAME) as R from RDB$GENERATORS "
                                              "where RDB$SYSTEM_FLAG = 0 order by 1"))
        randuri << generator + QStringLiteral("=%1").arg(Intreg(dm, QStringLiteral("select gen_id(%1, 0) as R from RDB$DATABASE").arg(generator)));
    return randuri.join(QLatin1Char('\n')).toStdString();
}
