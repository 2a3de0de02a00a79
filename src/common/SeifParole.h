#pragma once

#include <QString>
#include <optional>

// The desktop's secret store (the Secret Service of GNOME Keyring, KWallet and
// the like, on the user's session bus), for the server password. Used only when
// a store is already running: the program never starts one.
namespace SeifParole {

bool Disponibil();
// Keeps the password under cheie; false when the store refused it (a locked
// keyring whose unlocking the user cancelled, for one).
bool Pastreaza(const QString& cheie, const QString& parola);
// The password kept under cheie; nothing when none is kept or the store does not answer.
std::optional<QString> Citeste(const QString& cheie);

}
