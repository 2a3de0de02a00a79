#pragma once

#include "profile/LinieProfilDiploma.h"

#include <QString>
#include <memory>
#include <vector>

// The profile of a printable form: its lines in the order they were added.
class TListaLiniiProfilDiploma {
public:
    virtual ~TListaLiniiProfilDiploma() = default;

    void AddLinie(const QString& COD_FORMULAR, const QString& COD_PAGINA, const QString& COD_CAMP,
                  const QString& ETICHETA_EDITOR, const QString& FORMULA, const QString& VIZIBIL,
                  const QString& TIP_DE_DATE, const QString& ASOCIAT_CU, const QString& SIMILAR_CU,
                  int LATIME_SUGERATA, const QString& COD_LINIE);

    int Count() const { return static_cast<int>(linii_.size()); }
    const TLinieProfilDiploma& Items(int index) const { return linii_.at(index); }

private:
    std::vector<TLinieProfilDiploma> linii_;
};

// A profile class as the program reaches it without an instance: its
// constructor and its class functions.
class TClasaProfilDiploma {
public:
    virtual ~TClasaProfilDiploma() = default;

    virtual QString ClassName() const = 0;
    // A new list holding the lines of the concrete profile (the base class: empty).
    virtual std::unique_ptr<TListaLiniiProfilDiploma> Create() const;
    // Base name of the working database file.
    virtual QString NumeBazaDate() const = 0;
    // Template whose expansion names one graduate in the student list.
    virtual QString ListaCampuriElev() const;
    // Template whose expansion names one record in a generic entity list.
    virtual QString ListaCampuriGeneric() const;
};
