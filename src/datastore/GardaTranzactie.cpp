#include "datastore/GardaTranzactie.h"

#include "common/EMerovat.h"
#include "datastore/Transaction.h"

TGardaTranzactie::TGardaTranzactie(TTransaction& tr) : tr_(tr), aStartat_(!tr.InTransaction())
{
    if (aStartat_)
        tr_.StartTransaction();
}

TGardaTranzactie::~TGardaTranzactie()
{
    if (!aStartat_ || !tr_.InTransaction())
        return;
    try {
        tr_.Rollback();
    } catch (const EMerovat&) {
        // The error that brought us here is the one the user must see.
    }
}

void TGardaTranzactie::Commit()
{
    if (aStartat_ && tr_.InTransaction())
        tr_.Commit();
}

void TGardaTranzactie::Rollback()
{
    if (aStartat_ && tr_.InTransaction())
        tr_.Rollback();
}
