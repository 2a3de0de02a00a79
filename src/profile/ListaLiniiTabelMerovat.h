/*
 * Declares the built-in table list and its class object, which implements both pure virtuals of
 * TClasaListaTabel and exposes one shared instance.
 */
#pragma once

#include "profile/ListaLiniiTabel.h"

// The built-in entity tables: graduates and schools.
class TListaLiniiTabelMerovat : public TListaLiniiTabel {
public:
    TListaLiniiTabelMerovat();
};

class TClasaListaLiniiTabelMerovat : public TClasaListaTabel {
public:
    QString ClassName() const override;
    std::unique_ptr<TListaLiniiTabel> Create() const override;

    static const TClasaListaLiniiTabelMerovat& Instanta();
};
