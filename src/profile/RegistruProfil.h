#pragma once

#include "profile/ListaLiniiProfilDiploma.h"
#include "profile/ListaLiniiTabel.h"

#include <functional>

// The two process-wide slots through which the one concrete profile and the one
// concrete table list become known. Filled at program load, never cleared.
void InregistreazaProfil(const TClasaProfilDiploma& clasa);
void InregistreazaTabele(const TClasaListaTabel& clasa);
const TClasaProfilDiploma* ProfilInregistrat();
const TClasaListaTabel* TabeleInregistrate();

// Runs a registration while the program loads. A failed registration is a fault
// of the program itself: its message is written out and the program stops.
struct TInregistrareLaIncarcare {
    explicit TInregistrareLaIncarcare(const std::function<void()>& inregistrare);
};
