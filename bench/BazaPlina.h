#pragma once

#include "support/BazaTest.h"

// A school-sized database: 5,000 graduates (or as many as asked) with all their
// graduate fields filled (each with its CNP) and linked to one school.
struct TBazaPlina {
    const int numarElevi;

    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    int primulElev = 0;

    explicit TBazaPlina(int elevi = 5000);
};
