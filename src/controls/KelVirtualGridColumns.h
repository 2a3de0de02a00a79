#pragma once

#include "controls/KelVirtualGridColumn.h"

#include <memory>
#include <vector>

// The owning collection of the virtual grid's columns, in display order. Adding, removing
// or changing a column is reported to the grid.
class TKelVirtualGridColumns {
public:
    explicit TKelVirtualGridColumns(std::function<void()> laSchimbare);

    TKelVirtualGridColumn& Add(const QString& numeColoana, int width);
    int Count() const { return static_cast<int>(coloane_.size()); }
    TKelVirtualGridColumn& operator[](int index) const { return *coloane_.at(static_cast<size_t>(index)); }
    void Clear();

private:
    std::function<void()> laSchimbare_;
    std::vector<std::unique_ptr<TKelVirtualGridColumn>> coloane_;
};
