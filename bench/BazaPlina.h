#pragma once

#include "support/BazaTest.h"

// A school-sized database: 5,000 graduates with all their graduate fields
// filled (each with its CNP) and linked to one school.
struct TBazaPlina {
    static constexpr int numarElevi = 5000;

    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    int primulElev = 0;

    TBazaPlina();
};
