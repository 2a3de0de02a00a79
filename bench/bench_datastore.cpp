// Speed of the data store on a school-sized database: 5,000 graduates with all
// their graduate fields filled and linked to a school.
#include "bench/BazaPlina.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/NumeElevi.h"
#include "datastore/ValoriCitite.h"
#include "profile/RegistruProfil.h"

#include <benchmark/benchmark.h>

namespace {

TBazaPlina& Baza()
{
    static TBazaPlina baza;
    return baza;
}

// Everything a later start does after the splash: open, ladder, synchronisation.
void BM_PornireADoua(benchmark::State& state)
{
    TBazaPlina& baza = Baza();
    for (auto _ : state) {
        baza.dm.reset();
        baza.dm = baza.dosar.DataModule();
        baza.dm->DataModuleCreate();
    }
}
BENCHMARK(BM_PornireADoua)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the student list does: every graduate named with ListaCampuriElev.
void BM_NumireTotiEleviiCuListaCampuriElev(benchmark::State& state)
{
    TDm& dm = *Baza().dm;
    for (auto _ : state) {
        if (LiniiElevi(dm).size() != static_cast<std::size_t>(Baza().numarElevi))
            state.SkipWithError("wrong number of graduates");
    }
}
BENCHMARK(BM_NumireTotiEleviiCuListaCampuriElev)->Unit(benchmark::kMillisecond)->UseRealTime();

// What filling one certificate costs: all 79 fields of one graduate, read
// afresh at every iteration.
void BM_Rezolva79CampuriPentruUnElev(benchmark::State& state)
{
    TDm& dm = *Baza().dm;
    const auto profil = ProfilInregistrat()->Create();
    const TInregistrare elev{QStringLiteral("ELEVI"), Baza().primulElev + Baza().numarElevi / 2};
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
BENCHMARK(BM_Rezolva79CampuriPentruUnElev)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_MAIN();
