#pragma once

#include <QString>

// The folder of the running executable, with its trailing separator: the place of
// the blank database, the DB folder and the customisation file.
QString DosarProgram();
