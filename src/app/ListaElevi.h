#pragma once

#include <QWidget>
#include <vector>

class TDm;
class TButonFormular;
class QLineEdit;
class QTreeWidget;

struct TLinieElev {
    int ID;
    QString Text;
};
using TListaLiniiElevi = std::vector<TLinieElev>;

// The working surface: every graduate by name and CNP, a search box, "Adauga",
// "Modifica", "Sterge" and a print button per printable form.
class TListaElevi : public QWidget {
    Q_OBJECT
public:
    explicit TListaElevi(TDm& dm, QWidget* parent = nullptr);

    TListaLiniiElevi Linii;
    QLineEdit* Cauta;
    QTreeWidget* Lista;
    std::vector<TButonFormular*> ButoaneFormular;

    void IncarcaElevi();
    void AplicaFiltru();
    void Adauga();
    void Modifica();
    void Sterge();

private:
    int ElevSelectat();
    TDm& dm_;
};
