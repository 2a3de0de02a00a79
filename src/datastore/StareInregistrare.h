#pragma once

#include <QString>
#include <optional>

class TDm;

// What is stored for one record of an entity table (the record and its value
// rows), taken when a dialog loads the record, so that saving it can tell
// whether another workstation changed or deleted it meanwhile.
using TStareInregistrare = std::optional<QString>;  // nothing: the record does not exist

// Reads the record's state (inside Tr when it is active, else in a look-up of its own).
TStareInregistrare StareInregistrare(TDm& dm, const QString& tabel, int id);

enum class TSchimbare { Niciuna, Modificata, Stearsa };

// Inside the active Tr, before the record is written: locks the record's row
// (waiting a bounded time for another workstation that is writing it) and
// tells whether it still holds the state stare. Throws EConflict when another
// workstation is writing it or wrote it since Tr started.
TSchimbare BlocheazaInregistrarea(TDm& dm, const QString& tabel, int id, const TStareInregistrare& stare);
