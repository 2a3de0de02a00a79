#pragma once

#include <QList>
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
// Whether a cell holds a formula the workbook keeps no result for: it shows
// nothing but counts as data for the scans.
using TFormulaFaraRezultat = std::function<bool(int rand, int coloana)>;

// What reading the image found besides the texts.
struct TDetaliiImagine {
    QList<int> Randuri;            // the worksheet row (from 1) of every kept row
    QList<int> RanduriFaraCnp;     // rows holding something but no 13-digit text
    QStringList ColoaneFaraRezultat;  // columns with formulas that have no result
    bool Taiata = false;           // a row past 999 holds data the scan would have reached
};

// Reads the used part of a worksheet, with bounded scans: columns while one of
// the even rows 2..20 holds a text (at most "ZZ"), rows until 19 empty rows
// (columns A..H) or row 999; then keeps only the rows holding a 13-digit text.
TListaColoaneExcel CitesteImaginea(const TTextCelula& text, TDetaliiImagine* detalii = nullptr,
                                   const TFormulaFaraRezultat& faraRezultat = {});

// Whether a text is a CNP in form: exactly 13 decimal digits.
bool CnpInForma(const QString& text);

// "1, 5, 9" for the first ten numbers, then ", ..." when there are more.
QString PrimeleRanduri(const QList<int>& randuri);
