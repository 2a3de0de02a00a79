/*
 * Holds the measurement bodies that run against whatever TDm they are handed, embedded or over a
 * server. Field resolution reads each profile line's value for one graduate inside a transaction
 * that is then rolled back, so repeated runs leave the database unchanged.
 */
#include "bench/MasuratoriBaza.h"

#include "datastore/GardaTranzactie.h"
#include "datastore/NumeElevi.h"
#include "datastore/ValoriCitite.h"
#include "profile/RegistruProfil.h"

#include <QElapsedTimer>
#include <algorithm>

namespace MasuratoriBaza {

void NumireTotiElevii(benchmark::State& state, TDm& dm, int numarElevi)
{
    for (auto _ : state) {
        if (LiniiElevi(dm).size() != static_cast<std::size_t>(numarElevi))
            state.SkipWithError("wrong number of graduates");
    }
}

namespace {

void RezolvaCampurile(TDm& dm, const TListaLiniiProfilDiploma& profil, int idElev)
{
    const TInregistrare elev{QStringLiteral("ELEVI"), idElev};
    TGardaTranzactie garda(dm.Tr);
    TValoriCitite valori(dm);
    for (int i = 0; i < profil.Count(); ++i) {
        const TLinieProfilDiploma& l = profil.Items(i);
        benchmark::DoNotOptimize(valori.Valoare({l.COD_FORMULAR, l.COD_PAGINA, l.COD_CAMP}, elev));
    }
    garda.Rollback();
}

}

void Rezolva79Campuri(benchmark::State& state, TDm& dm, int idElev)
{
    const auto profil = ProfilInregistrat()->Create();
    for (auto _ : state)
        RezolvaCampurile(dm, *profil, idElev);
}

double CronometreazaRezolvarea(TDm& dm, int idElev)
{
    // Being static, the profile is created on the first call only, so later timings leave out its
    // creation.
    static const auto profil = ProfilInregistrat()->Create();
    QElapsedTimer ceas;
    ceas.start();
    RezolvaCampurile(dm, *profil, idElev);
    return ceas.nsecsElapsed() / 1e6;
}

double Mediana(std::vector<double> valori)
{
    if (valori.empty())
        return 0;
    std::sort(valori.begin(), valori.end());
    // For an even count this takes the upper middle value, so {1, 2, 3, 4} gives index 2, which is
    // 3.
    return valori[valori.size() / 2];
}

}
