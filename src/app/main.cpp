#include "app/MerovatMain.h"
#include "app/MesajeQt.h"
#include "app/OprireLaSemnal.h"
#include "app/Pornire.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    TOprireLaSemnal::BlocheazaSemnalele();
    QApplication aplicatie(argc, argv);
    // Arial (Liberation Sans on Linux) measures as the printed forms do.
    aplicatie.setFont(QFont(QStringLiteral("Arial"), 9));
    TMesajeQt mesaje;
    Mesaje::SetImplementare(&mesaje);

    TDm::SetShowSplash([](const QString& text) { ShowSplash(text); });
    TDm::SetCopiiAutomate(true);
    TDm dm;
    // A failed start is shown and the program goes on with the main window;
    // the student list then reports its own errors.
    Mesaje::Protejat([&dm] { dm.DataModuleCreate(); });
    TOprireLaSemnal oprire;

    TMerovatMain principala(dm);
    principala.show();
    return aplicatie.exec();
}
