#pragma once

#include <QString>

class QTreeWidget;

// The record id carried by the current entry of a list when it is selected,
// otherwise by the first selected one; -1 after showing mesaj when nothing is selected.
int IdSelectat(const QTreeWidget* lista, const QString& mesaj);
