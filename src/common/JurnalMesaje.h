#pragma once

#include <QString>

// The support log: every message box the program shows, one line each, in
// merovat.log of the user's state folder. The file is kept under MarimeMaxima
// by moving it to merovat.log.1 (the one older file kept). A log that cannot
// be written is skipped: it never stops the program nor a message.
namespace JurnalMesaje {

constexpr qint64 MarimeMaxima = 1024 * 1024;

// $XDG_STATE_HOME/merovat/merovat.log, by default ~/.local/state/merovat/merovat.log.
QString CaleImplicita();

// The file the lines go to; empty (as at start) writes none.
void SetCale(const QString& cale);
QString Cale();

// One line: date and time, the kind of box, the window it came from, the text
// and, when there are any, the engine's details.
void Scrie(const QString& fel, const QString& fereastra, const QString& text, const QString& detalii = QString());

}
