// Work on a server database in a process of its own, as a second workstation.
//   merovat_lucru_server --baza SERVER/PORT:CALE porneste
//       the data module's whole start-up, then "pornit";
//   merovat_lucru_server --baza SERVER/PORT:CALE modifica <id> <count> <tag>
//       count times: opens graduate id in its dialog, types the name <tag><k>
//       and presses "Ok"; prints "salvat <tag><k>" or "conflict <tag><k>";
//   merovat_lucru_server --baza SERVER/PORT:CALE salvari <first> <count>
//       saves the new graduates first, first+1, ... through "Adauga elev";
//   merovat_lucru_server --baza SERVER/PORT:CALE import <rows>
//       imports the first rows of the 2,000-row workbook, then "importat <n>".
// User and password come from ISC_USER and ISC_PASSWORD, as for the program.
#include "app/ArgumentBaza.h"
#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "editors/AdaugaElev.h"
#include "editors/EditorCampValoare.h"
#include "support/CompletareDialog.h"
#include "support/ElevNumerotat.h"
#include "support/MesajeTest.h"
#include "support/Registru2000.h"
#include "import/ImportElevi.h"

#include <QApplication>
#include <cstdio>

namespace {

void Linie(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void Modifica(TDm& dm, int id, int numar, const QString& eticheta)
{
    for (int k = 0; k < numar; ++k) {
        TMesajeTest mesaje;
        TAdaugaElev dialog(dm);
        dialog.IncarcaElev(id);
        const QString nume = eticheta + QString::number(k);
        CompletareDialog::Scrie(dialog, "C_NUME", nume);
        dialog.Ok();
        if (dialog.result() == QDialog::Accepted)
            Linie(QStringLiteral("salvat ") + nume);
        else if (mesaje.aratate.size() == 1 && mesaje.aratate.first().startsWith(QLatin1String("Elevul a fost modificat")))
            Linie(QStringLiteral("conflict ") + nume);
        else
            throw EMerovat(QStringLiteral("Salvare nereusita: ") + mesaje.aratate.join(QLatin1Char('|')));
    }
}

void Salveaza(TDm& dm, int primul, int numar)
{
    for (int i = primul; i < primul + numar; ++i) {
        TAdaugaElev dialog(dm);
        dialog.ElevNou();
        CompletareDialog::Scrie(dialog, "C_NUME", ElevNumerotat::Nume(i));
        CompletareDialog::Scrie(dialog, "C_CNP", ElevNumerotat::Cnp(i));
        dialog.Ok();
        if (dialog.result() != QDialog::Accepted)
            throw EMerovat(QStringLiteral("Elevul %1 nu a fost salvat.").arg(i));
        Linie(QStringLiteral("salvat %1").arg(i));
    }
}

void Importa(TDm& dm, int randuri)
{
    TListaColoaneExcel imagine = Registru2000::Imagine();
    for (TColoanaExcel& coloana : imagine)
        coloana.Texte = coloana.Texte.first(std::min<qsizetype>(randuri, coloana.Texte.size()));
    const TRezultatImport rezultat
        = ImportaElevi(dm, imagine, QStringLiteral("A"), Registru2000::Mapari(), std::nullopt);
    Linie(QStringLiteral("importat %1").arg(rezultat.preluati));
}

}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        const std::optional<TConexiune> baza = ScoateArgumentBaza(argc, argv);
        QApplication aplicatie(argc, argv);
        const QStringList a = aplicatie.arguments();
        if (!baza || a.size() < 2)
            return 64;
        TDm dm;
        dm.Conexiune = *baza;
        dm.DataModuleCreate();
        if (a[1] == QLatin1String("porneste"))
            Linie(QStringLiteral("pornit"));
        else if (a[1] == QLatin1String("modifica") && a.size() == 5)
            Modifica(dm, a[2].toInt(), a[3].toInt(), a[4]);
        else if (a[1] == QLatin1String("import") && a.size() == 3)
            Importa(dm, a[2].toInt());
        else if (a[1] == QLatin1String("salvari") && a.size() == 4)
            Salveaza(dm, a[2].toInt(), a[3].toInt());
        else
            return 64;
    } catch (const EMerovat& e) {
        std::fprintf(stderr, "%s\n", e.Mesaj().toUtf8().constData());
        return 2;
    }
    return 0;
}
