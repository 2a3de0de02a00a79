#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Typing as a user does: every key goes to a window through the window system's
// path, so Qt routes it to the focused control, or to a list that has popped up.
namespace Tastatura {

// Shows a window and waits until it takes the keyboard.
inline bool Deschide(QWidget& fereastra)
{
    fereastra.show();
    QApplication::setActiveWindow(&fereastra);
    return QTest::qWaitForWindowActive(&fereastra);
}

// The window a key reaches: an open popup list, otherwise the active window.
inline QWindow* Destinatie()
{
    QWidget* w = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
    return w ? w->windowHandle() : nullptr;
}

inline void Apasa(Qt::Key tasta, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
{
    QTest::keyClick(Destinatie(), tasta, modificatori);
}

// Each character as its own key; a letter's key code is its capital, as the X11 keyboard reports it.
inline void Scrie(const QString& text)
{
    for (const QChar c : text) {
        const auto tasta = c == QLatin1Char(' ') ? Qt::Key_Space : static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, Destinatie(), tasta, QString(c), Qt::NoModifier);
    }
}

}
