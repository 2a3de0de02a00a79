#pragma once

#include "import/IntrareZip.h"

#include <QString>
#include <QXmlStreamReader>
#include <memory>

// One XML part of a workbook package, read element by element as it inflates;
// malformed or truncated XML and a damaged part end in an EMerovat naming the
// workbook and the part.
class TXmlParte {
public:
    TXmlParte(const QString& cale, const QString& parte);

    // Advances to the next start element anywhere below; false at the end of the part.
    bool Urmatorul();
    // Advances to the next child of the current element; false at its end tag.
    bool Copil();
    // The local name of the current element.
    QStringView Nume() const { return xml_.name(); }
    // An attribute of the current element by its local name; empty when absent.
    // Attribute texts stay valid only until the reader moves on.
    QStringView Atribut(QStringView nume) const;
    // An attribute in a relationships namespace ("r:id"), whatever its prefix.
    QStringView AtributRelatie(QStringView nume) const;
    // The text of the current element, read up to its end tag.
    QString Text();
    // The text of a rich-text element (<si>, <is>): its own <t> and those of its
    // runs, without phonetic hints, with the _xHHHH_ escapes decoded.
    QString TextBogat();
    // Skips the current element with everything inside it.
    void Sari();
    // Throws EMerovat saying that the part holds something it should not.
    [[noreturn]] void Respinge(const QString& motiv) const;

private:
    void Verifica() const;

    QString cale_;
    QString parte_;
    std::unique_ptr<TIntrareZip> intrare_;
    QXmlStreamReader xml_;
};
