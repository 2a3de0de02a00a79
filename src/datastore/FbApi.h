#pragma once

#include "common/EMerovat.h"
#include "datastore/EConflict.h"

#include <firebird/Interface.h>

#include <QString>
#include <utility>

// Access to the Firebird client library's object API.
namespace FbApi {

Firebird::IMaster* Master();
Firebird::IUtil* Util();

// The embedded engine keeps its lock files in FIREBIRD_LOCK (by default a folder
// under /tmp that may belong to another user). Gives each user a folder of their
// own unless the environment already names one. Called before the engine starts.
void PregatesteDosarBlocari();

// Firebird's own text for a failed call, the lines joined by line breaks.
QString TextEroare(const Firebird::IStatus* status);

// Whether the status vector carries the engine's error code cod (isc_...).
bool AreCodul(const Firebird::IStatus* status, intptr_t cod);
// The system's error number (errno) the engine met, or 0.
int CodSistem(const Firebird::IStatus* status);

// What the user is told of a failed call: a page that could not be written (a
// full disk, most often) in plain Romanian with Firebird's text under it;
// anything else in Firebird's text.
QString MesajEroare(const Firebird::IStatus* status);

// Whether the failure is a row held or changed by another connection.
bool EsteConflict(const Firebird::IStatus* status);

// For the support log: the engine's error codes and its text.
QString DetaliiEroare(const Firebird::IStatus* status);

// Runs f with a status that throws on failure; a failure comes out as
// EMerovat (EConflict for a conflict) carrying MesajEroare and DetaliiEroare.
template <class F>
auto Apel(F&& f)
{
    Firebird::ThrowStatusWrapper status(Master()->getStatus());
    struct Eliberare {
        Firebird::ThrowStatusWrapper& s;
        ~Eliberare() { s.dispose(); }
    } eliberare{status};
    try {
        return std::forward<F>(f)(&status);
    } catch (const Firebird::FbException& e) {
        if (EsteConflict(e.getStatus()))
            throw EConflict(MesajEroare(e.getStatus()), DetaliiEroare(e.getStatus()));
        throw EMerovat(MesajEroare(e.getStatus()), DetaliiEroare(e.getStatus()));
    }
}

}
