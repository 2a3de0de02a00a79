#pragma once

#include "common/Mesaje.h"

// Messages shown in Qt message boxes, captioned with the program's name.
class TMesajeQt : public IMesaje {
public:
    void Avertizare(const QString& text) override;
};
