#pragma once

#include <QString>

class QTreeWidget;

// The record id carried by the first selected entry of a list; -1 after showing
// mesaj when nothing is selected.
int IdSelectat(const QTreeWidget* lista, const QString& mesaj);
