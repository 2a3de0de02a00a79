/*
 * Implements appending lines to a profile list, and the base class object's defaults: Create
 * returns an empty list, and both template functions throw EMerovat, so a profile that leaves them
 * out fails the first time one is asked for.
 */
#include "profile/ListaLiniiProfilDiploma.h"

#include "common/EMerovat.h"

void TListaLiniiProfilDiploma::AddLinie(const QString& COD_FORMULAR, const QString& COD_PAGINA,
                                        const QString& COD_CAMP, const QString& ETICHETA_EDITOR,
                                        const QString& FORMULA, const QString& VIZIBIL,
                                        const QString& TIP_DE_DATE, const QString& ASOCIAT_CU,
                                        const QString& SIMILAR_CU, int LATIME_SUGERATA,
                                        const QString& COD_LINIE)
{
    // TLinieProfilDiploma is an aggregate whose ORDINE stays 0 until it is set below, so each
    // field is copied in by hand.
    TLinieProfilDiploma linie;
    linie.COD_FORMULAR = COD_FORMULAR;
    linie.COD_PAGINA = COD_PAGINA;
    linie.COD_CAMP = COD_CAMP;
    linie.ETICHETA_EDITOR = ETICHETA_EDITOR;
    linie.FORMULA = FORMULA;
    linie.VIZIBIL = VIZIBIL;
    linie.TIP_DE_DATE = TIP_DE_DATE;
    linie.ASOCIAT_CU = ASOCIAT_CU;
    linie.SIMILAR_CU = SIMILAR_CU;
    linie.LATIME_SUGERATA = LATIME_SUGERATA;
    linie.COD_LINIE = COD_LINIE;
    linii_.push_back(linie);
    // ORDINE is set after push_back, so it equals the new size, the line's 1-based position: the
    // first line gets 1 and the tenth gets 10. Callers cannot choose it.
    linii_.back().ORDINE = Count();
}

std::unique_ptr<TListaLiniiProfilDiploma> TClasaProfilDiploma::Create() const
{
    return std::make_unique<TListaLiniiProfilDiploma>();
}

QString TClasaProfilDiploma::ListaCampuriElev() const
{
    // This is not pure virtual, so a profile may omit it. The message names the concrete class
    // through ClassName.
    throw EMerovat(QStringLiteral("Nu ai definit %1.ListaCampuriElev; Lista trebuie sa fie de tipul "
                                  "\"{FORMULAR.PAG.CAMP} {FORMULAR.PAG.CAMP}\"")
                       .arg(ClassName()));
}

QString TClasaProfilDiploma::ListaCampuriGeneric() const
{
    throw EMerovat(QStringLiteral("Nu ai definit %1.ListaCampuriGeneric; Lisra trebuie sa fie de tipul "
                                  "\"{FORMULAR.PAG.CAMP} {FORMULAR.PAG.CAMP}\"")
                       .arg(ClassName()));
}
