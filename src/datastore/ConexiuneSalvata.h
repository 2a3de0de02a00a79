#pragma once

#include "datastore/Conexiune.h"

// The connection chosen in "Conexiune baza de date...", kept in the user's
// settings. The password is not written in the settings file: it is kept in the
// desktop's secret store when one is running, otherwise in a file of its own
// beside the settings that only the user may read or write.
namespace ConexiuneSalvata {

TConexiune Citeste();
// Throws EMerovat with a Romanian message when the password file cannot be written
// (or, the password gone to the store, an older password file cannot be removed).
void Salveaza(const TConexiune& conexiune);
// The file holding the server password.
QString FisierParola();

}
