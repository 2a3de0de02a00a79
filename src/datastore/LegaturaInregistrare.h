#pragma once

#include <QString>
#include <optional>

class TDm;

// The link of a graduate to a record of another entity table (its school): for
// every profile line owned by that table, the graduate's "DATE" row of the field
// carries IDF_<t> = the record's id. Rows are created when missing, never
// duplicated. Works inside Tr when it is active, otherwise commits on its own.
void LegaElevDeInregistrare(TDm& dm, int idElev, const QString& tabel, std::optional<int> idInregistrare);

// The record a graduate is linked to: the link of its first linked field in
// profile order; none when no field is linked.
std::optional<int> InregistrareLegataDeElev(TDm& dm, int idElev, const QString& tabel);
