#pragma once

#include <QDialog>
#include <vector>

class TDm;
class QTreeWidget;

struct TLinieGenerica {
    int Id;
    QString Denumire;
};
using TListaLiniiGenerice = std::vector<TLinieGenerica>;

// The records of one entity table, named by the profile's template, with
// "Adauga", "Modifica" and "Sterge".
class TListaGenerica : public QDialog {
    Q_OBJECT
public:
    explicit TListaGenerica(TDm& dm, QWidget* parent = nullptr);

    QString Tabel;
    TListaLiniiGenerice Linii;
    QTreeWidget* Lista;

    void Reincarca();
    void Adauga();
    void Modifica();
    void Sterge();

private:
    // The selected record, or -1 after telling the user to select one.
    int IdSelectat();
    TDm& dm_;
};
