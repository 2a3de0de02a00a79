#pragma once

#include <QString>
#include <QStringList>

// The comma-separated list in which the print settings are stored. An item
// holding a control character, a blank, a double quote or a comma is written
// between double quotes, each inner quote doubled; reading undoes that.
namespace ListaVirgule {

// The items of a list. Blanks and control characters between items are
// skipped; an unquoted item ends at a comma or at such a character; a quoted
// item missing its closing quote runs to the end of the text; a comma at the
// very end adds an empty last item. Works in one pass over any text.
QStringList Desparte(const QString& text);

// The list of the items, so that Desparte gives them back.
QString Uneste(const QStringList& elemente);

}
