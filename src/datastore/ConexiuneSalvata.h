#pragma once

#include "datastore/Conexiune.h"

// The connection chosen in "Conexiune baza de date...", kept in the user's
// settings. The password is not written in the settings file: it is kept in a
// file of its own beside it that only the user may read or write.
namespace ConexiuneSalvata {

TConexiune Citeste();
// Throws EMerovat with a Romanian message when the password file cannot be written.
void Salveaza(const TConexiune& conexiune);
// The file holding the server password.
QString FisierParola();

}
