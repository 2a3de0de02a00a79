/*
 * Writes a grade into one or two form text areas in the mode the settings give for its kind. It
 * clears both areas and takes the mode key from the settings. It then places or hides the lower
 * area, writes the digits and their reading, and finally sets the case of both texts. The case
 * change sits in a local guard's destructor, so it runs on every return, the early ones included.
 * Mod maps a settings key to the enum by its position in a fixed key list.
 */
#include "valuerules/FormatareNota.h"

#include "printing/FormularTextArea.h"
#include "valuerules/InfoGlobal2005.h"
#include "valuerules/TextNote.h"

#include <QStringList>

namespace {

// The values follow the order of the key list in Mod, since a list index is cast straight to this
// type.
enum TMod { Nota, NotaProcent, NotaPeDouaRanduriProcent, NotaPeDouaRanduriLitere };

TMod Mod(const TInfoGlobal2005& setari, unsigned tip)
{
    static const QStringList chei = {QStringLiteral("NOTA"), QStringLiteral("NOTA(PROCENT)"),
                                     QStringLiteral("NOTA/PROCENT"), QStringLiteral("NOTA/LITERE")};
    // Only 0, 1 and 3 pick their own setting; 2 and any other tip read the certificate average
    // setting.
    const QString cheie = tip == 0 ? setari.NotaDiploma()
                          : tip == 1 ? setari.NotaCotor()
                          : tip == 3 ? setari.MedieCotor()
                                     : setari.MedieDiploma();
    const qsizetype index = chei.indexOf(cheie);
    // An empty or unknown key falls back to printing the plain grade.
    return index < 0 ? Nota : static_cast<TMod>(index);
}

// A four-decimal fixed-point number rounded to a whole number, halves to even.
qint64 RotunjitLaIntreg(qint64 zecimiimi)
{
    // Division truncates toward zero: 9635000 gives 963 with rest 5000, and since 963 is odd the
    // result is 964; 9625000 stays 962; -9635000 gives -963, then -964.
    qint64 intreg = zecimiimi / 10000;
    const qint64 rest = std::abs(zecimiimi % 10000);
    if (rest > 5000 || (rest == 5000 && intreg % 2 != 0))
        intreg += zecimiimi < 0 ? -1 : 1;
    return intreg;
}

void PuneInitiala(TFormularTextArea* zona)
{
    // The first geometry is kept only once, so later moves are measured from the original place,
    // not from a position already moved.
    if (!zona || zona->AreGeometrieInitiala)
        return;
    zona->InitialTop = zona->_Top();
    zona->InitialLeft = zona->_Left();
    zona->InitialWidth = zona->_Width();
    zona->AreGeometrieInitiala = true;
}

void MutaSus(TFormularTextArea* zona, double top)
{
    zona->Set_Top(top);
    zona->ZoomSchimbat();
}

}

void FormateazaNota(TFormularTextArea* sus, TFormularTextArea* jos, std::optional<qint64> valoare, unsigned tip)
{
    for (TFormularTextArea* zona : {sus, jos}) {
        if (zona)
            zona->SetText(QStringLiteral(" "));
    }
    const TInfoGlobal2005 setari;
    // A call with only the lower area writes into it as if it were the upper one.
    if (!sus)
        std::swap(sus, jos);
    // The case of the texts is set whatever happens below.
    struct Majuscule {
        const TInfoGlobal2005& setari;
        TFormularTextArea* sus;
        TFormularTextArea* jos;
        ~Majuscule()
        {
            const bool mari = setari.ScriuCuLitereMari() == QLatin1String("1");
            for (TFormularTextArea* zona : {sus, jos}) {
                if (zona)
                    zona->SetText(mari ? TextLitereMari(zona->Text()) : TextLitereMici(zona->Text()));
            }
        }
    } majuscule{setari, sus, jos};
    if (!sus)
        return;
    PuneInitiala(sus);
    PuneInitiala(jos);
    TMod mod = Mod(setari, tip);
    const bool peDouaRanduri = mod == NotaPeDouaRanduriProcent || mod == NotaPeDouaRanduriLitere;
    if (peDouaRanduri && !jos)
        mod = NotaProcent;
    if (jos && peDouaRanduri) {
        MutaSus(sus, sus->InitialTop);
        jos->SetVizibila(true);
    } else if (jos) {
        jos->SetVizibila(false);
        // The upper text is centred between both original tops: tops 100 and 120 put it at 110.
        MutaSus(sus, (sus->InitialTop + jos->InitialTop) / 2);
    }
    if (!valoare) {
        if (jos && peDouaRanduri)
            jos->SetText(QStringLiteral(" "));
        sus->SetText(QStringLiteral("----"));
        return;
    }
    // 9630000 divided by 100 is 96300 ten-thousandths, printed as "9,63"; rounding the same value
    // gives 963 hundredths, read as "(NOUĂ, 63%)".
    const QString cifre = FormatCuZecimale(2, *valoare / 100);
    const qint64 sutimi = RotunjitLaIntreg(*valoare);
    switch (mod) {
    case Nota:
        sus->SetText(cifre);
        break;
    case NotaProcent:
        sus->SetText(cifre + QLatin1Char(' ') + NumarInLitere(sutimi, TStilCitire::Procent));
        break;
    case NotaPeDouaRanduriProcent:
    case NotaPeDouaRanduriLitere:
        sus->SetText(cifre);
        jos->SetText(NumarInLitere(sutimi, mod == NotaPeDouaRanduriLitere ? TStilCitire::Cuvinte : TStilCitire::Procent));
        break;
    }
}
