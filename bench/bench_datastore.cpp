// Speed of the data store on a school-sized database: 5,000 graduates with all
// their graduate fields filled and linked to a school.
#include "datastore/GardaTranzactie.h"
#include "profile/RegistruProfil.h"
#include "support/BazaTest.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int numarElevi = 5000;

struct TBazaPlina {
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    int primulElev = 0;

    TBazaPlina()
    {
        TDm& d = *dm;
        const int scoala = BazaTest::AdaugaInregistrare(d, "SCOALA");
        const auto profil = ProfilInregistrat()->Create();
        TGardaTranzactie garda(d.Tr);
        for (int i = 0; i < profil->Count(); ++i) {
            const TLinieProfilDiploma& l = profil->Items(i);
            if (l.ASOCIAT_CU == QLatin1String("SCOALA"))
                BazaTest::ScrieValoare(d, l.COD_PAGINA, l.COD_CAMP, "SCOALA", scoala, "Scoala " + l.COD_CAMP);
        }
        for (int e = 0; e < numarElevi; ++e) {
            d.Q1.SetSQL("insert into ELEVI (ID_ELEVI) values (gen_id(G_ID_ELEVI, 1)) returning ID_ELEVI");
            d.Q1.ExecSQL();
            const int elev = BazaTest::Intreg(d, "select gen_id(G_ID_ELEVI, 0) as R from RDB$DATABASE");
            if (e == 0)
                primulElev = elev;
            for (int i = 0; i < profil->Count(); ++i) {
                const TLinieProfilDiploma& l = profil->Items(i);
                if (l.ASOCIAT_CU == QLatin1String("ELEVI"))
                    BazaTest::ScrieValoare(d, l.COD_PAGINA, l.COD_CAMP, "ELEVI", elev,
                                           QStringLiteral("%1 %2").arg(l.COD_CAMP).arg(elev));
            }
            d.LegaElev(elev, "SCOALA", scoala);
        }
        garda.Commit();
    }
};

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
        if (numar != numarElevi)
            state.SkipWithError("wrong number of graduates");
    }
}
BENCHMARK(BM_NumireTotiEleviiCuListaCampuriElev)->Unit(benchmark::kMillisecond)->UseRealTime();

// What filling one certificate costs: all 79 fields of one graduate.
void BM_Rezolva79CampuriPentruUnElev(benchmark::State& state)
{
    TDm& dm = *Baza().dm;
    const auto profil = ProfilInregistrat()->Create();
    const int elev = Baza().primulElev + numarElevi / 2;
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
