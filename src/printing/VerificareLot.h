#pragma once

#include "printing/TiparireLot.h"

#include <QString>
#include <vector>

class QObject;
class TDm;

// A graduate that would not print well, and why (in Romanian, for the user).
struct TProblemaElev {
    TElevLot elev;
    QString problema;
};

// Letters smaller than this, in points, are too small to read on a certificate.
inline constexpr double MarimeMinimaPuncte = 6.0;

// The check before a run: fills each graduate's form as the preview does and
// names every graduate whose filling fails, whose name or CNP is empty, or one
// of whose texts on the chosen pages would have to shrink below
// MarimeMinimaPuncte to fit its box. At most one problem per graduate, in list order.
std::vector<TProblemaElev> VerificaLot(TDm& dm, QObject& formular, const std::vector<TElevLot>& elevi,
                                       const std::vector<int>& pagini);

// The texts of a filled page that would print smaller than MarimeMinimaPuncte.
QStringList TexteMaiMiciDecatMinimul(const TFormularDePrintat& pagina);
