#pragma once

#include <QString>
#include <memory>
#include <vector>

class QDialog;
class QObject;
class QWidget;

// A printable form as the rest of the program knows it: the caption of its
// print button, the making of its preview window and of its layout alone (what
// printing and whole-class runs fill and draw, with no window).
class THandlerFormularDePrintat {
public:
    explicit THandlerFormularDePrintat(const QString& denumire) : Denumire(denumire) {}
    virtual ~THandlerFormularDePrintat() = default;

    const QString Denumire;
    virtual QDialog* CreeazaFormular(QWidget* proprietar) const = 0;
    virtual std::unique_ptr<QObject> CreeazaMacheta() const = 0;
};

// The registry of printable forms, in registration order; it owns them.
using TListaHandlerFormularDePrintat = std::vector<std::unique_ptr<THandlerFormularDePrintat>>;
TListaHandlerFormularDePrintat& ListaHandlere();
