// Work done in a process of its own, for the tests that kill it, fill its disk
// or run it beside another workstation.
//   merovat_lucru_intrerupt import <program folder> <rows>
//       imports the first rows of the 2,000-row workbook;
//   merovat_lucru_intrerupt salvari <program folder> <first> <count>
//       saves the new graduates first, first+1, ... through "Adauga elev";
//   merovat_lucru_intrerupt disc_plin <program folder> <graduate>
//       types a new graduate into "Adauga elev" and presses "Ok" while no file
//       may grow past its first 16 KB (as on a full disk), then again after.
//   merovat_lucru_intrerupt porneste <program folder>
//       the data module's whole start-up, then "pornit";
//   merovat_lucru_intrerupt modifica <program folder> <id> <count> <tag>
//       count times: opens graduate id in its dialog, types the name <tag><k>
//       and presses "Ok"; prints "salvat <tag><k>", or "conflict <tag><k>"
//       when another workstation changed the graduate meanwhile.
// All start the data module over the folder as the program does, or over the
// server database given first with --baza SERVER/PORT:CALE (user and password
// from ISC_USER and ISC_PASSWORD, as for the program). Import and saves print
// the number of rows or graduates committed so far after each commit;
// disc_plin prints every message shown and what the dialog holds after each "Ok".
#include "app/ArgumentBaza.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"
#include "editors/AdaugaElev.h"
#include "editors/EditorCampValoare.h"
#include "editors/EditorGenericComplex.h"
#include "import/ImportElevi.h"
#include "support/CompletareDialog.h"
#include "support/ElevNumerotat.h"
#include "support/MesajeTest.h"
#include "support/Registru2000.h"

#include <QApplication>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

void Raporteaza(int numar)
{
    std::printf("%d\n", numar);
    std::fflush(stdout);
}

void Importa(TDm& dm, int randuri)
{
    TListaColoaneExcel imagine = Registru2000::Imagine();
    for (TColoanaExcel& coloana : imagine)
        coloana.Texte = coloana.Texte.first(std::min<qsizetype>(randuri, coloana.Texte.size()));
    ImportaElevi(dm, imagine, QStringLiteral("A"), Registru2000::Mapari(), std::nullopt,
                 [](const TRezultatImport& r) {
                     Raporteaza(r.preluati);
                     return true;
                 });
}

TEditorCampValoare* Editor(TAdaugaElev& dialog, const char* camp)
{
    if (auto* editor = static_cast<TEditorCampValoare*>(CompletareDialog::Editor(dialog, camp)))
        return editor;
    throw EMerovat(QStringLiteral("Lipseste editorul %1.").arg(QLatin1String(camp)));
}

void ScrieElevul(TAdaugaElev& dialog, int i)
{
    Editor(dialog, "C_NUME")->PuneTextStocat(ElevNumerotat::Nume(i));
    Editor(dialog, "C_CNP")->PuneTextStocat(ElevNumerotat::Cnp(i));
}

void Salveaza(TDm& dm, int primul, int numar)
{
    for (int i = primul; i < primul + numar; ++i) {
        TAdaugaElev dialog(dm);
        dialog.ElevNou();
        ScrieElevul(dialog, i);
        dialog.Ok();
        if (dialog.result() != QDialog::Accepted)
            throw EMerovat(QStringLiteral("Elevul %1 nu a fost salvat.").arg(i));
        Raporteaza(i + 1 - primul);
    }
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
        const bool modificat = mesaje.aratate.size() == 1
                               && mesaje.aratate.first().startsWith(QLatin1String("Elevul a fost modificat"));
        if (dialog.result() != QDialog::Accepted && !modificat)
            throw EMerovat(QStringLiteral("Salvare nereusita: ") + mesaje.aratate.join(QLatin1Char('|')));
        std::printf("%s %s\n", modificat ? "conflict" : "salvat", nume.toUtf8().constData());
        std::fflush(stdout);
    }
}

// Messages go to the standard output, one line each.
class TMesajeScrise : public IMesaje {
public:
    TMesajeScrise() { Mesaje::SetImplementare(this); }
    ~TMesajeScrise() override { Mesaje::SetImplementare(nullptr); }
    void Informare(const QString& text) override { Scrie(text); }
    void Avertizare(const QString& text) override { Scrie(text); }
    void Eroare(const QString& text) override { Scrie(text); }
    bool Confirmare(const QString& text) override
    {
        Scrie(text);
        return false;
    }

private:
    static void Scrie(const QString& text)
    {
        std::printf("mesaj: %s\n", text.simplified().toUtf8().constData());
        std::fflush(stdout);
    }
};

void LimiteazaFisierele(rlim_t octeti)
{
    rlimit limita{};
    getrlimit(RLIMIT_FSIZE, &limita);
    limita.rlim_cur = octeti;
    setrlimit(RLIMIT_FSIZE, &limita);
}

void OkPeDiscPlin(TDm& dm, int i)
{
    const TMesajeScrise mesaje;
    // A write past the limit fails with an error instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    TAdaugaElev dialog(dm);
    dialog.ElevNou();
    ScrieElevul(dialog, i);
    const auto Apasa = [&] {
        CompletareDialog::ApasaOk(dialog);
        std::printf("acceptat: %d\nnume: %s\ncnp: %s\n", dialog.result() == QDialog::Accepted,
                    Editor(dialog, "C_NUME")->TextControl().toUtf8().constData(),
                    Editor(dialog, "C_CNP")->TextControl().toUtf8().constData());
        std::fflush(stdout);
    };
    LimiteazaFisierele(16384);
    Apasa();
    LimiteazaFisierele(RLIM_INFINITY);
    Apasa();
}

}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        const std::optional<TConexiune> baza = ScoateArgumentBaza(argc, argv);
        QApplication aplicatie(argc, argv);
        const QStringList argumente = aplicatie.arguments();
        if (argumente.size() < 3)
            return 64;
        TDm dm(argumente[2]);
        if (baza)
            dm.Conexiune = *baza;
        dm.DataModuleCreate();
        if (argumente[1] == QLatin1String("porneste") && argumente.size() == 3)
            std::printf("pornit\n");
        else if (argumente[1] == QLatin1String("modifica") && argumente.size() == 6)
            Modifica(dm, argumente[3].toInt(), argumente[4].toInt(), argumente[5]);
        else if (argumente[1] == QLatin1String("import") && argumente.size() == 4)
            Importa(dm, argumente[3].toInt());
        else if (argumente[1] == QLatin1String("salvari") && argumente.size() == 5)
            Salveaza(dm, argumente[3].toInt(), argumente[4].toInt());
        else if (argumente[1] == QLatin1String("disc_plin") && argumente.size() == 4)
            OkPeDiscPlin(dm, argumente[3].toInt());
        else
            return 64;
    } catch (const EMerovat& e) {
        std::fprintf(stderr, "%s\n", e.Mesaj().toUtf8().constData());
        return 2;
    }
    return 0;
}
