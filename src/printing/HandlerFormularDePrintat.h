#pragma once

#include <QString>
#include <memory>
#include <vector>

// A printable form as the rest of the program knows it: the caption of its
// print button.
class THandlerFormularDePrintat {
public:
    explicit THandlerFormularDePrintat(const QString& denumire) : Denumire(denumire) {}
    virtual ~THandlerFormularDePrintat() = default;

    const QString Denumire;
};

// The registry of printable forms, in registration order; it owns them.
using TListaHandlerFormularDePrintat = std::vector<std::unique_ptr<THandlerFormularDePrintat>>;
TListaHandlerFormularDePrintat& ListaHandlere();
