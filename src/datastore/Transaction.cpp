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
    // The engine's default (a snapshot that writes and waits for a row another
    // connection holds), but waiting at most AsteptareBlocare seconds: another
    // workstation's transaction never stops this one for longer.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_concurrency, isc_tpb_write, isc_tpb_wait,
                                        isc_tpb_lock_timeout, 1, AsteptareBlocare};
    tranzactie_ = FbApi::Apel([&](ThrowStatusWrapper* st) {
        return db_.Atasare()->startTransaction(st, sizeof tpb, tpb);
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
