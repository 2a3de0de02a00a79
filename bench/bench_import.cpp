// Speed of the spreadsheet import: a 2,000-row workbook (.xls and .xlsx) with 10
// mapped columns into a database that already holds 5,000 graduates, with and
// without the progress window the user sees.
#include "bench/BazaPlina.h"
#include "support/Registru2000.h"
#include "import/CititorRegistru.h"
#include "import/ImagineFoaie.h"
#include "import/ImportElevi.h"
#include "import/ProgresImport.h"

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

// Every row of the workbook through the reader: within 50 ms for each format.
void BM_CitireToate2000Randuri(benchmark::State& state, QString (*cale)())
{
    for (auto _ : state) {
        if (Registru2000::Imagine(cale())[0].Texte.size() != 2000)
            state.SkipWithError("unexpected sheet image");
    }
}
BENCHMARK_CAPTURE(BM_CitireToate2000Randuri, xls, &Registru2000::Cale)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CitireToate2000Randuri, xlsx, &Registru2000::CaleXlsx)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole run: reading all rows, then 2,000 new graduates with 10 mapped fields
// each, within 10 s; with the progress window shown and kept responsive after every row.
void BM_Import2000RanduriPeste5000Elevi(benchmark::State& state, bool cuFereastra)
{
    const std::vector<TMapareCamp> mapari = Registru2000::Mapari();
    for (auto _ : state) {
        state.PauseTiming();
        auto baza = std::make_unique<TBazaPlina>();
        state.ResumeTiming();
        const TListaColoaneExcel imagine = Registru2000::Imagine();
        std::unique_ptr<TProgresImport> progres = cuFereastra ? std::make_unique<TProgresImport>(2000, nullptr) : nullptr;
        const TRezultatImport rezultat = ImportaElevi(*baza->dm, imagine, QStringLiteral("A"), mapari, std::nullopt,
                                                      [&](const TRezultatImport& pana) {
                                                          return !progres || progres->DupaRand(pana, imagine[1].Texte.value(pana.preluati - 1));
                                                      });
        if (rezultat.preluati != 2000)
            state.SkipWithError("not every row was imported");
        state.PauseTiming();
        progres.reset();
        baza.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_Import2000RanduriPeste5000Elevi, fara_fereastra, false)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_Import2000RanduriPeste5000Elevi, cu_fereastra_progres, true)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}
