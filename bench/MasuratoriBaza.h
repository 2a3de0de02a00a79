#pragma once

#include "datastore/Dm.h"

#include <benchmark/benchmark.h>
#include <vector>

// The measurements of the data store that run the same on the embedded engine
// and over a server.
namespace MasuratoriBaza {

// What the student list does: every graduate named with ListaCampuriElev.
void NumireTotiElevii(benchmark::State& state, TDm& dm, int numarElevi);

// What filling one certificate costs: all 79 fields of one graduate, read
// afresh at every iteration.
void Rezolva79Campuri(benchmark::State& state, TDm& dm, int idElev);
// One such filling, its time in milliseconds.
double CronometreazaRezolvarea(TDm& dm, int idElev);

double Mediana(std::vector<double> valori);

}
