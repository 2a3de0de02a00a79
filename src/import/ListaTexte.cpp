/*
 * Keeps every added text end to end in one string and stores only each text's end offset. A text
 * starts where the previous one ends, or at 0 for the first.
 */
#include "import/ListaTexte.h"

void TListaTexte::Adauga(QStringView text)
{
    caractere_ += text;
    sfarsituri_.push_back(caractere_.size());
}

QString TListaTexte::Text(qsizetype index) const
{
    if (index < 0 || index >= Numar())
        return {};
    return caractere_.mid(Inceput(index), sfarsituri_[index] - Inceput(index));
}

bool TListaTexte::EsteGol(qsizetype index) const
{
    return index < 0 || index >= Numar() || sfarsituri_[index] == Inceput(index);
}
