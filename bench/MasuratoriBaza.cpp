#include "bench/MasuratoriBaza.h"

#include "datastore/GardaTranzactie.h"
#include "datastore/NumeElevi.h"
#include "datastore/ValoriCitite.h"
#include "profile/RegistruProfil.h"

namespace MasuratoriBaza {

void NumireTotiElevii(benchmark::State& state, TDm& dm, int numarElevi)
{
    for (auto _ : state) {
        if (LiniiElevi(dm).size() != static_cast<std::size_t>(numarElevi))
            state.SkipWithError("wrong number of graduates");
    }
}

void Rezolva79Campuri(benchmark::State& state, TDm& dm, int idElev)
{
    const auto profil = ProfilInregistrat()->Create();
    const TInregistrare elev{QStringLiteral("ELEVI"), idElev};
    for (auto _ : state) {
        TGardaTranzactie garda(dm.Tr);
        TValoriCitite valori(dm);
        for (int i = 0; i < profil->Count(); ++i) {
            const TLinieProfilDiploma& l = profil->Items(i);
            benchmark::DoNotOptimize(valori.Valoare({l.COD_FORMULAR, l.COD_PAGINA, l.COD_CAMP}, elev));
        }
        garda.Rollback();
    }
}

}
