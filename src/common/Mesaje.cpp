#include "common/Mesaje.h"

#include <cstdio>

namespace {
IMesaje* implementareCurenta = nullptr;
}

namespace Mesaje {

void SetImplementare(IMesaje* implementare) { implementareCurenta = implementare; }

void Avertizare(const QString& text)
{
    if (implementareCurenta) {
        implementareCurenta->Avertizare(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

}
