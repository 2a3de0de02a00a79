#pragma once

#include <QString>

// The folder of the running executable, with its trailing separator: the place of
// the blank database and the pictures.
QString DosarProgram();

// A folder of the user's own from the XDG variable (an absolute path), else
// implicit under the home folder, with "merovat" appended: e.g.
// DosarUtilizator("XDG_STATE_HOME", ".local/state") is ~/.local/state/merovat.
QString DosarUtilizator(const char* variabila, const QString& implicit);

// The folder of the user's work (the DB folder, "licenta.lic", the backups), with
// its trailing separator. A program folder this account may write, or one that
// holds a DB folder it may write, keeps them beside the program (portable use); an
// installed program, in a folder it may not write, keeps them in
// $XDG_DATA_HOME/merovat (by default ~/.local/share/merovat).
QString DosarDate(const QString& dosarProgram = DosarProgram());
