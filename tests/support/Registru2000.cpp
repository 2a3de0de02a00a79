/*
 * Gives tests the 2,000-row workbook. Its paths come from build-time macros. Imagine reads the
 * first sheet into one TColoanaExcel per sheet column, each holding that column's texts. Mapari
 * returns the fixed field mappings the import applies to that image.
 */
#include "support/Registru2000.h"

#include "import/CititorRegistru.h"

namespace {

// Every mapping targets form "Merovat". The method defaults to DinColoana.
TMapareCamp Mapare(const char* referinta, const char* coloana, int metoda = TMapareCamp::DinColoana)
{
    TMapareCamp m;
    m.Referinta = QString::fromLatin1(referinta);
    m.CodFormular = QStringLiteral("Merovat");
    m.Metoda = metoda;
    m.Coloana = QString::fromLatin1(coloana);
    return m;
}

}

QString Registru2000::Cale() { return QStringLiteral(MEROVAT_REGISTRU_2000); }

QString Registru2000::CaleXlsx() { return QStringLiteral(MEROVAT_REGISTRU_2000_XLSX); }

TListaColoaneExcel Registru2000::Imagine(const QString& cale)
{
    const auto registru = DeschideRegistru(cale);
    registru->AlegeFoaia(0);
    TListaColoaneExcel imagine;
    // Columns run from 0 through UltimaColoana inclusive, each named by
    // TCititorRegistru::NumeColoana.
    for (int coloana = 0; coloana <= registru->UltimaColoana(); ++coloana) {
        TColoanaExcel c{TCititorRegistru::NumeColoana(coloana), {}};
        // Row 0 is skipped, so a sheet whose last row is 2000 gives each column 2000 texts.
        for (int rand = 1; rand <= registru->UltimulRand(); ++rand)
            c.Texte << registru->Text(rand, coloana);
        imagine.push_back(std::move(c));
    }
    return imagine;
}

std::vector<TMapareCamp> Registru2000::Mapari()
{
    // Column B feeds two fields: its first part goes to C_NUME and its second part to C_ABREVIERE.
    // Columns C through J each map whole to one field.
    return {Mapare("Merovat.FATA.C_NUME", "B", TMapareCamp::PrimaParte),
            Mapare("Merovat.FATA.C_ABREVIERE", "B", TMapareCamp::ADouaParte),
            Mapare("Merovat.FATA.C_ARTICOL", "C"),
            Mapare("Merovat.SPATE.D_PROBA_1", "D"),
            Mapare("Merovat.SPATE.D_NOTA_1", "E"),
            Mapare("Merovat.SPATE.D_PROBA_2", "F"),
            Mapare("Merovat.SPATE.D_NOTA_2", "G"),
            Mapare("Merovat.SPATE.D_PROBA_3", "H"),
            Mapare("Merovat.SPATE.D_NOTA_3", "I"),
            Mapare("Merovat.SPATE.D_MEDIA_ABSOLVIRE", "J")};
}
