#pragma once

// Shared by the workbook targets: the fuzz input written to a file and read
// as the import reads a workbook.
#include "Verificare.h"
#include "common/EMerovat.h"
#include "import/CititorRegistru.h"
#include "import/ImagineFoaie.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// A file named `nume` in a folder of the run's own.
inline QString CaleFisier(const QString& nume)
{
    static const QTemporaryDir dosar;
    VERIFICA(dosar.isValid());
    return dosar.filePath(nume);
}

// The input as such a file.
inline QString ScrieFisier(const QString& nume, const uint8_t* data, size_t size)
{
    const QString cale = CaleFisier(nume);
    QFile fisier(cale);
    VERIFICA(fisier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    VERIFICA(fisier.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    return cale;
}

// A text as the reader promises it: no blanks or control characters at the ends.
inline void VerificaText(const QString& text)
{
    VERIFICA(TCititorRegistru::CurataText(text) == text);
}

// Opens the workbook and, for every worksheet that can be chosen, checks its
// used range, reads the cells the import's sheet image reads, and the cells at
// and past the range's corners, by index and by A1 reference.
inline void ParcurgeRegistru(const QString& cale)
{
    std::unique_ptr<TCititorRegistru> registru;
    try {
        registru = DeschideRegistru(cale);
    } catch (const EMerovat&) {
        return;
    }
    const qsizetype foi = registru->NumeFoi().size();
    for (int foaie = 0; foaie < foi; ++foaie) {
        try {
            registru->AlegeFoaia(foaie);
        } catch (const EMerovat&) {
            continue;
        }
        const int rand = registru->UltimulRand();
        const int coloana = registru->UltimaColoana();
        VERIFICA(rand >= -1 && rand < TCititorRegistru::MaxRanduri);
        VERIFICA(coloana >= -1 && coloana < TCititorRegistru::MaxColoane);
        VERIFICA((rand == -1) == (coloana == -1));

        CitesteImaginea([&](int r, int c) {
            const QString text = registru->Text(r - 1, c);
            VerificaText(text);
            return text;
        });
        const QString colt = registru->Text(rand, coloana);
        VerificaText(colt);
        if (rand >= 0)
            VERIFICA(registru->Text(TCititorRegistru::NumeColoana(coloana) + QString::number(rand + 1)) == colt);
        VERIFICA(registru->Text(rand + 1, 0).isEmpty() && registru->Text(0, coloana + 1).isEmpty());
    }
}

}
