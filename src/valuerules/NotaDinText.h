#pragma once

#include <QString>

// A stored grade text read as a fixed-point number: a count of ten-thousandths
// (9,5 is 95000). Digits before the first "," or "." make the whole part, the
// first two after it the fraction; everything else is ignored, so a text
// without digits reads as 0.
qint64 NotaDinText(const QString& text);
