/*
 * Checks that TraduceParametri replaces each :NAME placeholder with ? and lists the names in order
 * of appearance, upper-cased and once per use, so a repeated :N gives N twice.
 */
#include "datastore/ParametriSql.h"

#include <gtest/gtest.h>

struct CazParametri {
    const char* sql;
    const char* pozitional;
    std::vector<QString> nume;
};

TEST(ParametriSql, NamesBecomePositionsAndQuotedTextStaysAlone)
{
    // Text in single or double quotes, including a doubled '' inside a string, and text in block
    // or line comments is left alone. $ counts as part of a name. A colon followed by a space is
    // no placeholder.
    const CazParametri cazuri[] = {
        {"select * from T where A = :A", "select * from T where A = ?", {"A"}},
        {"select R from RDB$RELATIONS where RDB$RELATION_NAME = :RDB$RELATION_NAME",
         "select R from RDB$RELATIONS where RDB$RELATION_NAME = ?", {"RDB$RELATION_NAME"}},
        {"update T set N = :N, E = :e where (N = :N)", "update T set N = ?, E = ? where (N = ?)", {"N", "E", "N"}},
        {"SELECT * FROM \"DATE\" WHERE X=:X", "SELECT * FROM \"DATE\" WHERE X=?", {"X"}},
        {"select ':NU', \"A:B\" from T where Y=:Y", "select ':NU', \"A:B\" from T where Y=?", {"Y"}},
        {"select 'it''s :NU' from T where Y=:Y", "select 'it''s :NU' from T where Y=?", {"Y"}},
        {"select 1 /* :NU */ from T -- :NU\nwhere Z=:Z", "select 1 /* :NU */ from T -- :NU\nwhere Z=?", {"Z"}},
        {"insert into T values (:A,:B)", "insert into T values (?,?)", {"A", "B"}},
        {"select a : b from T", "select a : b from T", {}},
        {"values ('PA', 'DA')", "values ('PA', 'DA')", {}},
    };
    for (const CazParametri& caz : cazuri) {
        const TParametriSql rezultat = TraduceParametri(QString::fromUtf8(caz.sql));
        EXPECT_EQ(rezultat.sqlPozitional.toStdString(), caz.pozitional) << caz.sql;
        EXPECT_EQ(rezultat.numePozitii, caz.nume) << caz.sql;
    }
}
