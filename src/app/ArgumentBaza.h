#pragma once

#include "datastore/Conexiune.h"

#include <optional>

// merovat --baza SERVER[/PORT]:CALE [...]: for this run, the database of a
// Firebird server instead of the stored choice, with the user and password of
// Firebird's own ISC_USER and ISC_PASSWORD variables. The two arguments are
// taken out of argv, so that the other verbs (--pdf, --foaie) read the rest
// as usual. Throws EMerovat with a Romanian message for a bad or missing value.
std::optional<TConexiune> ScoateArgumentBaza(int& argc, char* argv[]);

// The database of this run: the one given with --baza, else the stored choice.
TConexiune ConexiuneaRularii(const std::optional<TConexiune>& dinLinieDeComanda);
