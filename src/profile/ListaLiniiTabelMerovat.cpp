/*
 * Builds the built-in table list, ELEVI then SCOALA, both with an empty EXP_DENUMIRE. Its class
 * object is kept as a function-local static that lives until exit.
 */
#include "profile/ListaLiniiTabelMerovat.h"

TListaLiniiTabelMerovat::TListaLiniiTabelMerovat()
{
    AddLinie(QStringLiteral("ELEVI"), QString());
    AddLinie(QStringLiteral("SCOALA"), QString());
}

QString TClasaListaLiniiTabelMerovat::ClassName() const { return QStringLiteral("TListaLiniiTabelMerovat"); }

std::unique_ptr<TListaLiniiTabel> TClasaListaLiniiTabelMerovat::Create() const
{
    return std::make_unique<TListaLiniiTabelMerovat>();
}

const TClasaListaLiniiTabelMerovat& TClasaListaLiniiTabelMerovat::Instanta()
{
    static const TClasaListaLiniiTabelMerovat clasa;
    return clasa;
}
