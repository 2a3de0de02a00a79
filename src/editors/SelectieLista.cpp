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
    return selectate.first()->data(0, Qt::UserRole).toInt();
}
