#pragma once

#include "datastore/NumeElevi.h"
#include "printing/TiparireLot.h"

#include <QWidget>
#include <vector>

class TDm;
class TButonFormular;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;


// The working surface: every graduate by name and CNP, a search box, "Adauga",
// "Modifica", "Sterge", a print button per printable form and "Tipareste
// selectia", "Reimprospateaza". Many lines can be selected; the one-graduate actions work on the
// current line.
class TListaElevi : public QWidget {
    Q_OBJECT
public:
    explicit TListaElevi(TDm& dm, QWidget* parent = nullptr);

    TListaLiniiElevi Linii;
    QLineEdit* Cauta;
    QTreeWidget* Lista;
    std::vector<TButonFormular*> ButoaneFormular;
    QPushButton* TiparireSelectie;
    QLabel* Selectie; // how many graduates are selected, in the status line

    void IncarcaElevi();
    void AplicaFiltru();
    void Adauga();
    void Modifica();
    void Sterge();
    // "Reimprospateaza" (F5): reads the list again, with other workstations'
    // changes, keeping the graduates that were selected.
    void Reimprospateaza();
    // The selected graduates in list order.
    std::vector<TElevLot> Selectati() const;
    // Prints the selection with the first form, or with the one chosen from a menu when there are several.
    void TiparesteSelectia();

private:
    int ElevSelectat();
    void AfiseazaSelectia();
    TDm& dm_;
};
