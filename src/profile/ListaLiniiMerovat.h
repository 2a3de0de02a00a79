/*
 * Declares the built-in profile list, whose constructor fills its lines, and its class object,
 * which overrides every virtual function of TClasaProfilDiploma and exposes one shared instance.
 */
#pragma once

#include "profile/ListaLiniiProfilDiploma.h"

// The built-in certificate profile: 79 fields on two pages.
class TListaLiniiMerovat : public TListaLiniiProfilDiploma {
public:
    TListaLiniiMerovat();
};

class TClasaListaLiniiMerovat : public TClasaProfilDiploma {
public:
    QString ClassName() const override;
    std::unique_ptr<TListaLiniiProfilDiploma> Create() const override;
    QString NumeBazaDate() const override;
    QString ListaCampuriElev() const override;
    QString ListaCampuriGeneric() const override;

    static const TClasaListaLiniiMerovat& Instanta();
};
