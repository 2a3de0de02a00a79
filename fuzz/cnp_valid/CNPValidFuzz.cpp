// The personal numeric code check over hostile text, as UTF-8. A code taken as
// valid is 13 ASCII digits starting with 1, 2, 5 or 6, and its control digit
// is the only one that makes it valid.
#include "Verificare.h"
#include "valuerules/CNPValid.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!CNPValid(text))
        return 0;
    VERIFICA(text.size() == 13);
    for (const QChar c : text)
        VERIFICA(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    VERIFICA(QStringLiteral("1256").contains(text[0]));
    for (char cifra = '0'; cifra <= '9'; ++cifra) {
        QString alt = text;
        alt[12] = QLatin1Char(cifra);
        VERIFICA((alt == text) == CNPValid(alt));
    }
    return 0;
}
