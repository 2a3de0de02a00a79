#include "printing/ListaVirgule.h"

namespace {

const QChar Ghilimea = QLatin1Char('"');
const QChar Virgula = QLatin1Char(',');

// Codes 1 to 32: control characters and the blank. Code 0 is an ordinary character.
bool Separator(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

bool CereGhilimele(const QString& element)
{
    for (const QChar c : element)
        if (Separator(c) || c == Ghilimea || c == Virgula)
            return true;
    return false;
}

qsizetype SariSeparatori(const QString& text, qsizetype i)
{
    while (i < text.size() && Separator(text[i]))
        ++i;
    return i;
}

// The item that opens with the quote at i; i ends after its closing quote.
QString ElementCitat(const QString& text, qsizetype& i)
{
    QString element;
    ++i;
    while (i < text.size()) {
        const QChar c = text[i++];
        if (c != Ghilimea) {
            element += c;
            continue;
        }
        if (i < text.size() && text[i] == Ghilimea) {
            element += Ghilimea;
            ++i;
            continue;
        }
        break;
    }
    return element;
}

QString ElementSimplu(const QString& text, qsizetype& i)
{
    const qsizetype inceput = i;
    while (i < text.size() && !Separator(text[i]) && text[i] != Virgula)
        ++i;
    return text.mid(inceput, i - inceput);
}

}

namespace ListaVirgule {

QStringList Desparte(const QString& text)
{
    QStringList elemente;
    qsizetype i = SariSeparatori(text, 0);
    while (i < text.size()) {
        elemente << (text[i] == Ghilimea ? ElementCitat(text, i) : ElementSimplu(text, i));
        i = SariSeparatori(text, i);
        if (i < text.size() && text[i] == Virgula) {
            ++i;
            if (i == text.size())
                elemente << QString();
            i = SariSeparatori(text, i);
        }
    }
    return elemente;
}

QString Uneste(const QStringList& elemente)
{
    // A lone empty item is quoted: written bare it would read back as no item at all.
    if (elemente.size() == 1 && elemente.front().isEmpty())
        return QStringLiteral("\"\"");
    QStringList scrise;
    scrise.reserve(elemente.size());
    for (const QString& element : elemente) {
        if (!CereGhilimele(element)) {
            scrise << element;
            continue;
        }
        QString dublat = element;
        dublat.replace(Ghilimea, QStringLiteral("\"\""));
        scrise << Ghilimea + dublat + Ghilimea;
    }
    return scrise.join(Virgula);
}

}
