/*
 * Owns its columns through unique_ptr, so a reference returned by Add or operator[] stays valid
 * while more columns are added, until Clear.
 */
#include "controls/KelVirtualGridColumns.h"

TKelVirtualGridColumns::TKelVirtualGridColumns(std::function<void()> laSchimbare)
    : laSchimbare_(std::move(laSchimbare))
{
}

TKelVirtualGridColumn& TKelVirtualGridColumns::Add(const QString& numeColoana, int width)
{
    // The new column gets a copy of the collection's callback, so the two sets below already call
    // it twice.
    auto& coloana = *coloane_.emplace_back(std::make_unique<TKelVirtualGridColumn>(laSchimbare_));
    coloana.SetNumeColoana(numeColoana);
    coloana.SetWidth(width);
    return coloana;
}

void TKelVirtualGridColumns::Clear()
{
    coloane_.clear();
    laSchimbare_();
}
