#include "app/MesajeQt.h"
#include "common/EMerovat.h"
#include "datastore/Dm.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication aplicatie(argc, argv);
    TMesajeQt mesaje;
    Mesaje::SetImplementare(&mesaje);

    TDm dm;
    try {
        dm.DataModuleCreate();
    } catch (const EMerovat& e) {
        // The start goes on with the main window; the lists report their own errors.
        Mesaje::Avertizare(e.Mesaj());
    }

    QMainWindow principala;
    principala.setWindowTitle(QStringLiteral("Merovat"));
    principala.resize(869, 623);
    principala.show();
    return aplicatie.exec();
}
