#pragma once

#include <QString>

// One entity table whose records own field values: the image of a TABELE row.
struct TLinieTabel {
    QString NUME_TABEL;
    QString EXP_DENUMIRE;
};
