// Speed of the data store on a school-sized database: 5,000 graduates with all
// their graduate fields filled and linked to a school.
#include "bench/BazaPlina.h"
#include "bench/MasuratoriBaza.h"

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

void BM_NumireTotiEleviiCuListaCampuriElev(benchmark::State& state)
{
    MasuratoriBaza::NumireTotiElevii(state, *Baza().dm, Baza().numarElevi);
}
BENCHMARK(BM_NumireTotiEleviiCuListaCampuriElev)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rezolva79CampuriPentruUnElev(benchmark::State& state)
{
    MasuratoriBaza::Rezolva79Campuri(state, *Baza().dm, Baza().primulElev + Baza().numarElevi / 2);
}
BENCHMARK(BM_Rezolva79CampuriPentruUnElev)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_MAIN();
