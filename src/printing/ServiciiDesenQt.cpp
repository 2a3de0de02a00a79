/*
 * Provides the drawing services over a QPainter. A font request becomes a QFont whose pixel size
 * makes ascent plus descent match the requested cell height, and that font is set on the painter.
 * Measuring and drawing then use that font's metrics on the painter's device.
 */
#include "printing/ServiciiDesenQt.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

QFont TServiciiDesenQt::FontCuInaltimeCelula(const TCerereFont& cerere)
{
    // The cell of a typeface is a fixed multiple of its em size: measured once per face.
    static QHash<QString, double> raport;
    QFont font(cerere.typeface);
    font.setWeight(static_cast<QFont::Weight>(cerere.greutate));
    font.setItalic(cerere.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    auto gasit = raport.find(cerere.typeface);
    if (gasit == raport.end()) {
        QFont mare(font);
        mare.setPixelSize(1000);
        const QFontMetricsF m(mare);
        // Example: if a face at 1000 px has ascent plus descent of 1150, the ratio is about 0.87,
        // and a 40-pixel cell asks for pixel size 35.
        gasit = raport.insert(cerere.typeface, 1000.0 / (m.ascent() + m.descent()));
    }
    // For very small cells the pixel size is kept at 1 at least.
    font.setPixelSize(std::max(1, qRound(cerere.inaltimeCelula * gasit.value())));
    return font;
}

void TServiciiDesenQt::SelecteazaFont(const TCerereFont& cerere)
{
    font_ = FontCuInaltimeCelula(cerere);
    escapare_ = cerere.escapare;
    painter_.setFont(font_);
}

QSize TServiciiDesenQt::MasoaraText(const QString& text) const
{
    const QFontMetrics m(font_, painter_.device());
    return QSize(m.horizontalAdvance(text), m.height());
}

int TServiciiDesenQt::Descent() const { return QFontMetrics(font_, painter_.device()).descent(); }

void TServiciiDesenQt::DeseneazaText(const QPoint& punct, const QRect& decupare, const QString& text,
                                     const QColor& culoare)
{
    // The save and restore stop clip, pen and transform from carrying over into later drawing.
    painter_.save();
    painter_.setClipRect(decupare);
    painter_.setPen(culoare);
    painter_.translate(punct);
    if (escapare_ == 1800)
        painter_.rotate(180);
    // The baseline sits one ascent below punct, so punct is the cell's top-left corner. After the
    // 180-degree turn the text extends up and to the left of it.
    painter_.drawText(QPoint(0, QFontMetrics(font_, painter_.device()).ascent()), text);
    painter_.restore();
}
