#pragma once

#include <QSettings>

// The program's per-user settings (organisation "Kelmar", application "Vardex"),
// in the user's configuration folder.
QSettings SetariUtilizator();
