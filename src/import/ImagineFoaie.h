#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One column of a worksheet as the import sees it: its letter name and the
// displayed texts of the kept rows.
struct TColoanaExcel {
    QString Nume;
    QStringList Texte;
};

// The worksheet's image: columns from "A", all holding the same number of rows.
using TListaColoaneExcel = std::vector<TColoanaExcel>;

// A cell's displayed text by 1-based row and 0-based column.
using TTextCelula = std::function<QString(int rand, int coloana)>;

// Reads the used part of a worksheet, with bounded scans: columns while one of
// the even rows 2..20 holds a text (at most "ZZ"), rows until 19 empty rows
// (columns A..H) or row 999; then keeps only the rows holding a 13-digit text.
// taiata tells whether the scan stopped at row 999 while rows still held data.
TListaColoaneExcel CitesteImaginea(const TTextCelula& text, bool* taiata = nullptr);

// Whether a text is a CNP in form: exactly 13 decimal digits.
bool CnpInForma(const QString& text);
