/*
 * Appends one table line; duplicate table names are not checked.
 */
#include "profile/ListaLiniiTabel.h"

void TListaLiniiTabel::AddLinie(const QString& NUME_TABEL, const QString& EXP_DENUMIRE)
{
    linii_.push_back(TLinieTabel{NUME_TABEL, EXP_DENUMIRE});
}
