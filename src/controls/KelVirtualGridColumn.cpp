/*
 * Each setter stores its value and then calls the change callback given at construction, even when
 * the value is unchanged, so every set reaches the collection's owner.
 */
#include "controls/KelVirtualGridColumn.h"

#include <algorithm>

TKelVirtualGridColumn::TKelVirtualGridColumn(std::function<void()> laSchimbare)
    : laSchimbare_(std::move(laSchimbare))
{
}

void TKelVirtualGridColumn::SetNumeColoana(const QString& nume)
{
    numeColoana_ = nume;
    laSchimbare_();
}

void TKelVirtualGridColumn::SetWidth(int width)
{
    // Negative widths are kept as 0: SetWidth(-5) makes Width() return 0.
    width_ = std::max(0, width);
    laSchimbare_();
}

void TKelVirtualGridColumn::SetTipDeDate(TKelTipDeDateColoana tip)
{
    tipDeDate_ = tip;
    laSchimbare_();
}

void TKelVirtualGridColumn::SetOnGetText(GetText onGetText)
{
    onGetText_ = std::move(onGetText);
    laSchimbare_();
}
