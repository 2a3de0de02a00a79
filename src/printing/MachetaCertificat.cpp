/*
 * Builds the certificate layout in memory from the tab-separated resource file, as one object tree
 * owned by the returned root. Each line that is not blank and does not start with '#' declares a
 * font, a page or a text area. Fonts and pages become direct children of the root, and each area
 * becomes a child of the page named by its second column. An area looks up its page and font among
 * objects already made, so those lines must come earlier in the file. Any malformed line, unknown
 * key or non-numeric value throws EMerovat, and the unique_ptr then frees everything built so far.
 */
#include "printing/MachetaCertificat.h"

#include "common/EMerovat.h"
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/Geometrie.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

namespace {

double Numar(const QString& text)
{
    bool ok = false;
    const double valoare = text.toDouble(&ok);
    if (!ok)
        throw EMerovat(QStringLiteral("Macheta certificatului contine valoarea nenumerica \"%1\".").arg(text));
    return valoare;
}

// c holds the twelve columns of a zona line: page key, area name, name suffix, two more names,
// left, top, width, height in layout units, font name and alignment word.
void AdaugaZona(QObject& macheta, TFormularDePrintat* pagina, const QStringList& c)
{
    // pagina is null when the line's page key was not declared by an earlier pagina line.
    if (!pagina)
        throw EMerovat(QStringLiteral("Macheta certificatului foloseste pagina necunoscuta \"%1\".").arg(c[1]));
    auto* zona = new TFormularTextArea(pagina);
    zona->setObjectName(c[2]);
    zona->Denumire1 = QStringLiteral("Merovat.%1.%2").arg(c[1], c[3]);
    zona->Denumire2 = c[4];
    zona->Denumire3 = c[5];
    zona->Set_Left(Numar(c[6]) * Geometrie::unitateMacheta);
    zona->Set_Top(Numar(c[7]) * Geometrie::unitateMacheta);
    zona->Set_Width(Numar(c[8]) * Geometrie::unitateMacheta);
    zona->Set_Height(Numar(c[9]) * Geometrie::unitateMacheta);
    zona->ZoomLock = 200;
    // Only fonts declared directly under the root by earlier font lines are found.
    auto* font = macheta.findChild<TFontFormular*>(c[10], Qt::FindDirectChildrenOnly);
    if (!font)
        throw EMerovat(QStringLiteral("Macheta certificatului foloseste fontul necunoscut \"%1\".").arg(c[10]));
    zona->SetFont(font);
    // Any word other than centru or dreapta, the empty one included, leaves the text left-aligned.
    zona->Alignment = c[11] == QLatin1String("centru") ? Qt::AlignHCenter
                      : c[11] == QLatin1String("dreapta") ? Qt::AlignRight : Qt::AlignLeft;
}

}

std::unique_ptr<QObject> MachetaCertificat()
{
    QFile fisier(QStringLiteral(":/certificat.tsv"));
    if (!fisier.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EMerovat(QStringLiteral("Macheta certificatului lipseste din program."));
    auto macheta = std::make_unique<QObject>();
    macheta->setObjectName(QStringLiteral("PrintMerovat"));
    // Pages are keyed by the second column of their line, which is not their object name, so zona
    // lines must use that key.
    QHash<QString, TFormularDePrintat*> pagini;
    QTextStream flux(&fisier);
    flux.setEncoding(QStringConverter::Utf8);
    while (!flux.atEnd()) {
        const QString linie = flux.readLine();
        if (linie.isEmpty() || linie.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linie.split(QLatin1Char('\t'));
        // The column count is part of each kind's check, so a font line with a sixth column falls
        // through to the error below.
        if (c[0] == QLatin1String("font") && c.size() == 5) {
            auto* font = new TFontFormular(macheta.get());
            font->setObjectName(c[1]);
            font->SetSize(Numar(c[2]));
            font->SetBold(c[3] == QLatin1String("1"));
            font->DescrierePentruEditor = c[4];
        } else if (c[0] == QLatin1String("pagina") && c.size() == 8) {
            auto* pagina = new TFormularDePrintat(macheta.get());
            pagina->setObjectName(c[2]);
            pagina->SetLatime(Numar(c[4]));
            pagina->SetInaltime(Numar(c[5]));
            pagina->DeltaStanga = Numar(c[6]);
            pagina->BkImage.load(QStringLiteral(":/") + c[7]);
            pagini.insert(c[1], pagina);
        } else if (c[0] == QLatin1String("zona") && c.size() == 12) {
            AdaugaZona(*macheta, pagini.value(c[1]), c);
        } else {
            throw EMerovat(QStringLiteral("Macheta certificatului are o linie nerecunoscuta: %1").arg(linie));
        }
    }
    return macheta;
}
