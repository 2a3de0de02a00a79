#pragma once

#include "datastore/Dm.h"
#include "support/ImprimareQt.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A program folder of its own for one test: a temporary folder holding a copy of
// the built blank database, and a data module over it.
class TDosarTest {
public:
    TDosarTest();
    const QString& Cale() const { return cale_; }   // with a trailing separator
    // A new data module over this folder (not yet started).
    std::unique_ptr<TDm> DataModule() const;
    // A data module that has run the whole start-up.
    std::unique_ptr<TDm> Pornit() const;
    // A data module with the working database opened as it is, without the start-up.
    std::unique_ptr<TDm> Deschis() const;
    QString CaleBaza() const { return cale_ + QStringLiteral("DB/Merovat2006.FDB"); }

private:
    QTemporaryDir dosar_;
    QString cale_;
};

// Small helpers that write straight to the database, each in its own committed
// transaction unless Tr is already active.
namespace BazaTest {
void Executa(TDm& dm, const QString& sql);
int Intreg(TDm& dm, const QString& sql);             // first column of the first row
QString Text(TDm& dm, const QString& sql);
QStringList Texte(TDm& dm, const QString& sql);     // column R of every row
int AdaugaInregistrare(TDm& dm, const QString& tabel);  // a new record id from G_ID_<t>
void ScrieValoare(TDm& dm, const QString& pagina, const QString& camp, const QString& tabel, int id,
                  const QString& text);
}
