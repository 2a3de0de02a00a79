#pragma once

#include <firebird/Interface.h>

#include <QHash>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

class TDatabase;
class TTransaction;
class TInstructiunePregatita;
class TQuery;

// One field of a query's current row.
class TCamp {
public:
    TCamp(const TInstructiunePregatita& instructiune, int index) : instr_(instructiune), index_(index) {}
    bool IsNull() const;
    QString AsString() const;    // NULL reads as empty text
    int AsInteger() const;       // NULL or a non-number is an error
    qint64 AsInt64() const;

private:
    const TInstructiunePregatita& instr_;
    int index_;
};

// An SQL statement with named parameters, run in the shared transaction:
// open / next / field by name / close for a result set, ExecSQL for the rest.
class TQuery {
public:
    TQuery(TDatabase& db, TTransaction& tr);
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    void SetSQL(const QString& sql);    // closes the query; a new text forgets the parameters
    const QString& SQL() const { return sql_; }
    void SetParam(const QString& nume, const QVariant& valoare);  // a null QVariant is NULL

    void Open();
    bool Active() const { return cursor_ != nullptr; }
    bool Eof() const { return eof_; }
    void Next();
    void Close();
    void ExecSQL();

    TCamp FieldByName(const QString& nume) const;
    bool AreCamp(const QString& nume) const;
    Firebird::ITransaction* TranzactieCursor() const { return cursor_ ? tranzactieCursor_ : nullptr; }

private:
    TInstructiunePregatita& Pregateste();
    void Citeste();

    TDatabase& db_;
    TTransaction& tr_;
    QString sql_;
    QHash<QString, QVariant> parametri_;
    TInstructiunePregatita* deschisa_ = nullptr;
    Firebird::IResultSet* cursor_ = nullptr;
    Firebird::ITransaction* tranzactieCursor_ = nullptr;
    bool eof_ = true;
};

// Closes a query when the scope ends, also when an error interrupts the work.
class TInchidereQuery {
public:
    explicit TInchidereQuery(TQuery& q) : q_(q) {}
    ~TInchidereQuery() { q_.Close(); }
    TInchidereQuery(const TInchidereQuery&) = delete;
    TInchidereQuery& operator=(const TInchidereQuery&) = delete;

private:
    TQuery& q_;
};

// Runs a look-up with the given parameters and tells whether it returned a row;
// the query is closed afterwards.
bool ExistaRand(TQuery& q, const QString& sql,
                std::initializer_list<std::pair<QString, QVariant>> parametri);
