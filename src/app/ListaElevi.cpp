/*
 * Holds the student list panel. The top bar has one TButonFormular per handler from ListaHandlere,
 * a button that prints the selection, and the search field; the bottom bar has the edit actions.
 * Linii holds the rows read by LiniiElevi. AplicaFiltru rebuilds the tree from them, storing each
 * student's ID in the row's UserRole, which every action reads back. Actions run through
 * Mesaje::Protejat. Adding, changing and deleting reload the list from the database only when they
 * succeed.
 */
#include "app/ListaElevi.h"

#include "app/ButonFormular.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"
#include "datastore/EConflict.h"
#include "datastore/GardaTranzactie.h"
#include "editors/AdaugaElev.h"
#include "editors/SelectieLista.h"
#include "printing/PregatireFormular.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The border takes the given colour; the hover background is the same for every button.
QString StilButon(const QColor& evidentiere)
{
    return QStringLiteral("QPushButton { background: rgb(244, 244, 240); border: 1px solid %1; border-radius: 3px; "
                          "padding: 2px 4px; } QPushButton:hover { background: rgb(255, 199, 60); }")
        .arg(evidentiere.name());
}

}

TListaElevi::TListaElevi(TDm& dm, QWidget* parent)
    : QWidget(parent), Cauta(new QLineEdit(this)), Lista(new QTreeWidget(this)), Selectie(new QLabel(this)), dm_(dm)
{
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);

    auto* sus = new QWidget(this);
    sus->setFixedHeight(49);
    auto* asezareSus = new QHBoxLayout(sus);
    asezareSus->setContentsMargins(4, 4, 4, 4);
    for (const auto& handler : ListaHandlere()) {
        auto* buton = new TButonFormular(dm, *handler, Lista, sus);
        buton->setFixedSize(128, 40);
        buton->setStyleSheet(StilButon(QColor(106, 141, 244)));
        asezareSus->addWidget(buton);
        // Kept in creation order; TiparesteSelectia offers them in this order.
        ButoaneFormular.push_back(buton);
    }
    TiparireSelectie = new QPushButton(QStringLiteral("Tipareste selectia"), sus);
    TiparireSelectie->setFixedSize(128, 40);
    TiparireSelectie->setStyleSheet(StilButon(QColor(106, 141, 244)));
    asezareSus->addWidget(TiparireSelectie);
    connect(TiparireSelectie, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { TiparesteSelectia(); }); });
    auto* cautare = new QVBoxLayout;
    cautare->setSpacing(1);
    cautare->addWidget(new QLabel(QStringLiteral("Cauta:"), sus));
    Cauta->setFixedWidth(257);
    cautare->addWidget(Cauta);
    asezareSus->addSpacing(8);
    asezareSus->addLayout(cautare);
    asezareSus->addStretch();
    asezare->addWidget(sus);

    Lista->setHeaderLabels({QStringLiteral("Nume si prenume")});
    Lista->setColumnWidth(0, 512);
    Lista->setRootIsDecorated(false);
    Lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Lista->header()->setSectionsMovable(true);
    asezare->addWidget(Lista, 1);

    auto* jos = new QWidget(this);
    jos->setFixedHeight(30);
    auto* asezareJos = new QHBoxLayout(jos);
    asezareJos->setContentsMargins(4, 3, 4, 3);
    // Pairs each bottom button's label with the member it runs.
    const std::pair<QString, void (TListaElevi::*)()> actiuni[] = {
        {QStringLiteral("Adauga"), &TListaElevi::Adauga},
        {QStringLiteral("Modifica"), &TListaElevi::Modifica},
        {QStringLiteral("Sterge"), &TListaElevi::Sterge},
        {QStringLiteral("Reimprospateaza"), &TListaElevi::Reimprospateaza},
    };
    for (const auto& [text, actiune] : actiuni) {
        auto* buton = new QPushButton(text, jos);
        buton->setMinimumWidth(76);
        buton->setStyleSheet(StilButon(QColor(106, 140, 244)));
        asezareJos->addWidget(buton);
        // The init-capture copies the member pointer into the lambda, since the structured binding
        // ends with the loop step.
        connect(buton, &QPushButton::clicked, this, [this, actiune = actiune] { Mesaje::Protejat([&] { (this->*actiune)(); }); });
        // Only the refresh button gets the F5 shortcut and a tooltip.
        if (actiune == &TListaElevi::Reimprospateaza) {
            buton->setShortcut(QKeySequence(Qt::Key_F5));
            buton->setToolTip(QStringLiteral("Citeste din nou lista elevilor, cu modificarile facute pe alte calculatoare (F5)"));
        }
    }
    asezareJos->addStretch();
    asezareJos->addWidget(Selectie);
    asezare->addWidget(jos);

    connect(Cauta, &QLineEdit::textChanged, this, [this] { AplicaFiltru(); });
    connect(Lista, &QTreeWidget::itemSelectionChanged, this, [this] { AfiseazaSelectia(); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { Mesaje::Protejat([this] { Modifica(); }); });
}

