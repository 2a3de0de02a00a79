// Opening the graduate dialog on a large school: 10,000 graduates with all their
// fields filled. "Adauga" and "Modifica" should show the dialog within 100 ms.
#include "bench/BazaPlina.h"
#include "editors/AdaugaElev.h"
#include "editors/EditorCampText.h"
#include "editors/EditorGenericComplex.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

TBazaPlina& Baza()
{
    static TBazaPlina baza(10000);
    return baza;
}

// Everything before the user can type: the dialog built, its values loaded, shown and painted.
void DeschideDialogul(benchmark::State& state, int idElev)
{
    TDm& dm = *Baza().dm;
    for (auto _ : state) {
        TAdaugaElev dialog(dm);
        if (idElev < 0)
            dialog.ElevNou();
        else
            dialog.IncarcaElev(idElev);
        dialog.show();
        QApplication::processEvents();
    }
}

void BM_AdaugaElevNou(benchmark::State& state) { DeschideDialogul(state, -1); }
BENCHMARK(BM_AdaugaElevNou)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AdaugaElevExistent(benchmark::State& state)
{
    DeschideDialogul(state, Baza().primulElev + Baza().numarElevi / 2);
}
BENCHMARK(BM_AdaugaElevExistent)->Unit(benchmark::kMillisecond)->UseRealTime();

// The names offered in the name field, read when they are first needed: on the first
// key typed (the texts that begin with it; here every name begins with "C", with the
// values of two more fields) and on opening the whole list.
void CitesteNumele(benchmark::State& state, const QString& inceput)
{
    TDm& dm = *Baza().dm;
    for (auto _ : state) {
        state.PauseTiming();
        TAdaugaElev dialog(dm);
        dialog.ElevNou();
        TEditorCampText* nume = nullptr;
        for (TEditorGeneric* e : dialog.Editor->Editoare) {
            if (e->CodCamp == QLatin1String("C_NUME"))
                nume = qobject_cast<TEditorCampText*>(e);
        }
        state.ResumeTiming();
        if (!nume || nume->Camp()->Sugestii(inceput).size() != Baza().numarElevi)
            state.SkipWithError("not every name is offered");
    }
}

void BM_SugestiiNumeLaPrimaTasta(benchmark::State& state) { CitesteNumele(state, QStringLiteral("c")); }
BENCHMARK(BM_SugestiiNumeLaPrimaTasta)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SugestiiNumeListaIntreaga(benchmark::State& state) { CitesteNumele(state, QString()); }
BENCHMARK(BM_SugestiiNumeListaIntreaga)->Unit(benchmark::kMillisecond)->UseRealTime();

}
