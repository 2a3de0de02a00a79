/*
 * Keeps the two registration slots as file-level pointers that start null, so the getters return
 * null before registration. Each register function fills its slot once and throws EMerovat on a
 * second call, naming the class already there. TInregistrareLaIncarcare runs a registration, and
 * on EMerovat it prints the message and exits with status 1.
 */
#include "profile/RegistruProfil.h"

#include "common/EMerovat.h"

#include <cstdio>
#include <cstdlib>

namespace {
const TClasaProfilDiploma* profilInregistrat = nullptr;
const TClasaListaTabel* tabeleInregistrate = nullptr;

const char* const textDejaInregistrat = "Am inregistrat deja un profil de diploma: ";
}

void InregistreazaProfil(const TClasaProfilDiploma& clasa)
{
    if (profilInregistrat)
        throw EMerovat(QString::fromLatin1(textDejaInregistrat) + profilInregistrat->ClassName());
    // Only the address is kept, so the class object must outlive every later ProfilInregistrat
    // call.
    profilInregistrat = &clasa;
}

void InregistreazaTabele(const TClasaListaTabel& clasa)
{
    if (tabeleInregistrate)
        throw EMerovat(QString::fromLatin1(textDejaInregistrat) + tabeleInregistrate->ClassName());
    tabeleInregistrate = &clasa;
}

const TClasaProfilDiploma* ProfilInregistrat() { return profilInregistrat; }

const TClasaListaTabel* TabeleInregistrate() { return tabeleInregistrate; }

TInregistrareLaIncarcare::TInregistrareLaIncarcare(const std::function<void()>& inregistrare)
{
    try {
        inregistrare();
    } catch (const EMerovat& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(1);
    }
}
