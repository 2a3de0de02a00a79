#pragma once

#include <QString>
#include <vector>

// Many texts kept in one buffer, so that a text costs only its characters and one
// offset: a workbook may hold millions of short texts.
class TListaTexte {
public:
    void Adauga(QStringView text);
    qsizetype Numar() const { return qsizetype(sfarsituri_.size()); }
    // The text at `index`; empty outside the list.
    QString Text(qsizetype index) const;
    bool EsteGol(qsizetype index) const;

private:
    qsizetype Inceput(qsizetype index) const { return index == 0 ? 0 : sfarsituri_[index - 1]; }

    QString caractere_;
    std::vector<qsizetype> sfarsituri_;
};
