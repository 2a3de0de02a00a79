/*
 * Lowers a font request one pixel at a time until the text fits the width.
 */
#include "printing/ServiciiDesen.h"

TPotrivire PotrivesteText(IServiciiDesen& servicii, TCerereFont cerere, const QString& text, int latimeMaxima)
{
    for (;;) {
        servicii.SelecteazaFont(cerere);
        const QSize marime = servicii.MasoaraText(text);
        // Height 2 is returned even when still too wide, because 2 - 1 < 2.
        if (marime.width() <= latimeMaxima || cerere.inaltimeCelula - 1 < 2)
            return {cerere.inaltimeCelula, marime};
        --cerere.inaltimeCelula;
    }
}
