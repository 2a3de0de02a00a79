/*
 * Handles the --foaie verb: it opens a workbook, then writes either its sheet names or the text of
 * one sheet to standard output as UTF-8.
 */
#include "app/ComandaFoaie.h"

#include "common/EMerovat.h"
#include "import/CititorRegistru.h"
#include "import/TextFoaie.h"

#include <QFile>
#include <cstdio>

namespace {

void Scrie(std::FILE* flux, const QString& text)
{
    const QByteArray octeti = text.toUtf8();
    std::fwrite(octeti.constData(), 1, size_t(octeti.size()), flux);
}

}

std::optional<int> ComandaFoaie(int argc, char* argv[])
{
    if (argc < 2 || qstrcmp(argv[1], "--foaie") != 0)
        return std::nullopt;
    // With no fourth argument the choice is "1". With one, the choice is either --foi or a sheet
    // number; for example, "--foaie a.xls 3" selects index 2.
    const QString alegere = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("1");
    bool numar = false;
    const int foaie = alegere.toInt(&numar);
    // Only argc 3 or 4 is accepted. A fourth argument that is neither --foi nor an integer prints
    // the usage text and exits with code 2.
    if (argc < 3 || argc > 4 || (alegere != u"--foi" && !numar)) {
        Scrie(stderr, QStringLiteral("Folosire: merovat --foaie FISIER [NUMAR_FOAIE]\n"
                                     "          merovat --foaie FISIER --foi\n"));
        return 2;
    }
    try {
        // Any EMerovat from opening the file, choosing the sheet or reading it becomes one line on
        // standard error and exit code 2.
        const std::unique_ptr<TCititorRegistru> registru = DeschideRegistru(QFile::decodeName(argv[2]));
        if (alegere == u"--foi") {
            for (const QString& nume : registru->NumeFoi())
                Scrie(stdout, nume + QLatin1Char('\n'));
        } else {
            registru->AlegeFoaia(foaie - 1);
            Scrie(stdout, TextFoaie(*registru));
        }
    } catch (const EMerovat& e) {
        Scrie(stderr, e.Mesaj() + QLatin1Char('\n'));
        return 2;
    }
    return 0;
}
