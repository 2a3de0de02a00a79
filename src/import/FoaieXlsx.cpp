/*
 * Turns the XML of one .xlsx worksheet part into the cells of a TCeluleFoaie. The constructor
 * walks to each sheetData, then to its rows and their c elements, and hands each cell to
 * CitesteCelula. CitesteCelula reads the cell's position, type and style and adds it as a
 * shared-string index, a text, a number or a formula without result. The row and column counters
 * are passed by reference, so rows and cells without a position follow the previous ones.
 * Positions out of range and bad shared-string indexes are passed to Respinge with a message, and
 * Incheie is called once after the whole part.
 */
#include "import/FoaieXlsx.h"

#include "import/CititorRegistru.h"
#include "import/XmlParte.h"

#include <QDateTime>

TFoaieXlsx::TFoaieXlsx(TXmlParte& xml, const TListaTexte& texteComune, const TStiluriCelule& stiluri, bool sistem1904,
                       TCeluleFoaie::TProgres progres)
    : texteComune_(texteComune.Numar()), sistem1904_(sistem1904), celule_(texteComune, stiluri, sistem1904, std::move(progres))
{
    while (xml.Urmatorul()) {
        if (xml.Nume() != u"sheetData")
            continue;
        int rand = -1;
        while (xml.Copil()) {
            if (xml.Nume() != u"row") {
                xml.Sari();
                continue;
            }
            // Rows and cells may leave out their position: then each follows the previous one.
            const QStringView numar = xml.Atribut(u"r");
            // The r attribute is 1-based, so r="5" gives row index 4. A missing r gives the row
            // after the previous one, starting from 0. An r that is not a number converts to 0,
            // becomes -1 and is refused.
            rand = numar.isEmpty() ? rand + 1 : numar.toInt() - 1;
            if (rand < 0 || rand >= TCititorRegistru::MaxRanduri)
                xml.Respinge(QStringLiteral("are un rand in afara foii de calcul"));
            // The column restarts on each row, so the first cell without r lands in column 0.
            int coloana = -1;
            while (xml.Copil()) {
                if (xml.Nume() == u"c")
                    CitesteCelula(xml, rand, coloana);
                else
                    xml.Sari();
            }
        }
    }
    celule_.Incheie();
}

void TFoaieXlsx::CitesteCelula(TXmlParte& xml, int& rand, int& coloana)
{
    if (celule_.Plina())
        xml.Respinge(QStringLiteral("are mai mult de %1 de celule").arg(TCeluleFoaie::CeluleMaxime));
    // Without r the cell takes the column after the previous one.
    const QStringView referinta = xml.Atribut(u"r");
    if (referinta.isEmpty()) {
        if (++coloana >= TCititorRegistru::MaxColoane)
            xml.Respinge(QStringLiteral("are o celula in afara foii de calcul"));
    } else if (!TCititorRegistru::CitesteReferinta(referinta, rand, coloana)) {
        xml.Respinge(QStringLiteral("are o referinta de celula invalida: \"%1\"").arg(referinta.left(20)));
    }
    const QString tip = xml.Atribut(u"t").toString();  // the children come next
    const quint32 stil = xml.Atribut(u"s").toUInt();
    QString valoare;
    QString textInterior;
    bool areValoare = false;
    bool areFormula = false;
    while (xml.Copil()) {
        if (xml.Nume() == u"f") {
            areFormula = true;
            xml.Sari();
        } else if (xml.Nume() == u"v") {
            valoare = xml.Text();
            areValoare = true;
        } else if (xml.Nume() == u"is") {
            textInterior = xml.TextBogat();
            areValoare = true;
        } else {
            xml.Sari();
        }
    }
    // Generators that do not calculate write formulas without a result.
    if (areFormula && valoare.isEmpty() && textInterior.isEmpty()) {
        // An empty v also counts as no result here, so <f>…</f><v></v> is recorded as a formula
        // without result whatever its t.
        celule_.AdaugaFaraRezultat(rand, coloana);
        return;
    }
    // Cells that carry only attributes, such as styled blanks, add nothing.
    if (!areValoare)
        return;
    if (tip == u"s") {
        bool corect = false;
        // The index is checked against the number of shared strings before it is narrowed to
        // quint32, so "-1", "abc" or an index equal to the count are all refused.
        const qsizetype index = valoare.trimmed().toLongLong(&corect);
        if (!corect || index < 0 || index >= texteComune_)
            xml.Respinge(QStringLiteral("trimite la un text comun inexistent"));
        celule_.AdaugaTextComun(rand, coloana, quint32(index));
    } else if (tip == u"inlineStr") {
        celule_.AdaugaText(rand, coloana, textInterior.isEmpty() ? valoare : textInterior);
    } else if (tip == u"b") {
        // Only the text "1" reads as true; "0", "true" and an empty value all give FALS.
        celule_.AdaugaText(rand, coloana, valoare.trimmed() == u"1" ? QStringLiteral("ADEVĂRAT") : QStringLiteral("FALS"));
    } else if (tip == u"d") {
        // An ISO date: shown like the serial number Excel turns it into.
        const QDateTime data = QDateTime::fromString(valoare.trimmed(), Qt::ISODate);
        // With the origin on 30 December 1899, 2024-01-01T12:00 gives 45292 + 0.5 = 45292.5, the
        // serial Excel uses for dates from March 1900 on.
        const QDate origine = sistem1904_ ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        // The serial is computed before validity is checked; for an unparsable date it goes unused
        // and the raw text is kept.
        const double zile = double(origine.daysTo(data.date())) + data.time().msecsSinceStartOfDay() / 86400000.0;
        if (data.isValid())
            celule_.AdaugaNumar(rand, coloana, stil, zile);
        else
            celule_.AdaugaText(rand, coloana, valoare);
    } else if (tip == u"str" || tip == u"e") {
        celule_.AdaugaText(rand, coloana, valoare);
    } else {
        bool corect = false;
        // Cells without t, or with a type not handled above, become numbers when the text parses
        // and texts otherwise.
        const double numar = valoare.trimmed().toDouble(&corect);
        if (corect)
            celule_.AdaugaNumar(rand, coloana, stil, numar);
        else
            celule_.AdaugaText(rand, coloana, valoare);
    }
}
