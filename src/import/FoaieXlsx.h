#pragma once

#include "import/CeluleFoaie.h"

class TStiluriCelule;
class TXmlParte;

// The cells of one worksheet part of a .xlsx workbook.
class TFoaieXlsx {
public:
    // Reads the worksheet; shared-string cells take their (trimmed) text from
    // `texteComune`. Both lists must outlive the worksheet.
    TFoaieXlsx(TXmlParte& xml, const TListaTexte& texteComune, const TStiluriCelule& stiluri, bool sistem1904,
               TCeluleFoaie::TProgres progres = {});

    const TCeluleFoaie& Celule() const { return celule_; }

private:
    void CitesteCelula(TXmlParte& xml, int& rand, int& coloana);

    qsizetype texteComune_;
    bool sistem1904_;
    TCeluleFoaie celule_;
};
