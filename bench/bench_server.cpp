// The data store over a Firebird server on the loopback (a server of the
// benchmark's own, as in the tests): the same school-sized database as the
// embedded benchmarks, and saves of a graduate while another process saves.
#include "bench/BazaPlina.h"
#include "bench/MasuratoriBaza.h"
#include "editors/AdaugaElev.h"
#include "support/CompletareDialog.h"
#include "support/ElevNumerotat.h"
#include "support/MesajeTest.h"
#include "support/ServerFirebird.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The filled database made through the embedded engine, then served; the
// embedded original stays open beside it for the paired measurement.
struct TBazaServer {
    TBazaPlina plina;
    TServerFirebird server;
    std::unique_ptr<TDm> dm = std::make_unique<TDm>();

    TBazaServer()
    {
        plina.dm.reset();
        const QString cale = server.CaleBaza(QStringLiteral("plina"));
        QFile::copy(plina.dosar.CaleBaza(), cale);
        QFile::setPermissions(cale, QFile::ReadOwner | QFile::WriteOwner);
        dm->Conexiune = server.Conexiune(QStringLiteral("plina"));
        dm->DataModuleCreate();
        plina.dm = plina.dosar.Pornit();
    }
};

TBazaServer& Baza()
{
    static TBazaServer baza;
    return baza;
}

void BM_ServerNumireTotiElevii(benchmark::State& state)
{
    MasuratoriBaza::NumireTotiElevii(state, *Baza().dm, Baza().plina.numarElevi);
}
BENCHMARK(BM_ServerNumireTotiElevii)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ServerRezolva79Campuri(benchmark::State& state)
{
    MasuratoriBaza::Rezolva79Campuri(state, *Baza().dm, Baza().plina.primulElev + Baza().plina.numarElevi / 2);
}
BENCHMARK(BM_ServerRezolva79Campuri)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same filling on the embedded engine and over the server one after the
// other at every iteration, so that both meet the machine in the same state;
// the counters are the two medians and the server's median over the embedded one.
void BM_Rezolva79CampuriServerFataDeLocal(benchmark::State& state)
{
    TBazaServer& baza = Baza();
    const int elev = baza.plina.primulElev + baza.plina.numarElevi / 2;
    std::vector<double> local, server;
    for (auto _ : state) {
        local.push_back(MasuratoriBaza::CronometreazaRezolvarea(*baza.plina.dm, elev));
        server.push_back(MasuratoriBaza::CronometreazaRezolvarea(*baza.dm, elev));
    }
    const double medianaLocal = MasuratoriBaza::Mediana(local);
    state.counters["local_ms"] = medianaLocal;
    state.counters["server_ms"] = MasuratoriBaza::Mediana(server);
    state.counters["raport"] = medianaLocal > 0 ? MasuratoriBaza::Mediana(server) / medianaLocal : 0;
}
BENCHMARK(BM_Rezolva79CampuriServerFataDeLocal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2000);

// 20 saves of a graduate through its dialog while a second process saves
// another graduate 20 times; the counter "mediana_ms" is the median save.
// A new graduate with a valid CNP of its own, saved through its dialog.
int ElevNou(TDm& dm, int i)
{
    TAdaugaElev dialog(dm);
    dialog.ElevNou();
    CompletareDialog::Scrie(dialog, "C_NUME", ElevNumerotat::Nume(i));
    CompletareDialog::Scrie(dialog, "C_CNP", ElevNumerotat::Cnp(i));
    dialog.Ok();
    return BazaTest::Intreg(dm, QStringLiteral("select max(ID_ELEVI) as R from ELEVI"));
}

void BM_Server20SalvariDinDouaProcese(benchmark::State& state)
{
    TBazaServer& baza = Baza();
    const TConexiune& c = baza.dm->Conexiune;
    const int primul = ElevNou(*baza.dm, 90001);
    const int alDoilea = ElevNou(*baza.dm, 90002);
    std::vector<double> durate;
    for (auto _ : state) {
        QProcess altul;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ISC_USER"), c.utilizator);
        env.insert(QStringLiteral("ISC_PASSWORD"), c.parola);
        altul.setProcessEnvironment(env);
        altul.start(QStringLiteral(MEROVAT_LUCRU_INTRERUPT),
                    {QStringLiteral("--baza"), QStringLiteral("%1/%2:%3").arg(c.gazda).arg(c.port).arg(c.cale),
                     QStringLiteral("modifica"), QDir::tempPath(), QString::number(alDoilea), QStringLiteral("20"),
                     QStringLiteral("B")});
        altul.waitForReadyRead(60000);  // its first save: both now save at once
        for (int k = 0; k < 20; ++k) {
            TMesajeTest mesaje;
            TAdaugaElev dialog(*baza.dm);
            dialog.IncarcaElev(primul);
            CompletareDialog::Scrie(dialog, "C_NUME", QStringLiteral("A%1").arg(k));
            QElapsedTimer ceas;
            ceas.start();
            dialog.Ok();
            durate.push_back(ceas.nsecsElapsed() / 1e6);
            if (dialog.result() != QDialog::Accepted) {
                state.SkipWithError(("a save was refused: " + mesaje.aratate.join(QLatin1Char('|')).toStdString()).c_str());
                return;
            }
        }
        altul.waitForFinished(120000);
        if (altul.exitCode() != 0)
            state.SkipWithError("the other process failed");
    }
    state.counters["mediana_ms"] = MasuratoriBaza::Mediana(durate);
}
BENCHMARK(BM_Server20SalvariDinDouaProcese)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}
