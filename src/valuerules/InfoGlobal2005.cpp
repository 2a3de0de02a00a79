/*
 * Loads its settings group when made and writes it back when freed.
 */
#include "valuerules/InfoGlobal2005.h"

TInfoGlobal2005::TInfoGlobal2005(QObject* parent) : TKelRegistryClass(QStringLiteral("2006/Global"), parent)
{
    Incarca();
}

TInfoGlobal2005::~TInfoGlobal2005()
{
    Salveaza();
}
