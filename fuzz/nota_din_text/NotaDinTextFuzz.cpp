// A stored grade text over hostile text, as UTF-8. The reading is never
// negative, counts whole hundredths, and only digits and separators matter:
// the same text without its other characters reads the same.
#include "Verificare.h"
#include "valuerules/NotaDinText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qint64 nota = NotaDinText(text);
    VERIFICA(nota >= 0);
    VERIFICA(nota % 100 == 0);

    QString esential;
    for (const QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.'))
            esential += c;
    VERIFICA(NotaDinText(esential) == nota);
    return 0;
}
