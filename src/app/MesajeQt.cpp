/*
 * Implements IMesaje with Qt's static message boxes, each titled "Merovat" and parented to the
 * active window; when no window is active the box stands alone.
 */
#include "app/MesajeQt.h"

#include <QApplication>
#include <QMessageBox>

namespace {
const QString titlu = QStringLiteral("Merovat");
}

void TMesajeQt::Informare(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), titlu, text, QMessageBox::Ok);
}

void TMesajeQt::Avertizare(const QString& text)
{
    QMessageBox::warning(QApplication::activeWindow(), titlu, text, QMessageBox::Ok);
}

void TMesajeQt::Eroare(const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), titlu, text, QMessageBox::Ok);
}

bool TMesajeQt::Confirmare(const QString& text)
{
    // No is the default button, so Enter declines, and any answer other than Yes returns false.
    return QMessageBox::question(QApplication::activeWindow(), titlu, text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}
