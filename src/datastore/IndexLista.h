#pragma once

#include <QString>
#include <QStringList>

class TDm;

// The student list names every graduate from a few fields (the profile's list
// template and the fields they copy). Reading those rows out of every value of
// every graduate would walk the whole DATE table; an index on an expression that
// is the field code for those fields and NULL for all others finds them at once.
// The NULL keys of every other value all go to the end of one group of the
// index, so saving a graduate touches few more index pages.

// The expression: CASE WHEN COD_CAMP IN ('A','B') THEN COD_CAMP END, the codes
// sorted and without repeats, so that the same codes always give the same text.
// A query that filters with this expression, as the index was made with it, is
// answered from the index.
QString ExpresieCoduri(const QStringList& coduri);

// Makes IX_DATE_LISTA over the fields the list template reaches in the profile,
// or makes it anew when the template or the profile's links reach other fields.
// A start-up step: works inside Tr, which the caller commits.
void AsiguraIndexLista(TDm& dm);
