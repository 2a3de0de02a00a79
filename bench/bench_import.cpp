// Speed of the spreadsheet import: a 2,000-row workbook with 10 mapped columns
// into a database that already holds 5,000 graduates.
#include "bench/BazaPlina.h"
#include "support/Registru2000.h"
#include "import/CititorRegistru.h"
#include "import/ImagineFoaie.h"
#include "import/ImportElevi.h"

#include <benchmark/benchmark.h>

namespace {

// The wizard's reading: the bounded scans keep the first 999 rows of the sheet.
TListaColoaneExcel CitesteRegistrul()
{
    const auto registru = DeschideRegistru(Registru2000::Cale());
    registru->AlegeFoaia(0);
    return CitesteImaginea([&](int rand, int coloana) { return registru->Text(rand - 1, coloana); });
}

// Reading the worksheet into the sheet image (the wizard's hourglass), and every
// row of it through the reader.
void BM_CitireFoaie2000Randuri(benchmark::State& state)
{
    for (auto _ : state) {
        const TListaColoaneExcel imagine = CitesteRegistrul();
        if (imagine.size() != 10 || imagine[0].Texte.size() != 998)
            state.SkipWithError("unexpected sheet image");
    }
}
BENCHMARK(BM_CitireFoaie2000Randuri)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CitireToate2000Randuri(benchmark::State& state)
{
    for (auto _ : state) {
        if (Registru2000::Imagine()[0].Texte.size() != 2000)
            state.SkipWithError("unexpected sheet image");
    }
}
BENCHMARK(BM_CitireToate2000Randuri)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole run: reading all rows, then 2,000 new graduates with 10 mapped fields each.
void BM_Import2000RanduriPeste5000Elevi(benchmark::State& state)
{
    const std::vector<TMapareCamp> mapari = Registru2000::Mapari();
    for (auto _ : state) {
        state.PauseTiming();
        auto baza = std::make_unique<TBazaPlina>();
        state.ResumeTiming();
        const TRezultatImport rezultat = ImportaElevi(*baza->dm, Registru2000::Imagine(), QStringLiteral("A"), mapari, std::nullopt);
        if (rezultat.preluati != 2000)
            state.SkipWithError("not every row was imported");
        state.PauseTiming();
        baza.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Import2000RanduriPeste5000Elevi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}

BENCHMARK_MAIN();
