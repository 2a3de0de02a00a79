/*
 * Keeps the database schema current at start-up. UpgradeSchema walks a fixed list of version
 * steps. Each step re-reads CONFID_DB.VERSIUNE inside PasPornire and applies its statements only
 * while the stored version is below the step's threshold. CreateEntityTables reads the table names
 * from TABELE, validates each one, and runs five sub-steps per table in separate PasPornire
 * transactions. Each sub-step checks the system tables before creating anything, so running it
 * again changes nothing. The pass ends by making sure the value index exists.
 */
#include "datastore/Schema.h"

#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/NumeTabel.h"
#include "datastore/PasPornire.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace {

struct TPasVersiune {
    int prag;  // the step runs when the stored version is below this
    QStringList instructiuni;
};

const std::vector<TPasVersiune>& PasiVersiune()
{
    // Each step's last statement stores the version it brings, so the number commits together with
    // the changes. For example, a stored version of 3 skips the steps with thresholds 2 and 3,
    // then runs 4 and, after re-reading 4, runs 5.
    static const std::vector<TPasVersiune> pasi = {
        {2, {QStringLiteral("ALTER TABLE PROFIL_DIPLOMA ADD LATIME_SUGERATA INTEGER, ADD COD_LINIE VARCHAR(32)"),
             QStringLiteral("UPDATE CONFID_DB SET VERSIUNE=2")}},
        {3, {QStringLiteral("ALTER TABLE PROFIL_DIPLOMA ADD ORDINE INTEGER"),
             QStringLiteral("UPDATE CONFID_DB SET VERSIUNE=3")}},
        {4, {QStringLiteral("UPDATE CONFID_DB SET VERSIUNE=4")}},
        {5, {QStringLiteral("UPDATE CONFID_DB SET VERSIUNE=5")}},
    };
    return pasi;
}

// Constraints are found by the exact names the Ensure functions give them.
const QString sqlConstrangere = QStringLiteral(
    "select    RDB$CONSTRAINT_NAME from    RDB$RELATION_CONSTRAINTS where    RDB$CONSTRAINT_NAME = :RDB$CONSTRAINT_NAME");

void Executa(TQuery& q, const QString& sql)
{
    q.SetSQL(sql);
    q.ExecSQL();
}

void EnsureTable(TDm& dm, const QString& t)
{
    const bool exista = ExistaRand(dm.Q2, QStringLiteral(
        "select    RDB$RELATION_NAME from    RDB$RELATIONS where    RDB$RELATION_NAME = :RDB$RELATION_NAME"),
        {{QStringLiteral("RDB$RELATION_NAME"), t}});
    if (!exista)
        Executa(dm.Q2, QStringLiteral("create table ") + t + QStringLiteral("(") + QStringLiteral("    ID_") + t
                           + QStringLiteral(" INTEGER NOT NULL ") + QStringLiteral(");"));
}

void EnsurePrimaryKey(TDm& dm, const QString& t)
{
    if (!ExistaRand(dm.Q2, sqlConstrangere, {{QStringLiteral("RDB$CONSTRAINT_NAME"), QStringLiteral("PK_") + t}}))
        Executa(dm.Q2, QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD CONSTRAINT PK_") + t
                           + QStringLiteral(" PRIMARY KEY (ID_") + t + QStringLiteral(");"));
}

void EnsureGenerator(TDm& dm, const QString& t)
{
    const bool exista = ExistaRand(dm.Q2, QStringLiteral(
        "select    RDB$GENERATOR_NAME from    RDB$GENERATORS where    RDB$GENERATOR_NAME = :RDB$GENERATOR_NAME"),
        {{QStringLiteral("RDB$GENERATOR_NAME"), QStringLiteral("G_ID_") + t}});
    if (exista)
        return;
    Executa(dm.Q2, QStringLiteral("CREATE GENERATOR G_ID_") + t + QStringLiteral(";"));
    Executa(dm.Q2, QStringLiteral("SET GENERATOR G_ID_") + t + QStringLiteral(" TO 0;"));
}

