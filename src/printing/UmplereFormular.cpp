/*
 * Fills a printable form's text areas with one graduate's values. Each area's Denumire1 is split
 * into a reference, and the value is read for the ELEVI record with that id. The field's data type
 * chooses the path. Grades go to the grade formatter together with the area's partner; any other
 * value is copied whole or cut by the positions in Denumire2 and Denumire3. A malformed area
 * throws EMerovat and ends the filling. UmpleFormular reads inside a transaction guard and rolls
 * it back at the end.
 */
#include "printing/UmplereFormular.h"

#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/Referinte.h"
#include "datastore/ValoriCitite.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "valuerules/FormatareNota.h"
#include "valuerules/NotaDinText.h"

namespace {

// The class name shown in error messages, after the area's object name.
const QString numeClasa = QStringLiteral("TFormularTextArea");

QString TipDeDate(const TValoriCitite& valori, const TFormularTextArea& zona, const TReferinta& r)
{
    // A reference with all three parts empty is given the type "X" without asking the store; any
    // other unknown field throws.
    if (r.formular.isEmpty() && r.pagina.isEmpty() && r.camp.isEmpty())
        return QStringLiteral("X");
    const std::optional<QString> tip = valori.TipDeDate(r);
    if (!tip)
        throw EMerovat(QStringLiteral("%1.%2 face referire la campul inexistent %3.%4.%5")
                           .arg(zona.objectName(), numeClasa, r.formular, r.pagina, r.camp));
    return *tip;
}

// An area parameter as a whole number; -1234 is how a failed conversion reads.
std::optional<int> Intreg(const QString& text)
{
    bool ok = false;
    const int valoare = text.toInt(&ok);
    // A parse failure and the value -1234 both give nothing, so callers treat them the same way.
    if (!ok || valoare == -1234)
        return std::nullopt;
    return valoare;
}

// Up to lungime characters of text from the 1-based position (below 1 counts as 1).
QString Bucata(const QString& text, int pozitie, int lungime)
{
    // Positions are 1-based: "ABCDE" at position 2 with length 3 gives "BCD". Position 0 is read
    // as 1, position 6 gives an empty string, and a length past the end stops at the end.
    pozitie = std::max(pozitie, 1);
    if (lungime <= 0 || pozitie > text.size())
        return {};
    return text.mid(pozitie - 1, lungime);
}

void UmpleText(TFormularTextArea& zona, const QString& valoare)
{
    // Both parameters are checked before any text is set, so a non-numeric Denumire3 throws even
    // when Denumire2 is empty.
    const std::optional<int> d2 = Intreg(zona.Denumire2);
    if (!zona.Denumire2.isEmpty() && !d2)
        throw EMerovat(QStringLiteral("%1.%2 are denumire2=\"%3\" (adica nu un numar)")
                           .arg(zona.objectName(), numeClasa, zona.Denumire2));
    const std::optional<int> d3 = Intreg(zona.Denumire3);
    if (!zona.Denumire3.isEmpty() && !d3)
        throw EMerovat(QStringLiteral("%1.%2 are Denumire3=\"%3\" (adica nu un numar)")
                           .arg(zona.objectName(), numeClasa, zona.Denumire3));
    // An empty Denumire2 copies the whole value. Otherwise Denumire3 is the length, and an empty
    // Denumire3 means one character.
    if (zona.Denumire2.isEmpty())
        zona.SetText(valoare);
    else
        zona.SetText(Bucata(valoare, *d2, zona.Denumire3.isEmpty() ? 1 : *d3));
}

void UmpleNota(TFormularTextArea& zona, const QString& valoare)
{
    static const QStringList tipuri = {QStringLiteral("NOTA_DIPLOMA"), QStringLiteral("NOTA_COTOR"),
                                       QStringLiteral("MEDIE_DIPLOMA"), QStringLiteral("MEDIE_COTOR")};
    // The kind is matched after trimming and upper-casing, and its index in this list is passed to
    // the formatter.
    const int tip = static_cast<int>(tipuri.indexOf(zona.Denumire3.trimmed().toUpper()));
    if (tip < 0)
        throw EMerovat(QStringLiteral("%1.%2 specifica un camp \"NOTA\" cu Denumire3 = \"%3\"; Denumire3 ar trebui sa "
                                      "fie NOTA_DIPLOMA, NOTA_COTOR, MEDIE_DIPLOMA sau MEDIE_COTOR!")
                           .arg(zona.objectName(), numeClasa, zona.Denumire3));
    // The pair: the areas of the page printing the same field and kind, the upper one first.
    TFormularTextArea* sus = nullptr;
    TFormularTextArea* jos = nullptr;
    // An area with no page is its own only candidate partner.
    const std::vector<TFormularTextArea*> zone = zona.Pagina() ? zona.Pagina()->Zone() : std::vector{&zona};
    for (TFormularTextArea* alta : zone) {
        // Partners must match on both Denumire1 and Denumire3, compared after upper-casing.
        if (alta->Denumire1.toUpper() != zona.Denumire1.toUpper()
            || alta->Denumire3.toUpper() != zona.Denumire3.toUpper())
            continue;
        // The first match takes the upper slot. A later match with a greater y, which is lower on
        // screen, takes the lower slot; one at or above the upper area moves it down and takes its
        // place.
        if (!sus) {
            sus = alta;
        } else if (alta->CutiePixeli().y() > sus->CutiePixeli().y()) {
            jos = alta;
        } else {
            jos = sus;
            sus = alta;
        }
    }
    // An empty value passes no grade; otherwise the parsed grade is multiplied by 100 and passed
    // as a whole number.
    const std::optional<qint64> nota = valoare.isEmpty() ? std::nullopt : std::optional<qint64>(NotaDinText(valoare) * 100);
    FormateazaNota(sus, jos, nota, static_cast<unsigned>(tip));
}

// Fills one area from the values read for its graduate.
void Umple(TValoriCitite& valori, TFormularTextArea& zona, int idElev)
{
    // The previous text and its source are cleared first, so an area whose filling throws is left
    // blank rather than showing the previous graduate's text.
    zona.SursaText.clear();
    zona.SetText(QString());
    const TReferinta r = SplitReferinta(zona.Denumire1);
    const QString valoare = valori.Valoare(r, TInregistrare{QStringLiteral("ELEVI"), idElev});
    // Only the type NOTA takes the grade path; every other type, "X" included, is treated as text.
    if (TipDeDate(valori, zona, r) == QLatin1String("NOTA"))
        UmpleNota(zona, valoare);
    else
        UmpleText(zona, valoare);
}

}

void UmpleZona(TDm& dm, TFormularTextArea& zona, int idElev)
{
    TValoriCitite valori(dm);
    Umple(valori, zona, idElev);
}

void UmpleFormular(TDm& dm, QObject* formular, int idElev)
{
    // All reads share the guard's transaction, which is rolled back once every page has been
    // filled.
    TGardaTranzactie garda(dm.Tr);
    TValoriCitite valori(dm);
    for (TFormularDePrintat* pagina : formular->findChildren<TFormularDePrintat*>()) {
        // These page settings remain after the filling; nothing here restores the previous values.
        pagina->TextAreaTransparent = true;
        pagina->SetZoom(100);
        for (TFormularTextArea* zona : pagina->Zone())
            Umple(valori, *zona, idElev);
    }
    garda.Rollback();
}
