/*
 * Wraps a QXmlStreamReader that reads straight from a zip entry, and checks both after each move.
 * A zip error is thrown as it stands, while an XML error names the part and the position.
 * Urmatorul scans the whole part, while Copil, Sari and Text move within the current element. At
 * the end of the part, the rest of the entry is drained so that the zip's own check runs.
 */
#include "import/XmlParte.h"

#include "import/CititorRegistru.h"

namespace {

bool EsteHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "_x000D_" stands for the character 0x000D in Office texts.
QString DecodeazaEscape(const QString& text)
{
    // Without "_x" there is nothing to decode, and the text is returned as it is.
    if (!text.contains(u"_x"))
        return text;
    QString rezultat;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An escape needs seven characters: '_', 'x', four hex digits and '_'. For example
        // "A_x000D_B" gives A, the character 0x000D, then B, while "_x00G1_" is copied unchanged.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_' && EsteHex(text[i + 2])
            && EsteHex(text[i + 3]) && EsteHex(text[i + 4]) && EsteHex(text[i + 5])) {
            rezultat += QChar(char16_t(QStringView(text).mid(i + 2, 4).toUShort(nullptr, 16)));
            // Together with the loop's ++i, this skips the whole seven-character escape.
            i += 6;
        } else {
            rezultat += text[i];
        }
    }
    return rezultat;
}

}

TXmlParte::TXmlParte(const QString& cale, const QString& parte)
    : cale_(cale), parte_(parte), intrare_(std::make_unique<TIntrareZip>(cale, parte)), xml_(intrare_.get())
{
}

bool TXmlParte::Urmatorul()
{
    while (!xml_.atEnd()) {
        if (xml_.readNext() == QXmlStreamReader::StartElement)
            return true;
    }
    // An XML or zip error is reported before the draining reads any further.
    Verifica();
    // Whatever follows the document still counts for the CRC checked at the end.
    char rest[4096];
    while (intrare_->read(rest, sizeof rest) > 0) {
    }
    Verifica();
    return false;
}

bool TXmlParte::Copil()
{
    const bool gasit = xml_.readNextStartElement();
    Verifica();
    return gasit;
}

QStringView TXmlParte::Atribut(QStringView nume) const
{
    for (const QXmlStreamAttribute& atribut : xml_.attributes()) {
        if (atribut.name() == nume)
            return atribut.value();
    }
    return {};
}

QStringView TXmlParte::AtributRelatie(QStringView nume) const
{
    for (const QXmlStreamAttribute& atribut : xml_.attributes()) {
        if (atribut.name() == nume && atribut.namespaceUri().endsWith(u"relationships"))
            return atribut.value();
    }
    return {};
}

QString TXmlParte::Text()
{
    // IncludeChildElements takes the text of nested elements as well, instead of failing on them.
    const QString text = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
    Verifica();
    return text;
}

QString TXmlParte::TextBogat()
{
    QString text;
    while (Copil()) {
        if (Nume() == u"t") {
            text += Text();
        } else if (Nume() == u"r") {
            while (Copil()) {
                if (Nume() == u"t")
                    text += Text();
                else
                    Sari();
            }
        } else {
            Sari();
        }
    }
    // Escapes are decoded once on the joined text, after all runs are collected.
    return DecodeazaEscape(text);
}

void TXmlParte::Sari()
{
    xml_.skipCurrentElement();
    Verifica();
}

void TXmlParte::Respinge(const QString& motiv) const
{
    throw TCititorRegistru::EroareCitire(cale_, QStringLiteral("partea \"%1\" %2").arg(parte_, motiv));
}

void TXmlParte::Verifica() const
{
    if (!intrare_->Eroare().isEmpty())
        throw TCititorRegistru::EroareCitire(cale_, intrare_->Eroare());
    if (xml_.hasError())
        Respinge(QStringLiteral("nu este XML valid (linia %1, coloana %2)").arg(xml_.lineNumber()).arg(xml_.columnNumber()));
}
