/*
 * Stores the workbook's formats by id and its styles as a list of format ids. Format resolves a
 * style index through that list to the workbook's format, to a built-in one made on first use, or
 * to General.
 */
#include "import/StiluriCelule.h"

void TStiluriCelule::AdaugaFormat(int id, const QString& cod)
{
    // Once StiluriMaxime distinct ids are stored, new ids are dropped, but an id already present
    // may still be redefined.
    if (formate_.size() < size_t(StiluriMaxime) || formate_.count(id) > 0)
        formate_.insert_or_assign(id, TFormatNumar(cod));
}

void TStiluriCelule::AdaugaStil(int idFormat)
{
    if (idStiluri_.size() < size_t(StiluriMaxime))
        idStiluri_.push_back(idFormat);
}

const TFormatNumar& TStiluriCelule::Format(qsizetype stil) const
{
    return stil >= 0 && stil < qsizetype(idStiluri_.size()) ? FormatCuId(idStiluri_[stil]) : general_;
}

const TFormatNumar& TStiluriCelule::FormatCuId(int id) const
{
    // A workbook's own definition wins over the built-in one of the same number.
    const auto propriu = formate_.find(id);
    if (propriu != formate_.end())
        return propriu->second;
    auto predefinit = predefinite_.find(id);
    if (predefinit == predefinite_.end())
        predefinit = predefinite_.emplace(id, TFormatNumar::Predefinit(id)).first;
    return predefinit->second;
}
