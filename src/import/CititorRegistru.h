#pragma once

#include "common/EMerovat.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>

class TCeluleFoaie;

// Reads the worksheets of a workbook the way the user sees them: the names in
// workbook order and, for each cell of the chosen worksheet, the text it displays.
// Rows and columns count from 0; every text comes trimmed of blanks and control
// characters at both ends. Any failure is an EMerovat naming the file.
class TCititorRegistru {
public:
    // The largest sheet a workbook may describe (columns "A" to "XFD").
    static constexpr int MaxRanduri = 1048576;
    static constexpr int MaxColoane = 16384;

    virtual ~TCititorRegistru() = default;
    TCititorRegistru(const TCititorRegistru&) = delete;
    TCititorRegistru& operator=(const TCititorRegistru&) = delete;

    virtual QStringList NumeFoi() const = 0;
    // Makes the worksheet at `index` (in NumeFoi order) the one read by Text.
    virtual void AlegeFoaia(int index) = 0;
    // Hears how many cells AlegeFoaia has read, every few thousand: a long reading can show it.
    void SetProgres(std::function<void(qsizetype celule)> progres) { progres_ = std::move(progres); }
    // The last row and column holding a non-empty text; -1 when the chosen
    // worksheet is empty or none is chosen yet.
    int UltimulRand() const;
    int UltimaColoana() const;

    // The displayed text of a cell; empty outside the used range.
    QString Text(int rand, int coloana) const;
    // Calls `f(rand, coloana, text)` for every cell showing a text, row after row.
    void PentruFiecareCelula(const std::function<void(int, int, const QString&)>& f) const;
    // Whether a cell holds a formula the workbook keeps no result for (written by a
    // program that does not calculate): it shows nothing but is not empty.
    bool FormulaFaraRezultat(int rand, int coloana) const;
    // The same, by an A1 reference such as "B7"; empty for a malformed one.
    QString Text(QStringView referinta) const;

    // "A" for 0, "Z" for 25, "AA" for 26, "ZZ" for 701; empty outside the sheet.
    static QString NumeColoana(int coloana);
    // The inverse of NumeColoana (letters in either case); -1 when not a column.
    static int IndexColoana(QStringView litere);
    // Splits "B7" into row 6 and column 1; false when not a reference inside the sheet.
    static bool CitesteReferinta(QStringView referinta, int& rand, int& coloana);
    // Removes blanks and control characters from both ends.
    static QString CurataText(const QString& text);
    // The error for a file that cannot be read, with the reason in Romanian.
    static EMerovat EroareCitire(const QString& cale, const QString& motiv);

protected:
    TCititorRegistru() = default;
    // The cells of the chosen worksheet, none when no worksheet is chosen.
    virtual const TCeluleFoaie* Celule() const = 0;

    std::function<void(qsizetype)> progres_;
};

// Opens a .xls or .xlsx workbook, recognised by its content whatever its extension.
std::unique_ptr<TCititorRegistru> DeschideRegistru(const QString& cale);
