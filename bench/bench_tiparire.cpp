// Speed and size of a whole-class run: 300 certificates, both pages, into one
// PDF file, drawn from the certificate's layout with no window, as the single
// print draws them.
#include "printing/MachetaCertificat.h"
#include "printing/ServiciiImprimantaQt.h"
#include "printing/TiparireLot.h"
#include "printing/UmplereFormular.h"
#include "support/BazaTest.h"

#include <QGuiApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int numarElevi = 300;

// The resident memory of the process, in megabytes.
double MemorieRezidentaMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string linie; std::getline(status, linie);) {
        if (linie.rfind("VmRSS:", 0) == 0)
            return std::stod(linie.substr(6)) / 1024.0;
    }
    return 0;
}

// A class of graduates with a name, a CNP, a school, the tests and their grades.
struct TClasa {
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    std::vector<TElevLot> elevi;

    TClasa()
    {
        using namespace BazaTest;
        const int scoala = AdaugaInregistrare(*dm, "SCOALA");
        ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul Tehnologic Nr. 2");
        for (int i = 0; i < numarElevi; ++i) {
            const int id = AdaugaInregistrare(*dm, "ELEVI");
            const QString nume = QStringLiteral("POPESCU-IONESCU MARIA %1").arg(i);
            ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", id, nume);
            ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", id, QStringLiteral("2%1").arg(id, 12, 10, QLatin1Char('0')));
            for (int p = 1; p <= 3; ++p) {
                ScrieValoare(*dm, "SPATE", QStringLiteral("D_PROBA_%1").arg(p), "ELEVI", id, QStringLiteral("Proba %1").arg(p));
                ScrieValoare(*dm, "SPATE", QStringLiteral("D_NOTA_%1").arg(p), "ELEVI", id, QStringLiteral("%1,50").arg(5 + (i + p) % 5));
            }
            dm->LegaElev(id, "SCOALA", scoala);
            elevi.push_back({id, nume});
        }
    }
};

void BM_TreiSuteDeCertificateIntrUnPdf(benchmark::State& state)
{
    TClasa clasa;
    const std::unique_ptr<QObject> macheta = MachetaCertificat();
    QTemporaryDir iesire;
    const QString cale = iesire.filePath(QStringLiteral("clasa.pdf"));
    TServiciiImprimantaQt imprimanta;
    imprimanta.SeteazaCurenta(static_cast<int>(imprimanta.Imprimante().size()) - 1);
    imprimanta.SeteazaFisierPdf(cale);
    const double inainte = MemorieRezidentaMb();
    double varf = inainte;
    for (auto _ : state) {
        const int tiparite = TiparesteLucrare(*clasa.dm, *macheta, imprimanta, QStringLiteral("Quorvel"), clasa.elevi,
            {0, 1}, {}, [&](int, int) {
                varf = std::max(varf, MemorieRezidentaMb());
                return true;
            });
        if (tiparite != numarElevi)
            state.SkipWithError("not every certificate was written");
    }
    state.counters["fisier_MB"] = static_cast<double>(QFileInfo(cale).size()) / (1024.0 * 1024.0);
    state.counters["memorie_MB"] = varf;
    state.counters["crestere_MB"] = varf - inainte;
}
BENCHMARK(BM_TreiSuteDeCertificateIntrUnPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The filling alone: each of the 300 graduates' forms filled with its values.
void BM_UmplereaATreiSuteDeFormulare(benchmark::State& state)
{
    TClasa clasa;
    const std::unique_ptr<QObject> macheta = MachetaCertificat();
    for (auto _ : state) {
        for (const TElevLot& elev : clasa.elevi)
            UmpleFormular(*clasa.dm, macheta.get(), elev.id);
    }
}
BENCHMARK(BM_UmplereaATreiSuteDeFormulare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicatie(argc, argv);  // no widget: the run is what --pdf does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
