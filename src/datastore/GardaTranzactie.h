#pragma once

class TTransaction;

// Brackets database work in the shared transaction. When the transaction is not
// active the guard starts it; Commit() then commits it, and the destructor rolls
// it back if it is still active (after an error). When the transaction is already
// active the guard works inside it and leaves ending it to the caller.
class TGardaTranzactie {
public:
    explicit TGardaTranzactie(TTransaction& tr);
    ~TGardaTranzactie();
    TGardaTranzactie(const TGardaTranzactie&) = delete;
    TGardaTranzactie& operator=(const TGardaTranzactie&) = delete;

    void Commit();    // commits a transaction this guard started
    void Rollback();  // ends a read-only look-up that this guard started

private:
    TTransaction& tr_;
    bool aStartat_;
};
