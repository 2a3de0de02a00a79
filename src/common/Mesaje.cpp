#include "common/Mesaje.h"

#include "common/EMerovat.h"

#include <cstdio>

namespace {

IMesaje* implementareCurenta = nullptr;

void LaIesireaDeEroare(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

}

namespace Mesaje {

void SetImplementare(IMesaje* implementare) { implementareCurenta = implementare; }

void Informare(const QString& text)
{
    implementareCurenta ? implementareCurenta->Informare(text) : LaIesireaDeEroare(text);
}

void Avertizare(const QString& text)
{
    implementareCurenta ? implementareCurenta->Avertizare(text) : LaIesireaDeEroare(text);
}

void Eroare(const QString& text)
{
    implementareCurenta ? implementareCurenta->Eroare(text) : LaIesireaDeEroare(text);
}

bool Confirmare(const QString& text)
{
    if (implementareCurenta)
        return implementareCurenta->Confirmare(text);
    LaIesireaDeEroare(text);
    return false;
}

bool Protejat(const std::function<void()>& actiune)
{
    try {
        actiune();
        return true;
    } catch (const EMerovat& e) {
        Eroare(e.Mesaj());
    } catch (const std::exception& e) {
        Eroare(QStringLiteral("A aparut o eroare neasteptata: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

}
