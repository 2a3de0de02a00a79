#pragma once

#include "datastore/Conexiune.h"
#include "printing/TiparireLot.h"

#include <QString>
#include <QStringList>
#include <vector>

// merovat --pdf FISIER.pdf [--elev ID]... [--toti] [--pagini fata|verso|ambele]:
// the certificates of the graduates named (or of all) written into one PDF
// file with the stored calibration of "Fisier PDF", no window shown and no
// display needed.
struct TComandaPdf {
    QString fisier;
    std::vector<int> elevi; // in the order given
    bool toti = false;
    TPaginiLot pagini = TPaginiLot::Ambele;
};

// Whether the arguments (the program's name first) ask for the PDF verb.
bool CerePdf(int argc, char* argv[]);
// Reads the verb's arguments (without the program's name); throws EMerovat
// with a Romanian message for a bad or missing one.
TComandaPdf CitesteComandaPdf(const QStringList& argumente);
// Runs the verb: 0 when the file is written, 2 after a Romanian message on
// standard error for a user's error (bad argument, unknown graduate,
// unwritable file, a graduate that would not print well, a database that
// cannot be opened). The graduates are read from the database conexiune names.
int RuleazaComandaPdf(int argc, char* argv[], const TConexiune& conexiune);
