#include "datastore/Transaction.h"

#include "datastore/Database.h"
#include "datastore/FbApi.h"

using namespace Firebird;

TTransaction::TTransaction(TDatabase& db) : db_(db) {}

TTransaction::~TTransaction()
{
    if (!tranzactie_)
        return;
    try {
        Rollback();
    } catch (const EMerovat&) {
        // Nothing more can be done for a transaction the engine refuses to end.
    }
}

void TTransaction::StartTransaction()
{
    if (tranzactie_)
        throw EMerovat(QStringLiteral("Tranzactia este deja activa."));
    if (!db_.Connected())
        throw EMerovat(QStringLiteral("Nu exista conexiune la baza de date."));
    tranzactie_ = FbApi::Apel([&](ThrowStatusWrapper* st) {
        return db_.Atasare()->startTransaction(st, 0, nullptr);
    });
}

// A failed commit leaves the transaction running, so that the caller's guard
// can roll it back and free its locks.
void TTransaction::Commit()
{
    if (!tranzactie_)
        throw EMerovat(QStringLiteral("Tranzactia nu este activa."));
    db_.InchideCursoareleDin(tranzactie_);
    FbApi::Apel([&](ThrowStatusWrapper* st) { tranzactie_->commit(st); });
    tranzactie_ = nullptr;
}

// A rollback that fails (a lost connection) still ends the transaction here.
void TTransaction::Rollback()
{
    if (!tranzactie_)
        throw EMerovat(QStringLiteral("Tranzactia nu este activa."));
    db_.InchideCursoareleDin(tranzactie_);
    ITransaction* tranzactie = tranzactie_;
    tranzactie_ = nullptr;
    try {
        FbApi::Apel([&](ThrowStatusWrapper* st) { tranzactie->rollback(st); });
    } catch (const EMerovat&) {
        tranzactie->release();
        throw;
    }
}
