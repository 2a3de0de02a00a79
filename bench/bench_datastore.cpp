// Speed of the data store on a school-sized database: 5,000 graduates with all
// their graduate fields filled and linked to a school.
#include "bench/BazaPlina.h"
#include "datastore/GardaTranzactie.h"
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
    const QString sablon = ProfilInregistrat()->ListaCampuriElev();
    for (auto _ : state) {
        int numar = 0;
        TGardaTranzactie garda(dm.Tr);
        dm.Q5.SetSQL("select    ID_ELEVI  from    ELEVI");
        for (dm.Q5.Open(); !dm.Q5.Eof(); dm.Q5.Next()) {
            benchmark::DoNotOptimize(dm.ParseExp(sablon, dm.Q5.FieldByName("ID_ELEVI").AsInteger()));
            ++numar;
        }
        dm.Q5.Close();
        garda.Rollback();
        if (numar != Baza().numarElevi)
            state.SkipWithError("wrong number of graduates");
    }
}
BENCHMARK(BM_NumireTotiEleviiCuListaCampuriElev)->Unit(benchmark::kMillisecond)->UseRealTime();

// What filling one certificate costs: all 79 fields of one graduate.
void BM_Rezolva79CampuriPentruUnElev(benchmark::State& state)
{
    TDm& dm = *Baza().dm;
    const auto profil = ProfilInregistrat()->Create();
    const int elev = Baza().primulElev + Baza().numarElevi / 2;
    for (auto _ : state) {
        TGardaTranzactie garda(dm.Tr);
        for (int i = 0; i < profil->Count(); ++i) {
            const TLinieProfilDiploma& l = profil->Items(i);
            benchmark::DoNotOptimize(dm.GetValoare(l.COD_FORMULAR, l.COD_PAGINA, l.COD_CAMP, elev));
        }
        garda.Rollback();
    }
}
BENCHMARK(BM_Rezolva79CampuriPentruUnElev)->Unit(benchmark::kMillisecond)->UseRealTime();

}

BENCHMARK_MAIN();
