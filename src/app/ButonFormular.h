#pragma once

#include "printing/HandlerFormularDePrintat.h"

#include <QPushButton>

class QDialog;
class QTreeWidget;
class TDm;

// A print button of the student list: prints one form for the selected graduate.
class TButonFormular : public QPushButton {
    Q_OBJECT
public:
    TButonFormular(TDm& dm, const THandlerFormularDePrintat& handler, QTreeWidget* lista, QWidget* parent);

    const THandlerFormularDePrintat& Handler() const { return handler_; }
    // The selected graduate's id, or -1 after telling the user to select one.
    int ElevSelectat() const;
    // The preview window built on the first click, kept (and owned) by the button.
    QDialog* Formular() const { return formular_; }
    void SetFormular(QDialog* formular) { formular_ = formular; }

private:
    const THandlerFormularDePrintat& handler_;
    QTreeWidget* lista_;
    QDialog* formular_ = nullptr;
};
