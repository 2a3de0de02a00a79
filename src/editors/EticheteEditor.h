#pragma once

#include <QString>

// An editor caption "[Group]Label{note}" taken apart.
struct TEticheta {
    QString grup;
    QString titlu;
    QString nota;
};

// Splits a caption: "[...]" names the group, "{...}" the note (text after the
// closing brace is dropped), everything else, blanks included, is the label.
TEticheta DesparteEticheta(const QString& eticheta);

// Only the letters A..Z and a..z, in lower case: page names compared this way.
QString CheieLitere(const QString& text);

// A page caption: once more than ten characters are written, every blank
// becomes a line break.
QString TitluPagina(const QString& nume);
