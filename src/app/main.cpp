#include "app/ArgumentBaza.h"
#include "app/ComandaFoaie.h"
#include "app/ComandaPdf.h"
#include "app/MerovatMain.h"
#include "app/MesajeQt.h"
#include "app/OprireLaSemnal.h"
#include "app/Pornire.h"
#include "app/TraducereQt.h"
#include "common/EMerovat.h"
#include "common/JurnalMesaje.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"

#include <QApplication>
#include <QIcon>
#include <QFont>
#include <cstdio>

int main(int argc, char* argv[])
{
    std::optional<TConexiune> baza;
    try {
        baza = ScoateArgumentBaza(argc, argv);
    } catch (const EMerovat& e) {
        std::fputs((e.Mesaj() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return 2;
    }
    // "--foaie" shows what the import reads from a workbook, without any window.
    if (const std::optional<int> cod = ComandaFoaie(argc, argv))
        return *cod;
    if (CerePdf(argc, argv))
        return RuleazaComandaPdf(argc, argv, ConexiuneaRularii(baza));
    TOprireLaSemnal::BlocheazaSemnalele();
    QApplication aplicatie(argc, argv);
    // Arial (Liberation Sans on Linux) measures as the printed forms do.
    aplicatie.setFont(QFont(QStringLiteral("Arial"), 9));
    // The program's icon (the package's menu entry draws the same one) on every window.
    QIcon icoana;
    for (const int marime : {16, 32, 64, 256})
        icoana.addFile(QStringLiteral(":/icoane/merovat-%1.png").arg(marime));
    aplicatie.setWindowIcon(icoana);
    aplicatie.setDesktopFileName(QStringLiteral("merovat"));
    TMesajeQt mesaje;
    Mesaje::SetImplementare(&mesaje);
    // Qt's own buttons, menus and file dialogs in Romanian; every message also in the support log.
    TTraducereQt traducere;
    aplicatie.installTranslator(&traducere);
    JurnalMesaje::SetCale(JurnalMesaje::CaleImplicita());
    TOprireLaSemnal oprire;

    TDm::SetShowSplash([](const QString& text) { return ShowSplash(text); });
    TDm::SetCopiiAutomate(true);
    TDm dm;
    dm.Conexiune = ConexiuneaRularii(baza);
    // A failed start is shown and the program goes on with the main window;
    // the student list then reports its own errors.
    Mesaje::Protejat([&dm] { dm.DataModuleCreate(); });
    // Asked to stop during the start-up windows or the error box: end as at a normal exit.
    if (TOprireLaSemnal::Ceruta())
        return 0;

    TMerovatMain principala(dm);
    principala.show();
    // A stop during an error box of the student list closed that box; the main loop must not start.
    return TOprireLaSemnal::Ceruta() ? 0 : aplicatie.exec();
}
