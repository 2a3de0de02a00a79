/*
 * Links a form button to its preview and to its batch printing. The preview dialog is built on
 * first use, kept by the button and refilled for each graduate shown, while a batch run builds and
 * discards a separate layout each time.
 */
#include "printing/PregatireFormular.h"

#include "app/ButonFormular.h"
#include "datastore/Dm.h"
#include "printing/FormularDePrintat.h"
#include "printing/TiparireSelectie.h"
#include "printing/UmplereFormular.h"

#include <QDialog>
#include <memory>

namespace {

QDialog& Formular(TButonFormular& buton)
{
    // Page zoom is set to 100 only when the dialog is made, so later zoom changes carry over to
    // the next opening.
    if (!buton.Formular()) {
        buton.SetFormular(buton.Handler().CreeazaFormular(&buton));
        for (TFormularDePrintat* pagina : PaginiFormular(*buton.Formular()))
            pagina->SetZoom(100);
    }
    return *buton.Formular();
}

}

void PregatesteFormular(TButonFormular& buton, TDm& dm)
{
    const int idElev = buton.ElevSelectat();
    // A negative id means no graduate is selected, and nothing is shown.
    if (idElev < 0)
        return;
    QDialog& formular = Formular(buton);
    // The dialog is refilled before every showing, because it is reused across graduates.
    UmpleFormular(dm, &formular, idElev);
    formular.exec();
}

void TiparesteSelectiaFormular(TButonFormular& buton, TDm& dm, const std::vector<TElevLot>& elevi)
{
    // A layout of its own: the run needs no window and leaves the preview's texts alone.
    const std::unique_ptr<QObject> macheta = buton.Handler().CreeazaMacheta();
    TiparesteSelectia(dm, *macheta, elevi, buton.window());
}
