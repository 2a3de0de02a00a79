#pragma once

#include <QtGlobal>
#include <optional>

class TFormularTextArea;

// Writes a grade or an average into its one or two areas in the mode the
// school chose for its kind (0 certificate grade, 1 counterfoil grade,
// 2 certificate average, 3 counterfoil average), moving or hiding the lower
// area as the mode needs. valoare: the grade in hundredths as a four-decimal
// fixed-point number (9,63 is 963.0000, held as 9630000); none when there is
// no grade.
void FormateazaNota(TFormularTextArea* sus, TFormularTextArea* jos, std::optional<qint64> valoare, unsigned tip);
