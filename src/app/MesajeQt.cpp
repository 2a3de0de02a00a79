#include "app/MesajeQt.h"

#include <QMessageBox>

void TMesajeQt::Avertizare(const QString& text)
{
    QMessageBox::warning(nullptr, QStringLiteral("Merovat"), text, QMessageBox::Ok);
}
