#include "printing/PregatireFormular.h"

#include "app/ButonFormular.h"
#include "common/Mesaje.h"

void PregatesteFormular(TButonFormular& buton)
{
    if (buton.ElevSelectat() < 0)
        return;
    Mesaje::Informare(QStringLiteral("Previzualizarea si tiparirea formularului \"%1\" vor fi disponibile "
                                     "intr-o versiune urmatoare a programului.")
                          .arg(buton.Handler().Denumire));
}
