#pragma once

#include <QString>

// A field reference "FORM.PAGE.FIELD" split into its three codes.
struct TReferinta {
    QString formular;
    QString pagina;
    QString camp;
};

// Splits at full stops; a missing part stays empty, a fourth part and anything
// after it are dropped.
TReferinta SplitReferinta(const QString& referinta);

// Puts one blank before every capital letter A..Z, the first one included.
QString SpaceBeforeCapitals(const QString& text);
