#include "datastore/PasPornire.h"

#include "datastore/Dm.h"
#include "datastore/EConflict.h"
#include "datastore/GardaTranzactie.h"

#include <QElapsedTimer>

namespace {

// Another program's whole start-up takes a few seconds; a program that waits
// longer than this has met something else holding the database.
constexpr qint64 asteptareMaxima = 120000;  // milliseconds

}

void PasPornire(TDm& dm, const std::function<void()>& pas)
{
    QElapsedTimer ceas;
    ceas.start();
    for (;;) {
        try {
            TGardaTranzactie garda(dm.Tr);
            dm.Q1.SetSQL(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB WITH LOCK"));
            dm.Q1.Open();
            dm.Q1.Close();
            pas();
            garda.Commit();
            return;
        } catch (const EConflict&) {
            if (ceas.elapsed() > asteptareMaxima)
                throw;
        }
    }
}
