#pragma once

#include "datastore/Conexiune.h"
#include "datastore/EroareDeschidere.h"

#include <firebird/Interface.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TInstructiunePregatita;
class TQuery;

// The connection to one database: a file through the embedded engine, or a
// database of a Firebird server (Server set). It keeps the statements prepared on the attachment, so that each SQL text is
// prepared once and then executed in whatever transaction is current.
class TDatabase {
public:
    TDatabase();
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    QString DatabaseName;
    QStringList Params;  // "USER_NAME=...", "password=..."
    // A database on a Firebird server, reached through the network with the
    // connection's user and password (DatabaseName and Params are not used).
    std::optional<TConexiune> Server;

    // How the database is named to the user: its file or its place on the server.
    QString Descriere() const;

    // Opens the file; a failure comes out as EMerovat telling its cause in Romanian.
    void Open();
    // Why the last Open failed (nothing after a successful one).
    const std::optional<TEsecDeschidere>& EsecDeschidere() const { return esec_; }
    void Close();
    bool Connected() const { return atasare_ != nullptr; }
    Firebird::IAttachment* Atasare() const { return atasare_; }

    // A prepared statement for sql that no open cursor uses; prepared now when
    // there is none. tr is the transaction to prepare in.
    TInstructiunePregatita& Instructiune(const QString& sql, Firebird::ITransaction* tr);
    // Frees the prepared statements that no cursor uses: DDL must not meet a
    // statement still prepared on the table it changes, and afterwards the
    // statements must see the new columns.
    void ElibereazaInstructiuni();
    // Statements prepared so far (for tests and benchmarks of the cache).
    int NumarInstructiuni() const;

    void InregistreazaQuery(TQuery* q);
    void ScoateQuery(TQuery* q);
    // Closes every open cursor that runs in tr (before tr ends).
    void InchideCursoareleDin(Firebird::ITransaction* tr);

private:
    QByteArray BlocParametri() const;

    Firebird::IProvider* furnizor_ = nullptr;
    Firebird::IAttachment* atasare_ = nullptr;
    std::unordered_map<QString, std::vector<std::unique_ptr<TInstructiunePregatita>>> instructiuni_;
    std::vector<TQuery*> interogari_;
    std::optional<TEsecDeschidere> esec_;
};
