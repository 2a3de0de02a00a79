#pragma once

#include <QString>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

// A printable form as the rest of the program knows it: the caption of its
// print button and the making of its preview window.
class THandlerFormularDePrintat {
public:
    explicit THandlerFormularDePrintat(const QString& denumire) : Denumire(denumire) {}
    virtual ~THandlerFormularDePrintat() = default;

    const QString Denumire;
    virtual QDialog* CreeazaFormular(QWidget* proprietar) const = 0;
};

// The registry of printable forms, in registration order; it owns them.
using TListaHandlerFormularDePrintat = std::vector<std::unique_ptr<THandlerFormularDePrintat>>;
TListaHandlerFormularDePrintat& ListaHandlere();
