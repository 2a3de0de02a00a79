/*
 * Lists every PROFIL_DIPLOMA row in a three-column tree and edits the selected row with
 * TModificaLinieProfil. Reincarca reads the rows into Linii and adds one tree item per row,
 * storing that row's position in Linii as the item's data. Modifica maps the selection back
 * through that position and reloads the list only when the edit dialog is accepted.
 */
#include "editors/ConfigurareDiploma.h"

#include "app/AsezareFerestre.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "editors/ModificaLinieProfil.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TConfigurareDiploma::TConfigurareDiploma(TDm& dm, QWidget* parent) : QDialog(parent), Lista(new QTreeWidget(this)), dm_(dm)
{
    setWindowTitle(QStringLiteral("Configurare Diploma"));
    resize(640, 480);
    Lista->setHeaderLabels({QStringLiteral("Eticheta editor"), QStringLiteral("Onorez similar"), QStringLiteral("Asociat cu")});
    Lista->setColumnWidth(0, 256);
    Lista->setColumnWidth(1, 128);
    Lista->setColumnWidth(2, 128);
    Lista->setRootIsDecorated(false);
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
                                        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    Lista->header()->setSectionsMovable(true);
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(5, 5, 5, 0);
    asezare->addWidget(Lista);
    auto* bara = new QHBoxLayout;
    auto* modifica = new QPushButton(QStringLiteral("Modifica"), this);
    bara->addWidget(modifica);
    bara->addStretch();
    asezare->addLayout(bara);
    // The button and a double click both run Modifica through Mesaje::Protejat, so a failure there
    // is reported to the user instead of leaving the slot.
    connect(modifica, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { Modifica(); }); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { Mesaje::Protejat([this] { Modifica(); }); });
    CenterOnMonitor(this);
    Reincarca();
}

void TConfigurareDiploma::Reincarca()
{
    // The tree and Linii are cleared together so that item data keeps matching positions in Linii.
    Lista->clear();
    Linii.clear();
    TGardaTranzactie garda(dm_.Tr);
    const TInchidereQuery inchidere(dm_.Q1);
    dm_.Q1.SetSQL(QStringLiteral("select    COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, ONOREZ_SIMILAR, "
                                 "ETICHETA_EDITOR from    PROFIL_DIPLOMA "));
    for (dm_.Q1.Open(); !dm_.Q1.Eof(); dm_.Q1.Next()) {
        const auto camp = [this](const char* nume) { return dm_.Q1.FieldByName(QString::fromLatin1(nume)).AsString(); };
        Linii.push_back({camp("COD_FORMULAR"), camp("COD_PAGINA"), camp("COD_CAMP"), camp("ETICHETA_EDITOR"),
                         camp("ONOREZ_SIMILAR"), camp("ASOCIAT_CU")});
        const TLinieProfil& linie = Linii.back();
        auto* element = new QTreeWidgetItem(Lista, {linie.EtichetaEditor, linie.OnorezSimilar, linie.AsociatCu});
        // The row's position in Linii, for example 0 for the first row read; Modifica reads it
        // back from column 0.
        element->setData(0, Qt::UserRole, static_cast<int>(Linii.size() - 1));
    }
    dm_.Q1.Close();
    // Only reads were made, so the transaction is rolled back rather than committed.
    garda.Rollback();
}

void TConfigurareDiploma::Modifica()
{
    const QList<QTreeWidgetItem*> selectate = Lista->selectedItems();
    // With no row selected, the user is asked to pick one and nothing opens.
    if (selectate.isEmpty()) {
        Mesaje::Informare(QStringLiteral("Va rog selectati o linie pentru a o modifica!"));
        return;
    }
    // Taken as a copy, not a reference, because the Reincarca below clears Linii.
    const TLinieProfil linie = Linii.at(selectate.first()->data(0, Qt::UserRole).toInt());
    TModificaLinieProfil dialog(dm_, this);
    dialog.IncarcaLinie(linie.CodFormular, linie.CodPagina, linie.CodCamp);
    if (dialog.exec() == QDialog::Accepted)
        Reincarca();
}
