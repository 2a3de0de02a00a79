#pragma once

#include <QString>

// Graduate number i of a test that saves many: its name and a valid CNP of its
// own, so that a stored graduate tells which one it is.
namespace ElevNumerotat {
QString Nume(int i);
QString Cnp(int i);
// The number in a name made by Nume, or -1.
int Numar(const QString& nume);
}
