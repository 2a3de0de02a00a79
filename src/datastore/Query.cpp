/*
 * Implements a named-parameter query over prepared statements obtained from the database by SQL
 * text. SetSQL and SetParam only store the text and values. Open prepares or reuses the statement,
 * marks it busy, opens a cursor in the current transaction and fetches the first row. Next fetches
 * further rows, and Close releases the cursor and clears the busy mark. A TCamp reads from the
 * statement at call time, so its value follows the query's current row.
 */
#include "datastore/Query.h"

#include "datastore/Database.h"
#include "datastore/FbApi.h"
#include "datastore/InstructiunePregatita.h"
#include "datastore/Transaction.h"

using namespace Firebird;

bool TCamp::IsNull() const { return instr_.EsteNull(index_); }

QString TCamp::AsString() const { return instr_.Text(index_); }

qint64 TCamp::AsInt64() const { return instr_.Intreg(index_); }

int TCamp::AsInteger() const { return static_cast<int>(instr_.Intreg(index_)); }

TQuery::TQuery(TDatabase& db, TTransaction& tr) : db_(db), tr_(tr) { db_.InregistreazaQuery(this); }

TQuery::~TQuery()
{
    Close();
    db_.ScoateQuery(this);
}

void TQuery::SetSQL(const QString& sql)
{
    Close();
    // Parameters survive only when the same text is set again, so a loop can reset the text and
    // keep its values.
    if (sql != sql_)
        parametri_.clear();
    sql_ = sql;
}

void TQuery::SetParam(const QString& nume, const QVariant& valoare)
{
    parametri_.insert(nume.toUpper(), valoare);
}

TInstructiunePregatita& TQuery::Pregateste()
{
    if (!tr_.InTransaction())
        throw EMerovat(QStringLiteral("Tranzactia nu este activa."));
    TInstructiunePregatita& instructiune = db_.Instructiune(sql_, tr_.Handle());
    instructiune.ScrieParametri(parametri_);
    return instructiune;
}

void TQuery::Open()
{
    Close();
    TInstructiunePregatita& instructiune = Pregateste();
    if (!instructiune.EsteSelect())
        throw EMerovat(QStringLiteral("Instructiunea nu intoarce randuri: %1").arg(sql_));
    cursor_ = instructiune.DeschideCursor(tr_.Handle());
    instructiune.ocupata = true;
    deschisa_ = &instructiune;
    // The transaction handle is remembered so that TranzactieCursor can report which transaction
    // the open cursor belongs to.
    tranzactieCursor_ = tr_.Handle();
    Citeste();
}

void TQuery::Citeste()
{
    const int rezultat = FbApi::Apel([&](ThrowStatusWrapper* st) {
        return cursor_->fetchNext(st, deschisa_->BufferIesire());
    });
    // Any result other than RESULT_OK, such as running out of rows, sets the end mark.
    eof_ = rezultat != IStatus::RESULT_OK;
}

void TQuery::Next()
{
    // Calling Next after the end, or on a closed query, does nothing.
    if (!cursor_ || eof_)
        return;
    Citeste();
}

void TQuery::Close()
{
    if (cursor_) {
        IResultSet* cursor = cursor_;
        // cursor_ is cleared before closing, so if the close fails the query is still left closed
        // and no later call touches that cursor again.
        cursor_ = nullptr;
        try {
            FbApi::Apel([&](ThrowStatusWrapper* st) { cursor->close(st); });
        } catch (const EMerovat&) {
            // The transaction ended under the cursor; nothing is left to close.
            cursor->release();
        }
    }
    if (deschisa_)
        deschisa_->ocupata = false;
    deschisa_ = nullptr;
    tranzactieCursor_ = nullptr;
    eof_ = true;
}

void TQuery::ExecSQL()
{
    Close();
    TInstructiunePregatita& instructiune = Pregateste();
    if (!instructiune.EsteDdl()) {
        instructiune.Executa(tr_.Handle());
        return;
    }
    // DDL: no other statement may stay prepared, and this one is not kept.
    instructiune.ocupata = true;
    db_.ElibereazaInstructiuni();
    struct Eliberare {
        TDatabase& db;
        TInstructiunePregatita& instructiune;
        ~Eliberare()
        {
            instructiune.ocupata = false;
            db.ElibereazaInstructiuni();
        }
    } eliberare{db_, instructiune};
    instructiune.Executa(tr_.Handle());
}

bool TQuery::AreCamp(const QString& nume) const
{
    return deschisa_ && deschisa_->IndexCamp(nume) >= 0;
}

TCamp TQuery::FieldByName(const QString& nume) const
{
    if (!deschisa_)
        throw EMerovat(QStringLiteral("Interogarea nu este deschisa: %1").arg(sql_));
    const int index = deschisa_->IndexCamp(nume);
    if (index < 0)
        throw EMerovat(QStringLiteral("Campul %1 nu exista in rezultat.").arg(nume));
    // FieldByName throws on an empty result, so callers must check Eof first.
    if (eof_)
        throw EMerovat(QStringLiteral("Nu exista un rand curent din care sa citesc campul %1.").arg(nume));
    return TCamp(*deschisa_, index);
}

bool ExistaRand(TQuery& q, const QString& sql,
                std::initializer_list<std::pair<QString, QVariant>> parametri)
{
    q.SetSQL(sql);
    for (const auto& [nume, valoare] : parametri)
        q.SetParam(nume, valoare);
    q.Open();
    // The query is closed before returning, so its cursor does not stay open in the transaction.
    const bool exista = !q.Eof();
    q.Close();
    return exista;
}
