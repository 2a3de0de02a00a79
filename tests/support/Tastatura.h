#pragma once

#include <QApplication>
#include <QRegularExpression>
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

// Types a text, one key per character (a letter's key code is its capital, as the
// X11 keyboard reports it); a key without a character is named in angle brackets:
// "pop<Down><Return>".
inline void Scrie(const QString& text)
{
    static const QRegularExpression numita(QStringLiteral("<(\\w+)>"));
    static const QMap<QString, Qt::Key> taste = {
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Backtab"), Qt::Key_Backtab},
        {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("F4"), Qt::Key_F4},
    };
    for (qsizetype i = 0; i < text.size();) {
        const QRegularExpressionMatch m = numita.match(text, i, QRegularExpression::NormalMatch,
                                                       QRegularExpression::AnchorAtOffsetMatchOption);
        if (m.hasMatch() && taste.contains(m.captured(1))) {
            Apasa(taste.value(m.captured(1)));
            i += m.capturedLength();
            continue;
        }
        const QChar c = text[i++];
        const auto tasta = c == QLatin1Char(' ') ? Qt::Key_Space : static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, Destinatie(), tasta, QString(c), Qt::NoModifier);
    }
}

}
