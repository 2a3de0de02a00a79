#pragma once

#include "datastore/Conexiune.h"

#include <QDialog>

class TDm;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

// "Conexiune baza de date": the database on this computer or one of a Firebird
// server on the school's network. "Testeaza" tries the server's database and
// says what failed; "Ok" switches the program to the chosen database at once,
// or opens the same one anew after a lost connection (the one used before
// stays open when the new one cannot be used), and keeps the choice in the
// settings.
class TDialogConexiune : public QDialog {
    Q_OBJECT
public:
    TDialogConexiune(TDm& dm, QWidget* parent = nullptr);

    QRadioButton* PeAcestCalculator;
    QRadioButton* PeServer;
    QLineEdit* Server;
    QSpinBox* Port;
    QLineEdit* Cale;
    QLineEdit* Utilizator;
    QLineEdit* Parola;

    // The choice as filled in; throws EMerovat naming a missing server or path.
    TConexiune Aleasa() const;
    void Testeaza();
    void Ok();

private:
    void Pune(const TConexiune& c);
    void ActualizeazaCampurile();

    TDm& dm_;
    QWidget* campuriServer_;
};
