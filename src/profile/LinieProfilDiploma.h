#pragma once

#include <QString>

// One printable field of a form: the in-memory image of a PROFIL_DIPLOMA row.
struct TLinieProfilDiploma {
    QString COD_FORMULAR;
    QString COD_PAGINA;
    QString COD_CAMP;
    QString SIMILAR_CU;
    QString ETICHETA_EDITOR;
    QString FORMULA;
    QString VIZIBIL;
    QString TIP_DE_DATE;
    QString ASOCIAT_CU;
    QString GRUP;
    int ORDINE = 0;
    int LATIME_SUGERATA = 0;
    QString COD_LINIE;
};
