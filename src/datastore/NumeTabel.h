#pragma once

#include <QString>

// Table names are the only text spliced into SQL (as <t>, ID_<t>, IDF_<t>,
// G_ID_<t>, PK_<t>, FK_<t>_1). A name that is not an upper-case identifier short
// enough for every derived name raises a Romanian error before it reaches the
// database; otherwise the name is returned unchanged.
const QString& VerificaNumeTabel(const QString& nume);
