#include "editors/SelectieLista.h"

#include "common/Mesaje.h"

#include <QTreeWidget>

int IdSelectat(const QTreeWidget* lista, const QString& mesaj)
{
    const QList<QTreeWidgetItem*> selectate = lista->selectedItems();
    if (selectate.isEmpty()) {
        Mesaje::Informare(mesaj);
        return -1;
    }
    // With many lines selected, the current one is the one acted on.
    const QTreeWidgetItem* element = lista->currentItem() && lista->currentItem()->isSelected() ? lista->currentItem()
                                                                                              : selectate.first();
    return element->data(0, Qt::UserRole).toInt();
}
