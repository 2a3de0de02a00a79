/*
 * Holds the part of a workbook reader that does not depend on the file format. Text,
 * FormulaFaraRezultat and PentruFiecareCelula reach the chosen worksheet through the virtual
 * Celule and trim what it gives. The static helpers convert between A1 references and zero-based
 * row and column numbers. DeschideRegistru picks the .xlsx or .xls reader from the file's first
 * bytes.
 */
#include "import/CititorRegistru.h"

#include "import/CeluleFoaie.h"

#include "import/CititorXls.h"
#include "import/CititorXlsx.h"

#include <QDir>
#include <QFile>

namespace {

bool DeEliminat(QChar c)
{
    // Removes code units up to 0x20, those from 0x7F to 0x9F, and anything Qt counts as a space.
    return c.unicode() <= 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) || c.isSpace();
}

}

int TCititorRegistru::UltimulRand() const
{
    return Celule() ? Celule()->UltimulRand() : -1;
}

int TCititorRegistru::UltimaColoana() const
{
    return Celule() ? Celule()->UltimaColoana() : -1;
}

QString TCititorRegistru::Text(int rand, int coloana) const
{
    // With no worksheet chosen, UltimulRand is -1, so every non-negative row fails here before
    // Celule() is dereferenced.
    if (rand < 0 || coloana < 0 || rand > UltimulRand() || coloana > UltimaColoana())
        return {};
    return CurataText(Celule()->Text(rand, coloana));
}

void TCititorRegistru::PentruFiecareCelula(const std::function<void(int, int, const QString&)>& f) const
{
    if (const TCeluleFoaie* celule = Celule()) {
        celule->PentruFiecare([&f](int rand, int coloana, const QString& text) {
            const QString curat = CurataText(text);
            if (!curat.isEmpty())
                f(rand, coloana, curat);
        });
    }
}

bool TCititorRegistru::FormulaFaraRezultat(int rand, int coloana) const
{
    // The same bound checks as in Text, which also keep a null Celule() from being used.
    return rand >= 0 && coloana >= 0 && rand <= UltimulRand() && coloana <= UltimaColoana()
           && Celule()->FaraRezultat(rand, coloana);
}

QString TCititorRegistru::Text(QStringView referinta) const
{
    int rand = 0;
    int coloana = 0;
    return CitesteReferinta(referinta, rand, coloana) ? Text(rand, coloana) : QString();
}

QString TCititorRegistru::NumeColoana(int coloana)
{
    if (coloana < 0 || coloana >= MaxColoane)
        return {};
    QString nume;
    // Bijective base 26: for 27, rest 28 gives 'B', then rest 1 gives 'A', so the result is "AB".
    for (int rest = coloana + 1; rest > 0; rest = (rest - 1) / 26)
        nume.prepend(QChar('A' + (rest - 1) % 26));
    return nume;
}

int TCititorRegistru::IndexColoana(QStringView litere)
{
    if (litere.isEmpty() || litere.size() > 3)
        return -1;
    int index = 0;
    for (const QChar c : litere) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return -1;
        // "XFD" gives 24*676 + 6*26 + 4 = 16384, the largest value accepted, returned as 16383;
        // with at most three letters the sum stays within int.
        index = index * 26 + (u - u'A' + 1);
    }
    return index <= MaxColoane ? index - 1 : -1;
}

bool TCititorRegistru::CitesteReferinta(QStringView referinta, int& rand, int& coloana)
{
    qsizetype litere = 0;
    // isLetter also accepts non-Latin letters; IndexColoana rejects them later.
    while (litere < referinta.size() && referinta[litere].isLetter())
        ++litere;
    const QStringView cifre = referinta.mid(litere);
    // At most seven digits are allowed, so numar cannot overflow int before the MaxRanduri check.
    if (cifre.isEmpty() || cifre.size() > 7)
        return false;
    int numar = 0;
    for (const QChar c : cifre) {
        if (c < u'0' || c > u'9')
            return false;
        numar = numar * 10 + (c.unicode() - u'0');
    }
    const int index = IndexColoana(referinta.left(litere));
    // "B7" ends as row 6, column 1; "B0", a digits-only "7" and a "B" with no digits are all
    // refused.
    if (index < 0 || numar < 1 || numar > MaxRanduri)
        return false;
    rand = numar - 1;
    coloana = index;
    return true;
}

QString TCititorRegistru::CurataText(const QString& text)
{
    qsizetype inceput = 0;
    qsizetype sfarsit = text.size();
    while (inceput < sfarsit && DeEliminat(text[inceput]))
        ++inceput;
    while (sfarsit > inceput && DeEliminat(text[sfarsit - 1]))
        --sfarsit;
    // When nothing is trimmed, the argument itself is returned.
    return inceput == 0 && sfarsit == text.size() ? text : text.mid(inceput, sfarsit - inceput);
}

EMerovat TCititorRegistru::EroareCitire(const QString& cale, const QString& motiv)
{
    return EMerovat(QStringLiteral("Fisierul \"%1\" nu poate fi citit: %2.").arg(QDir::toNativeSeparators(cale), motiv));
}

std::unique_ptr<TCititorRegistru> DeschideRegistru(const QString& cale)
{
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly))
        throw TCititorRegistru::EroareCitire(cale, QStringLiteral("fisierul nu exista sau nu poate fi deschis"));
    // Only the first eight bytes are read; a shorter file matches neither signature and gets the
    // final error.
    const QByteArray semnatura = fisier.read(8);
    fisier.close();
    if (semnatura.startsWith("PK\x03\x04") || semnatura.startsWith("PK\x05\x06"))
        return std::make_unique<TCititorXlsx>(cale);
    if (semnatura == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return std::make_unique<TCititorXls>(cale);
    throw TCititorRegistru::EroareCitire(cale, QStringLiteral("nu este un registru Excel (.xls sau .xlsx)"));
}
