/*
 * Sends every user message through the one installed IMesaje and first writes each one to the
 * support log, together with the title of the window it came from. Protejat wraps a user action so
 * that an EMerovat or another std::exception becomes an error box instead of leaving the call.
 */
#include "common/Mesaje.h"

#include "common/EMerovat.h"
#include "common/JurnalMesaje.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdio>

namespace {

// Not owned here: the installed object must outlive its installation.
IMesaje* implementareCurenta = nullptr;

void LaIesireaDeEroare(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    // Flushed at once, so the text appears even if the program ends right after.
    std::fflush(stderr);
}

// The title of the window a message comes from: the modal window on top, else
// the one with the focus; "-" without one (or without a display).
QString FereastraMesajului()
{
    // Without a QGuiApplication there are no windows to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QStringLiteral("-");
    QWindow* fereastra = QGuiApplication::modalWindow();
    if (!fereastra)
        fereastra = QGuiApplication::focusWindow();
    return fereastra && !fereastra->title().isEmpty() ? fereastra->title() : QStringLiteral("-");
}

void Jurnal(const QString& fel, const QString& text, const QString& detalii = QString())
{
    JurnalMesaje::Scrie(fel, FereastraMesajului(), text, detalii);
}

}

namespace Mesaje {

void SetImplementare(IMesaje* implementare) { implementareCurenta = implementare; }

void Informare(const QString& text)
{
    Jurnal(QStringLiteral("Informare"), text);
    // The log line is written before the box appears.
    implementareCurenta ? implementareCurenta->Informare(text) : LaIesireaDeEroare(text);
}

void Avertizare(const QString& text)
{
    Jurnal(QStringLiteral("Avertizare"), text);
    implementareCurenta ? implementareCurenta->Avertizare(text) : LaIesireaDeEroare(text);
}

void Eroare(const QString& text, const QString& detalii)
{
    Jurnal(QStringLiteral("Eroare"), text, detalii);
    implementareCurenta ? implementareCurenta->Eroare(text) : LaIesireaDeEroare(text);
}

bool Confirmare(const QString& text)
{
    Jurnal(QStringLiteral("Confirmare"), text);
    // Stays false without an implementation, which is how confirmations default to No.
    bool raspuns = false;
    if (implementareCurenta)
        raspuns = implementareCurenta->Confirmare(text);
    else
        LaIesireaDeEroare(text);
    // The answer gets its own log line, after the line for the question.
    Jurnal(QStringLiteral("Raspuns"), raspuns ? QStringLiteral("Da") : QStringLiteral("Nu"));
    return raspuns;
}

bool Protejat(const std::function<void()>& actiune)
{
    try {
        actiune();
        return true;
    } catch (const EMerovat& e) {
        Eroare(e.Mesaj(), e.Detalii());
    } catch (const std::exception& e) {
        // Any other standard exception is shown with its what() text; exceptions not derived from
        // std::exception are not caught here.
        Eroare(QStringLiteral("A aparut o eroare neasteptata: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

}
