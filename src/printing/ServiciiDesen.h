#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// A font as the printing asks for it: a cell height in device pixels.
struct TCerereFont {
    QString typeface;
    int inaltimeCelula = 1;
    int greutate = 400;
    bool italic = false;
    int charSet = 238;
    int escapare = 0;  // tenths of a degree; 1800 turns the text upside down
};

// The font and text services that screen and paper drawing rely on. A Qt
// implementation draws; a recording one checks every device-pixel figure.
class IServiciiDesen {
public:
    virtual ~IServiciiDesen() = default;
    virtual void SelecteazaFont(const TCerereFont& cerere) = 0;
    // Width and height of a text in the selected font, in device pixels.
    virtual QSize MasoaraText(const QString& text) const = 0;
    // Descent of the selected font, in device pixels.
    virtual int Descent() const = 0;
    // Draws a text whose cell's top-left corner is at punct, nothing outside decupare.
    virtual void DeseneazaText(const QPoint& punct, const QRect& decupare, const QString& text,
                               const QColor& culoare) = 0;
};

// The font height at which a text fits a width: starting from the requested
// height and going down one pixel at a time, never below 2. The font that fits
// (or the one of height 2) stays selected.
struct TPotrivire {
    int inaltime;
    QSize marime;
};
TPotrivire PotrivesteText(IServiciiDesen& servicii, TCerereFont cerere, const QString& text, int latimeMaxima);