void EnsureLinkColumns(TDm& dm, const QString& t)
{
    // ID_<t> and IDF_<t> are checked separately, so a database that has only one of them gets the
    // other.
    for (const QString& prefix : {QStringLiteral("ID_"), QStringLiteral("IDF_")}) {
        const bool exista = ExistaRand(dm.Q2, QStringLiteral(
            "SELECT * FROM RDB$RELATION_FIELDS WHERE (RDB$RELATION_NAME=:TAB) AND (RDB$FIELD_NAME=:FLD)"),
            {{QStringLiteral("TAB"), QStringLiteral("DATE")}, {QStringLiteral("FLD"), prefix + t}});
        if (!exista)
            Executa(dm.Q3, QStringLiteral("ALTER TABLE \"DATE\" ADD ") + prefix + t + QStringLiteral(" INTEGER"));
    }
}

void EnsureForeignKeys(TDm& dm, const QString& t)
{
    // FK_<t>_1 ties ID_<t> and FK_<t>_2 ties IDF_<t>, both to the table's ID_<t>. Deleting a row
    // of t then deletes the DATE rows linked to it through either column.
    const QString chei[][2] = {{QStringLiteral("_1"), QStringLiteral("ID_")},
                               {QStringLiteral("_2"), QStringLiteral("IDF_")}};
    for (const auto& [sufix, coloana] : chei) {
        const QString nume = QStringLiteral("FK_") + t + sufix;
        if (!ExistaRand(dm.Q2, sqlConstrangere, {{QStringLiteral("RDB$CONSTRAINT_NAME"), nume}}))
            Executa(dm.Q2, QStringLiteral("alter table \"DATE\" add constraint ") + nume
                               + QStringLiteral(" foreign key (") + coloana + t + QStringLiteral(") references ")
                               + t + QStringLiteral("(ID_") + t + QStringLiteral(") on delete CASCADE"));
    }
}

// Graduates are found by their CNP among the values: an index on the value
// keeps that look-up fast on a large database. The value alone, not the field
// code with it: an index led by the field code would be joined to the graduate
// index in every per-graduate update, walking all graduates' values of that field.
void EnsureIndexValori(TDm& dm)
{
    const bool exista = ExistaRand(dm.Q2, QStringLiteral(
        "select RDB$INDEX_NAME from RDB$INDICES where RDB$INDEX_NAME = :RDB$INDEX_NAME"),
        {{QStringLiteral("RDB$INDEX_NAME"), QStringLiteral("IX_DATE_VALOARE")}});
    if (!exista)
        Executa(dm.Q2, QStringLiteral("CREATE INDEX IX_DATE_VALOARE ON \"DATE\" (VALOARE_TEXT)"));
}

}

void UpgradeSchema(TDm& dm)
{
    // The version is read again under the start-up lock before each step, so
    // that a step another program ran meanwhile is not run a second time.
    for (const TPasVersiune& pas : PasiVersiune()) {
        PasPornire(dm, [&] {
            dm.Q1.SetSQL(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB"));
            dm.Q1.Open();
            const int versiune = dm.Q1.FieldByName(QStringLiteral("VERSIUNE")).AsInteger();
            dm.Q1.Close();
            // A version at or above the threshold means this step, or another program's run of it,
            // is already done.
            if (versiune >= pas.prag)
                return;
            for (const QString& sql : pas.instructiuni)
                Executa(dm.Q1, sql);
        });
    }
}

void CreateEntityTables(TDm& dm)
{
    QStringList tabele;
    {
        TGardaTranzactie garda(dm.Tr);
        dm.Q1.SetSQL(QStringLiteral("select NUME_TABEL from TABELE"));
        for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next())
            tabele << dm.Q1.FieldByName(QStringLiteral("NUME_TABEL")).AsString();
        dm.Q1.Close();
        // Committed before the sub-steps start, because each PasPornire needs Tr to be inactive.
        garda.Commit();
    }
    using TSubpas = void (*)(TDm&, const QString&);
    const TSubpas subpasi[] = {EnsureTable, EnsurePrimaryKey, EnsureGenerator, EnsureLinkColumns,
                               EnsureForeignKeys};
    for (const QString& t : tabele) {
        // A bad name throws here, before any of its DDL runs, which stops the whole pass; tables
        // already handled stay done.
        VerificaNumeTabel(t);
        for (TSubpas subpas : subpasi)
            PasPornire(dm, [&] { subpas(dm, t); });
    }
    // Runs once, after every table's sub-steps.
    PasPornire(dm, [&] { EnsureIndexValori(dm); });
}
