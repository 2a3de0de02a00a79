// Speed of the spreadsheet import: a 2,000-row workbook with 10 mapped columns
// into a database that already holds 5,000 graduates.
#include "bench/BazaPlina.h"
#include "import/CititorRegistru.h"
#include "import/ImagineFoaie.h"
#include "import/ImportElevi.h"

#include <benchmark/benchmark.h>

namespace {

// The wizard's reading: the bounded scans keep the first 999 rows of the sheet.
TListaColoaneExcel CitesteRegistrul()
{
    const auto registru = DeschideRegistru(QStringLiteral(MEROVAT_REGISTRU_IMPORT));
    registru->AlegeFoaia(0);
    return CitesteImaginea([&](int rand, int coloana) { return registru->Text(rand - 1, coloana); });
}

// Every data row of the workbook (all 2,000), for measuring the run itself.
TListaColoaneExcel TotRegistrul()
{
    const auto registru = DeschideRegistru(QStringLiteral(MEROVAT_REGISTRU_IMPORT));
    registru->AlegeFoaia(0);
    TListaColoaneExcel imagine;
    for (int coloana = 0; coloana <= registru->UltimaColoana(); ++coloana) {
        TColoanaExcel c{TCititorRegistru::NumeColoana(coloana), {}};
        for (int rand = 1; rand <= registru->UltimulRand(); ++rand)
            c.Texte << registru->Text(rand, coloana);
        imagine.push_back(std::move(c));
    }
    return imagine;
}

TMapareCamp Mapare(const char* referinta, const char* coloana, int metoda = TMapareCamp::DinColoana)
{
    TMapareCamp m;
    m.Referinta = QString::fromLatin1(referinta);
    m.CodFormular = QStringLiteral("Merovat");
    m.Metoda = metoda;
    m.Coloana = QString::fromLatin1(coloana);
    return m;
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
        if (TotRegistrul()[0].Texte.size() != 2000)
            state.SkipWithError("unexpected sheet image");
    }
}
BENCHMARK(BM_CitireToate2000Randuri)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole run: reading all rows, then 2,000 new graduates with 10 mapped fields each.
void BM_Import2000RanduriPeste5000Elevi(benchmark::State& state)
{
    const std::vector<TMapareCamp> mapari = {
        Mapare("Merovat.FATA.C_NUME", "B", TMapareCamp::PrimaParte), Mapare("Merovat.FATA.C_ABREVIERE", "B", TMapareCamp::ADouaParte),
        Mapare("Merovat.FATA.C_ARTICOL", "C"), Mapare("Merovat.SPATE.D_PROBA_1", "D"), Mapare("Merovat.SPATE.D_NOTA_1", "E"),
        Mapare("Merovat.SPATE.D_PROBA_2", "F"), Mapare("Merovat.SPATE.D_NOTA_2", "G"), Mapare("Merovat.SPATE.D_PROBA_3", "H"),
        Mapare("Merovat.SPATE.D_NOTA_3", "I"), Mapare("Merovat.SPATE.D_MEDIA_ABSOLVIRE", "J")};
    for (auto _ : state) {
        state.PauseTiming();
        auto baza = std::make_unique<TBazaPlina>();
        state.ResumeTiming();
        const TRezultatImport rezultat = ImportaElevi(*baza->dm, TotRegistrul(), QStringLiteral("A"), mapari, std::nullopt);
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
