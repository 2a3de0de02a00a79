#pragma once

#include "printing/HandlerFormularDePrintat.h"

#include <QPushButton>

class QTreeWidget;

// A print button of the student list: prints one form for the selected graduate.
class TButonFormular : public QPushButton {
    Q_OBJECT
public:
    TButonFormular(const THandlerFormularDePrintat& handler, QTreeWidget* lista, QWidget* parent);

    const THandlerFormularDePrintat& Handler() const { return handler_; }
    // The selected graduate's id, or -1 after telling the user to select one.
    int ElevSelectat() const;

private:
    const THandlerFormularDePrintat& handler_;
    QTreeWidget* lista_;
};
