#pragma once

#include "controls/KelTipDeDateColoana.h"

#include <QString>
#include <functional>

class TKelVirtualGridLine;

// One column of the virtual grid: its header text, its width in pixels, the type of value
// its cells must hold, and an optional text source that bypasses the cell values.
// Every change is reported to the column collection, so that the grid lays itself out again.
class TKelVirtualGridColumn {
public:
    explicit TKelVirtualGridColumn(std::function<void()> laSchimbare);

    const QString& NumeColoana() const { return numeColoana_; }
    void SetNumeColoana(const QString& nume);
    int Width() const { return width_; }
    void SetWidth(int width);
    // atAuto and atAsk accept a value of any type.
    TKelTipDeDateColoana TipDeDate() const { return tipDeDate_; }
    void SetTipDeDate(TKelTipDeDateColoana tip);
    // Gives the text of the column's cell on a line.
    using GetText = std::function<void(TKelVirtualGridLine& linie, QString& text)>;
    const GetText& OnGetText() const { return onGetText_; }
    void SetOnGetText(GetText onGetText);

private:
    std::function<void()> laSchimbare_;
    QString numeColoana_;
    int width_ = 64;
    TKelTipDeDateColoana tipDeDate_ = TKelTipDeDateColoana::atString;
    GetText onGetText_;
};
