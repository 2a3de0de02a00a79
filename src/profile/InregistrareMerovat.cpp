#include "profile/ListaLiniiMerovat.h"
#include "profile/ListaLiniiTabelMerovat.h"
#include "profile/RegistruProfil.h"

// The built-in certificate becomes the program's profile as the program loads.
namespace {
const TInregistrareLaIncarcare inregistrare([] {
    InregistreazaProfil(TClasaListaLiniiMerovat::Instanta());
    InregistreazaTabele(TClasaListaLiniiTabelMerovat::Instanta());
});
}
