// Speed of the backups on a school-sized database (5,000 graduates): a backup
// checked by reading it back, and a checked restore over the working database.
// Each should take at most 5 s.
#include "bench/BazaPlina.h"
#include "datastore/CopieSiguranta.h"
#include "datastore/RestaurareBaza.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

TBazaPlina& Baza()
{
    static TBazaPlina baza;
    return baza;
}

QString FisierCopie() { return Baza().dosar.Cale() + QStringLiteral("copie.fbk"); }

void BM_CopieVerificata(benchmark::State& state)
{
    TBazaPlina& baza = Baza();
    for (auto _ : state)
        CopieSiguranta::Salveaza(baza.dosar.CaleBaza(), FisierCopie(), nullptr);
    state.counters["MB"] = static_cast<double>(QFile(FisierCopie()).size()) / 1e6;
}
BENCHMARK(BM_CopieVerificata)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RestaurareVerificata(benchmark::State& state)
{
    TBazaPlina& baza = Baza();
    if (!QFile::exists(FisierCopie()))
        CopieSiguranta::Salveaza(baza.dosar.CaleBaza(), FisierCopie(), nullptr);
    QDateTime cand = QDateTime::currentDateTime();
    for (auto _ : state) {
        cand = cand.addSecs(1);
        const QString pastrat = RestaureazaBazaDeLucru(*baza.dm, FisierCopie(), cand, nullptr);
        state.PauseTiming();
        QFile::remove(pastrat);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestaurareVerificata)->Unit(benchmark::kMillisecond)->UseRealTime();

}

BENCHMARK_MAIN();
