#pragma once

#include "datastore/ParametriSql.h"

#include <firebird/Interface.h>

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

// One statement prepared on the attachment, with its input and output messages.
// It runs in whatever transaction it is given; a statement that has an open
// cursor is busy and is not handed out again until the cursor closes.
class TInstructiunePregatita {
public:
    TInstructiunePregatita(Firebird::IAttachment* atasare, Firebird::ITransaction* tr,
                           const QString& sql);
    ~TInstructiunePregatita();
    TInstructiunePregatita(const TInstructiunePregatita&) = delete;
    TInstructiunePregatita& operator=(const TInstructiunePregatita&) = delete;

    bool EsteSelect() const { return tip_ == isc_info_sql_stmt_select
                                     || tip_ == isc_info_sql_stmt_select_for_upd; }
    bool EsteDdl() const { return tip_ == isc_info_sql_stmt_ddl; }

    bool ocupata = false;

    // Writes the parameter values (by upper-case name; a null QVariant is NULL).
    void ScrieParametri(const QHash<QString, QVariant>& valori);

    Firebird::IResultSet* DeschideCursor(Firebird::ITransaction* tr);
    void Executa(Firebird::ITransaction* tr);

    // Output message: field lookup and reading of the current row.
    int IndexCamp(const QString& nume) const;  // -1 when there is no such field
    int NumarCampuri() const { return static_cast<int>(numeCampuri_.size()); }
    const QString& NumeCamp(int index) const { return numeCampuri_[index]; }
    unsigned char* BufferIesire() { return iesire_.data(); }
    bool EsteNull(int index) const;
    QString Text(int index) const;
    qint64 Intreg(int index) const;   // a scaled number is cut to its whole part

private:
    // Where one value sits in a message buffer.
    struct TLoc {
        unsigned tip = 0;
        int scara = 0;
        unsigned lungime = 0;
        unsigned offset = 0;
        unsigned offsetNull = 0;
    };
    static std::vector<TLoc> Locuri(Firebird::IMessageMetadata* meta);
    void ScrieParametru(const TLoc& loc, const QString& nume, const QVariant& valoare);

    Firebird::IStatement* instructiune_ = nullptr;
    Firebird::IMessageMetadata* metaIntrare_ = nullptr;
    Firebird::IMessageMetadata* metaIesire_ = nullptr;
    unsigned tip_ = 0;
    std::vector<QString> numePozitii_;
    std::vector<TLoc> locuriIntrare_;
    std::vector<TLoc> locuriIesire_;
    std::vector<QString> numeCampuri_;
    std::vector<unsigned char> intrare_;
    std::vector<unsigned char> iesire_;
};
