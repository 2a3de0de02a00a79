#pragma once

#include "common/Mesaje.h"

// Messages shown in Qt message boxes over the active window.
class TMesajeQt : public IMesaje {
public:
    void Informare(const QString& text) override;
    void Avertizare(const QString& text) override;
    void Eroare(const QString& text) override;
    bool Confirmare(const QString& text) override;
};
