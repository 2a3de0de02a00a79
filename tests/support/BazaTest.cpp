/*
 * Gives tests a private database and short SQL helpers. TDosarTest copies a blank database file
 * into its own folder. It then hands out data modules on that copy: started through
 * DataModuleCreate, or with the database opened directly. The BazaTest functions run SQL on the
 * module's Q4 query inside a transaction guard, committing writes and rolling back reads. The read
 * helpers expect their value in a column named R.
 */
#include "support/BazaTest.h"

#include "datastore/GardaTranzactie.h"

#include <QFile>
#include <stdexcept>

// The path ends in a slash so file names can be appended directly; QFile::copy fails rather than
// overwrite an existing file, and that failure stops the test setup.
TDosarTest::TDosarTest() : cale_(dosar_.path() + QLatin1Char('/'))
{
    if (!QFile::copy(QStringLiteral(MEROVAT_BLANK_FDB), cale_ + QStringLiteral("BLANK.FDB")))
        throw std::runtime_error("cannot copy the blank database");
}

std::unique_ptr<TDm> TDosarTest::DataModule() const { return std::make_unique<TDm>(cale_); }

// The module is returned after DataModuleCreate has run on it.
std::unique_ptr<TDm> TDosarTest::Pornit() const
{
    auto dm = DataModule();
    dm->DataModuleCreate();
    return dm;
}

// Opens the database on the copied file without running DataModuleCreate.
std::unique_ptr<TDm> TDosarTest::Deschis() const
{
    auto dm = DataModule();
    dm->Db.DatabaseName = CaleBaza();
    dm->Db.Params = QStringList{"USER_NAME=sysdba", "password=tulipvane"};
    dm->Db.Open();
    return dm;
}

namespace BazaTest {

void Executa(TDm& dm, const QString& sql)
{
    TGardaTranzactie garda(dm.Tr);
    dm.Q4.SetSQL(sql);
    dm.Q4.ExecSQL();
    garda.Commit();
}

namespace {
QVariant PrimaValoare(TDm& dm, const QString& sql, bool intreg)
{
    TGardaTranzactie garda(dm.Tr);
    dm.Q4.SetSQL(sql);
    dm.Q4.Open();
    // A query that returns no row is an error that names the SQL, not a silent default.
    if (dm.Q4.Eof())
        throw std::runtime_error("no row: " + sql.toStdString());
    const TCamp camp = dm.Q4.FieldByName(QStringLiteral("R"));
    const QVariant v = intreg ? QVariant(camp.AsInteger()) : QVariant(camp.AsString());
    dm.Q4.Close();
    // Reads are rolled back because nothing was written.
    garda.Rollback();
    return v;
}
}

int Intreg(TDm& dm, const QString& sql) { return PrimaValoare(dm, sql, true).toInt(); }

QString Text(TDm& dm, const QString& sql) { return PrimaValoare(dm, sql, false).toString(); }

QStringList Texte(TDm& dm, const QString& sql)
{
    QStringList texte;
    TGardaTranzactie garda(dm.Tr);
    dm.Q4.SetSQL(sql);
    // Collects the R column from every row, so an empty result gives an empty list.
    for (dm.Q4.Open(); !dm.Q4.Eof(); dm.Q4.Next())
        texte << dm.Q4.FieldByName(QStringLiteral("R")).AsString();
    dm.Q4.Close();
    garda.Rollback();
    return texte;
}

int AdaugaInregistrare(TDm& dm, const QString& tabel)
{
    // The table's generator is advanced by one, and its new value becomes the key of an otherwise
    // empty row; the table name goes into the SQL text, so it must be a plain identifier.
    const int id = Intreg(dm, QStringLiteral("select gen_id(G_ID_%1, 1) as R from RDB$DATABASE").arg(tabel));
    Executa(dm, QStringLiteral("insert into %1 (ID_%1) values (%2)").arg(tabel).arg(id));
    return id;
}

void ScrieValoare(TDm& dm, const QString& pagina, const QString& camp, const QString& tabel, int id,
                  const QString& text)
{
    TGardaTranzactie garda(dm.Tr);
    // DATE is quoted because it is a reserved word in Firebird SQL; the values are bound as
    // parameters and VALOARE_NUM is always written as 0.
    dm.Q4.SetSQL(QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_%1) "
                                "values ('Merovat', :P, :C, :T, 0, :ID)").arg(tabel));
    dm.Q4.SetParam(QStringLiteral("P"), pagina);
    dm.Q4.SetParam(QStringLiteral("C"), camp);
    dm.Q4.SetParam(QStringLiteral("T"), text);
    dm.Q4.SetParam(QStringLiteral("ID"), id);
    dm.Q4.ExecSQL();
    garda.Commit();
}

}
