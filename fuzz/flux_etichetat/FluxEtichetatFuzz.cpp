// The customisation file's value stream over hostile bytes. The first byte says,
// bit by bit and over again, whether an integer or a text is read next; the rest
// is the stream. Every value read is written to a new stream, which must give it
// back unchanged.
#include "Verificare.h"
#include "common/EMerovat.h"
#include "printing/FluxEtichetat.h"

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace {

using Valoare = std::variant<qint32, QString>;

bool EsteText(quint8 ordine, size_t index) { return (ordine >> (index % 8)) & 1; }

std::vector<Valoare> CitesteTot(TFluxEtichetat& flux, quint8 ordine)
{
    std::vector<Valoare> valori;
    try {
        // Each read takes at least its tag byte, so the stream ends the loop.
        for (size_t i = 0;; ++i)
            valori.push_back(EsteText(ordine, i) ? Valoare(flux.CitesteText()) : Valoare(flux.CitesteIntreg()));
    } catch (const EMerovat&) {
    }
    return valori;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const quint8 ordine = data[0];
    TFluxEtichetat citit(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)),
                         QStringLiteral("Fisierul de test"));
    const std::vector<Valoare> valori = CitesteTot(citit, ordine);

    TFluxEtichetat scris;
    for (const Valoare& v : valori)
        std::holds_alternative<qint32>(v) ? scris.ScrieIntreg(std::get<qint32>(v)) : scris.ScrieText(std::get<QString>(v));
    TFluxEtichetat recitit(scris.Date(), QStringLiteral("Fisierul rescris"));
    for (size_t i = 0; i < valori.size(); ++i) {
        if (std::holds_alternative<qint32>(valori[i])) {
            VERIFICA(recitit.CitesteIntreg() == std::get<qint32>(valori[i]));
            continue;
        }
        const QString& text = std::get<QString>(valori[i]);
        const QString inapoi = recitit.CitesteText();
        // A UTF-16 text with a lone surrogate cannot be written in UTF-8 as it is.
        VERIFICA(!text.isValidUtf16() || inapoi == text);
    }
    return 0;
}