void TListaElevi::IncarcaElevi()
{
    Linii = LiniiElevi(dm_);
    AplicaFiltru();
}

void TListaElevi::AplicaFiltru()
{
    // Clearing drops the selection and the current row; Reimprospateaza saves them first for this
    // reason.
    Lista->clear();
    const QString cautat = Cauta->text();
    // A search of only spaces shows everyone. Otherwise the untrimmed text must occur exactly in
    // the line, case included, so "ana" does not find "Ana".
    const bool toti = cautat.trimmed().isEmpty();
    for (const TLinieElev& linie : Linii) {
        if (!toti && !linie.Text.contains(cautat, Qt::CaseSensitive))
            continue;
        auto* element = new QTreeWidgetItem(Lista, {linie.Text});
        element->setData(0, Qt::UserRole, linie.ID);
    }
    // The total in the counter changes with the filter, so the text is rewritten.
    AfiseazaSelectia();
}

void TListaElevi::Reimprospateaza()
{
    // Saves the selection and current row by ID before the reload, with -1 when no row is current.
    QList<int> alesi;
    for (const TElevLot& elev : Selectati())
        alesi << elev.id;
    const QTreeWidgetItem* curent = Lista->currentItem();
    const int idCurent = curent ? curent->data(0, Qt::UserRole).toInt() : -1;
    IncarcaElevi();
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* element = Lista->topLevelItem(i);
        const int id = element->data(0, Qt::UserRole).toInt();
        if (id == idCurent)
            Lista->setCurrentItem(element, 0, QItemSelectionModel::NoUpdate);
        // Rows are matched by ID; a student deleted elsewhere simply stops being selected. The
        // search text is kept, so the filter still applies.
        element->setSelected(alesi.contains(id));
    }
}

void TListaElevi::AfiseazaSelectia()
{
    // Counts visible rows only, for example "3 din 40 elevi selectati" with a filter showing 40.
    Selectie->setText(QStringLiteral("%1 din %2 elevi selectati")
                          .arg(Lista->selectedItems().size())
                          .arg(Lista->topLevelItemCount()));
}

// Returns the visible selected rows in list order, each with its ID and shown text.
std::vector<TElevLot> TListaElevi::Selectati() const
{
    std::vector<TElevLot> elevi;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* element = Lista->topLevelItem(i);
        if (element->isSelected())
            elevi.push_back({element->data(0, Qt::UserRole).toInt(), element->text(0)});
    }
    return elevi;
}

void TListaElevi::TiparesteSelectia()
{
    // With no form handlers there is nothing to print.
    if (ButoaneFormular.empty())
        return;
    TButonFormular* buton = ButoaneFormular.front();
    // With one form it is used directly; with several, a menu under the button asks which one,
    // each action holding its button's index.
    if (ButoaneFormular.size() > 1) {
        QMenu meniu;
        for (std::size_t i = 0; i < ButoaneFormular.size(); ++i)
            meniu.addAction(ButoaneFormular[i]->text())->setData(static_cast<int>(i));
        const QAction* ales = meniu.exec(TiparireSelectie->mapToGlobal(TiparireSelectie->rect().bottomLeft()));
        // A menu closed without a choice prints nothing.
        if (!ales)
            return;
        buton = ButoaneFormular[ales->data().toInt()];
    }
    TiparesteSelectiaFormular(*buton, dm_, Selectati());
}

int TListaElevi::ElevSelectat() { return IdSelectat(Lista, QStringLiteral("Va rog selectati un elev!")); }

void TListaElevi::Adauga()
{
    TAdaugaElev dialog(dm_, this);
    dialog.ElevNou();
    // The list is read again only when the dialog was accepted.
    if (dialog.exec() == QDialog::Accepted)
        IncarcaElevi();
}

void TListaElevi::Modifica()
{
    const int id = ElevSelectat();
    if (id < 0)
        return;
    TAdaugaElev dialog(dm_, this);
    dialog.IncarcaElev(id);
    if (dialog.exec() == QDialog::Accepted)
        IncarcaElevi();
}

void TListaElevi::Sterge()
{
    const int id = ElevSelectat();
    if (id < 0 || !Mesaje::Confirmare(QStringLiteral("Doriti sa stergeti elevul: ")))
        return;
    try {
        TGardaTranzactie garda(dm_.Tr);
        dm_.Q1.SetSQL(QStringLiteral("delete from ELEVI where ID_ELEVI = :ID_ELEVI"));
        dm_.Q1.SetParam(QStringLiteral("ID_ELEVI"), id);
        dm_.Q1.ExecSQL();
        garda.Commit();
    } catch (const EConflict&) {
        Mesaje::Avertizare(QStringLiteral("Elevul nu a fost sters: chiar acum este salvat pe alt calculator. "
                                          "Incercati din nou peste cateva clipe."));
        return;
    }
    IncarcaElevi();
}
