/*
 * A dialog that lists the records of table Tabel by name, with buttons to add, change or delete
 * one. Reincarca fills the tree and Linii from DenumesteInregistrarile and keeps each record's id
 * in its item. Adauga and Modifica open TEditeaza and reload the list only when it is accepted.
 * Sterge deletes in its own committed transaction and then reloads.
 */
#include "editors/ListaGenerica.h"

#include "app/AsezareFerestre.h"
#include "common/Mesaje.h"
#include "datastore/Denumiri.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/NumeTabel.h"
#include "editors/Editeaza.h"
#include "editors/SelectieLista.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TListaGenerica::TListaGenerica(TDm& dm, QWidget* parent) : QDialog(parent), Lista(new QTreeWidget(this)), dm_(dm)
{
    setWindowTitle(QStringLiteral("Lista generica"));
    resize(784, 446);
    Lista->setHeaderLabels({QStringLiteral("Denumire")});
    Lista->setColumnWidth(0, 512);
    Lista->setRootIsDecorated(false);
    Lista->header()->setSectionsMovable(true);
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);
    asezare->addWidget(Lista);
    auto* bara = new QWidget(this);
    bara->setFixedHeight(33);
    auto* butoane = new QHBoxLayout(bara);
    butoane->setContentsMargins(4, 4, 4, 4);
    const std::pair<QString, void (TListaGenerica::*)()> actiuni[] = {
        {QStringLiteral("Adauga"), &TListaGenerica::Adauga},
        {QStringLiteral("Modifica"), &TListaGenerica::Modifica},
        {QStringLiteral("Sterge"), &TListaGenerica::Sterge},
    };
    for (const auto& [text, actiune] : actiuni) {
        auto* buton = new QPushButton(text, bara);
        butoane->addWidget(buton);
        // Each button runs its member function through Mesaje::Protejat; the member pointer is
        // copied into the lambda because the array lives only during the constructor.
        connect(buton, &QPushButton::clicked, this, [this, actiune = actiune] { Mesaje::Protejat([&] { (this->*actiune)(); }); });
    }
    butoane->addStretch();
    asezare->addWidget(bara);
    CenterOnMonitor(this);
}

void TListaGenerica::Reincarca()
{
    // The tree and Linii are emptied together so that their rows stay in the same order.
    Lista->clear();
    Linii.clear();
    for (const TDenumire& denumire : DenumesteInregistrarile(dm_, Tabel)) {
        Linii.push_back({denumire.id, denumire.text});
        auto* element = new QTreeWidgetItem(Lista, {denumire.text});
        // The id is stored with the item, so a selected row can be traced back to its record.
        element->setData(0, Qt::UserRole, denumire.id);
    }
}

int TListaGenerica::IdSelectat() { return ::IdSelectat(Lista, QStringLiteral("Va rog selectati o linie!")); }

void TListaGenerica::Adauga()
{
    TEditeaza dialog(dm_, this);
    dialog.Tabel = Tabel;
    dialog.RandNou();
    if (dialog.exec() == QDialog::Accepted)
        Reincarca();
}

void TListaGenerica::Modifica()
{
    const int id = IdSelectat();
    // A negative id means no row was chosen, and nothing is opened.
    if (id < 0)
        return;
    TEditeaza dialog(dm_, this);
    dialog.Tabel = Tabel;
    dialog.IncarcaRand(id);
    if (dialog.exec() == QDialog::Accepted)
        Reincarca();
}

void TListaGenerica::Sterge()
{
    const int id = IdSelectat();
    if (id < 0 || !Mesaje::Confirmare(QStringLiteral("Doriti sa stergeti linia: ")))
        return;
    {
        TGardaTranzactie garda(dm_.Tr);
        // The key column is ID_<table>, so for table A the statement is "delete from A where ID_A
        // = :ID".
        dm_.Q1.SetSQL(QStringLiteral("delete from %1 where ID_%1 = :ID").arg(VerificaNumeTabel(Tabel)));
        dm_.Q1.SetParam(QStringLiteral("ID"), id);
        dm_.Q1.ExecSQL();
        // The delete is committed before the list reloads, so the reloaded list no longer shows
        // the row.
        garda.Commit();
    }
    Reincarca();
}
