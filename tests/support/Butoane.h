#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <gtest/gtest.h>

// The button of a window with that text; a failure when there is none.
inline QAbstractButton* Buton(QWidget& fereastra, const QString& text)
{
    for (QAbstractButton* buton : fereastra.findChildren<QAbstractButton*>())
        if (buton->text() == text)
            return buton;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// Clicks the button of a window with that text.
inline void Apasa(QWidget& fereastra, const QString& text)
{
    if (QAbstractButton* buton = Buton(fereastra, text))
        buton->click();
}
