// Work that the crash test kills at random moments, in a process of its own.
//   merovat_lucru_intrerupt import <program folder>
//       imports every row of the 2,000-row workbook;
//   merovat_lucru_intrerupt salvari <program folder> <first> <count>
//       saves the new graduates first, first+1, ... through "Adauga elev".
// Both start the data module over the folder as the program does, and print the
// number of rows or graduates committed so far after each commit.
#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "editors/AdaugaElev.h"
#include "editors/EditorCampValoare.h"
#include "editors/EditorGenericComplex.h"
#include "import/ImportElevi.h"
#include "support/ElevNumerotat.h"
#include "support/Registru2000.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

void Raporteaza(int numar)
{
    std::printf("%d\n", numar);
    std::fflush(stdout);
}

void Importa(TDm& dm)
{
    ImportaElevi(dm, Registru2000::Imagine(), QStringLiteral("A"), Registru2000::Mapari(), std::nullopt,
                 [](const TRezultatImport& r) { Raporteaza(r.preluati); });
}

void Salveaza(TDm& dm, int primul, int numar)
{
    for (int i = primul; i < primul + numar; ++i) {
        TAdaugaElev dialog(dm);
        dialog.ElevNou();
        for (TEditorGeneric* e : dialog.Editor->Editoare) {
            if (e->CodCamp == QLatin1String("C_NUME"))
                static_cast<TEditorCampValoare*>(e)->PuneTextStocat(ElevNumerotat::Nume(i));
            else if (e->CodCamp == QLatin1String("C_CNP"))
                static_cast<TEditorCampValoare*>(e)->PuneTextStocat(ElevNumerotat::Cnp(i));
        }
        dialog.Ok();
        if (dialog.result() != QDialog::Accepted)
            throw EMerovat(QStringLiteral("Elevul %1 nu a fost salvat.").arg(i));
        Raporteaza(i + 1 - primul);
    }
}

}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicatie(argc, argv);
    const QStringList argumente = aplicatie.arguments();
    try {
        if (argumente.size() < 3)
            return 64;
        TDm dm(argumente[2]);
        dm.DataModuleCreate();
        if (argumente[1] == QLatin1String("import") && argumente.size() == 3)
            Importa(dm);
        else if (argumente[1] == QLatin1String("salvari") && argumente.size() == 5)
            Salveaza(dm, argumente[3].toInt(), argumente[4].toInt());
        else
            return 64;
    } catch (const EMerovat& e) {
        std::fprintf(stderr, "%s\n", e.Mesaj().toUtf8().constData());
        return 2;
    }
    return 0;
}
