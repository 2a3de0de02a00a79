#pragma once

#include <QString>

// The windows before everything else: the language warning when the process
// cannot write Romanian letters, then the splash (pasi ticks of 100 ms).
// False when the system asked the program to stop while they were shown.
bool ShowSplash(const QString& text, int pasi = 50);
