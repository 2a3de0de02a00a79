#pragma once

#include <QString>

// Whether a text is a well-formed Romanian personal numeric code: 13 digits,
// first digit 1, 2, 5 or 6, a real birth date, and the right control digit.
bool CNPValid(const QString& text);
