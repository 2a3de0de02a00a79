/*
 * Fills the school box from the SCOALA records. Item 0, "(fara scoala)", carries no data, and
 * every other item carries its school's id, so the current item maps to an optional id.
 */
#include "editors/AlegereScoala.h"

#include "datastore/Denumiri.h"

TAlegereScoala::TAlegereScoala(QWidget* parent) : QComboBox(parent) {}

void TAlegereScoala::Incarca(TDm& dm)
{
    clear();
    addItem(QStringLiteral("(fara scoala)"));
    for (const TDenumire& scoala : DenumesteInregistrarile(dm, QStringLiteral("SCOALA"))) {
        const QString nume = scoala.text.simplified();
        addItem(nume.isEmpty() ? QStringLiteral("(scoala fara nume, nr. %1)").arg(scoala.id) : nume, scoala.id);
    }
}

void TAlegereScoala::Alege(std::optional<int> idScoala)
{
    const int index = idScoala ? findData(*idScoala) : 0;
    // An id missing from the box makes findData return -1, which falls back to item 0.
    setCurrentIndex(index < 0 ? 0 : index);
}

// A count of 2 means exactly one school besides the empty item.
void TAlegereScoala::AlegeImplicit() { setCurrentIndex(count() == 2 ? 1 : 0); }

std::optional<int> TAlegereScoala::Aleasa() const
{
    const QVariant id = currentData();
    // Item 0 has no data, so choosing it reads as no school.
    return id.isValid() ? std::optional<int>(id.toInt()) : std::nullopt;
}
