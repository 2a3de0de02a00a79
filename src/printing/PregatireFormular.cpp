#include "printing/PregatireFormular.h"

#include "app/ButonFormular.h"
#include "datastore/Dm.h"
#include "printing/FormularDePrintat.h"
#include "printing/UmplereFormular.h"

#include <QDialog>

void PregatesteFormular(TButonFormular& buton, TDm& dm)
{
    const int idElev = buton.ElevSelectat();
    if (idElev < 0)
        return;
    if (!buton.Formular()) {
        buton.SetFormular(buton.Handler().CreeazaFormular(&buton));
        for (TFormularDePrintat* pagina : buton.Formular()->findChildren<TFormularDePrintat*>())
            pagina->SetZoom(100);
    }
    UmpleFormular(dm, buton.Formular(), idElev);
    buton.Formular()->exec();
}
