#pragma once

#include "profile/LinieTabel.h"

#include <memory>
#include <vector>

// The entity tables of a form, in order.
class TListaLiniiTabel {
public:
    virtual ~TListaLiniiTabel() = default;

    void AddLinie(const QString& NUME_TABEL, const QString& EXP_DENUMIRE);
    int Count() const { return static_cast<int>(linii_.size()); }
    const TLinieTabel& Items(int index) const { return linii_.at(index); }

private:
    std::vector<TLinieTabel> linii_;
};

// A table-list class as the program reaches it without an instance.
class TClasaListaTabel {
public:
    virtual ~TClasaListaTabel() = default;
    virtual QString ClassName() const = 0;
    virtual std::unique_ptr<TListaLiniiTabel> Create() const = 0;
};
