#pragma once

#include <firebird/Interface.h>

class TDatabase;

// The one explicit transaction of the connection: started and ended by each
// operation, with the engine's default isolation and a bounded wait for rows
// that another connection holds.
class TTransaction {
public:
    static constexpr unsigned char AsteptareBlocare = 10;  // seconds

    explicit TTransaction(TDatabase& db);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return tranzactie_ != nullptr; }
    Firebird::ITransaction* Handle() const { return tranzactie_; }

private:
    TDatabase& db_;
    Firebird::ITransaction* tranzactie_ = nullptr;
};
