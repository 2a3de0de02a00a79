#include "printing/DeseneImprimanta.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace {

const QColor CuloareTest(0, 0, 0);
const QColor CuloareLinii(37, 34, 30);
const QColor Rosu(200, 30, 30);
const QColor Contur(90, 96, 104);
const QSizeF MarimeA4(70, 99);

// Draws in a box of the given units mapped onto the rectangle: stretched, or
// kept in proportion and centred. The painter gets its state back at the end.
class TCutie {
public:
    TCutie(QPainter& painter, const QRectF& dreptunghi, const QSizeF& unitati, bool proportional) : painter_(painter)
    {
        painter_.save();
        double sx = dreptunghi.width() / unitati.width();
        double sy = dreptunghi.height() / unitati.height();
        if (proportional)
            sx = sy = std::min(sx, sy);
        painter_.translate(dreptunghi.center());
        painter_.scale(sx, sy);
        painter_.translate(-unitati.width() / 2, -unitati.height() / 2);
    }
    ~TCutie() { painter_.restore(); }
    TCutie(const TCutie&) = delete;
    TCutie& operator=(const TCutie&) = delete;

private:
    QPainter& painter_;
};

// An arrow pointing up that fills w x h: a head of height varf and a body of
// width corp. The tip and the barbs end in short flat edges, so that the arrow
// reaches every side of its box even on a coarse raster.
QPolygonF Sageata(double w, double h, double varf, double corp)
{
    const double tesitura = w / 40;
    const double mijloc = w / 2;
    return QPolygonF({{mijloc - tesitura / 2, 0}, {mijloc + tesitura / 2, 0}, {w, varf - tesitura}, {w, varf},
        {mijloc + corp / 2, varf}, {mijloc + corp / 2, h}, {mijloc - corp / 2, h}, {mijloc - corp / 2, varf}, {0, varf},
        {0, varf - tesitura}});
}

// A red arrow pointing up or down, centred on a point.
void SageataRosie(QPainter& painter, const QPointF& centru, double w, double h, bool sus)
{
    painter.save();
    painter.translate(centru);
    if (!sus)
        painter.rotate(180);
    painter.setPen(QPen(Rosu.darker(130), 1));
    painter.setBrush(Rosu);
    painter.drawPolygon(Sageata(w, h, h * 0.45, w * 0.4).translated(-w / 2, -h / 2));
    painter.restore();
}

// A sheet of paper with its top right corner folded, filling the rectangle.
void Coala(QPainter& painter, const QRectF& r)
{
    const double indoire = std::min(r.width(), r.height()) * 0.18;
    QPainterPath contur;
    contur.moveTo(r.topLeft());
    contur.lineTo(r.right() - indoire, r.top());
    contur.lineTo(r.right(), r.top() + indoire);
    contur.lineTo(r.bottomRight());
    contur.lineTo(r.bottomLeft());
    contur.closeSubpath();
    painter.setPen(QPen(Contur, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(contur);
    painter.setBrush(QColor(215, 218, 222));
    painter.drawPolygon(QPolygonF(
        {{r.right() - indoire, r.top()}, {r.right() - indoire, r.top() + indoire}, {r.right(), r.top() + indoire}}));
}

// A printer seen from the front in a box of 100 x 80 units, with or without
// a sheet standing in its feeder.
void Imprimanta(QPainter& painter, bool cuHartie)
{
    if (cuHartie) {
        Coala(painter, QRectF(28, 2, 44, 30));
        painter.setPen(QPen(QColor(170, 175, 182), 1.5));
        for (double y = 12; y < 26; y += 5)
            painter.drawLine(QPointF(34, y), QPointF(62, y));
    }
    QLinearGradient corp(0, 24, 0, 64);
    corp.setColorAt(0, QColor(226, 229, 234));
    corp.setColorAt(1, QColor(141, 148, 158));
    painter.setPen(QPen(Contur, 1.5));
    painter.setBrush(corp);
    painter.drawRoundedRect(QRectF(4, 24, 92, 40), 8, 8);
    painter.setPen(QPen(QColor(250, 250, 252), 1.5));
    painter.drawLine(QPointF(12, 33), QPointF(88, 33));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(47, 51, 56));
    painter.drawRoundedRect(QRectF(18, 47, 64, 6), 2, 2);
    painter.setPen(QPen(Contur, 1.5));
    painter.setBrush(QColor(185, 191, 199));
    painter.drawPolygon(QPolygonF({{14, 64}, {86, 64}, {93, 76}, {7, 76}}));
    painter.setBrush(QColor(60, 190, 80));
    painter.drawEllipse(QPointF(86, 40), 2.5, 2.5);
}

// The two bars of the third test print, in its units.
void Bare(QPainter& painter)
{
    painter.fillRect(QRectF(QPointF(157, 0), QPointF(452, 25)), CuloareLinii);
    painter.fillRect(QRectF(QPointF(0, 196), QPointF(26, 736)), CuloareLinii);
}

// The arrow of the first test print, in the units of the reference sheet.
QPolygonF SageataTest() { return Sageata(MarimeSageata.width(), MarimeSageata.height(), 300, 172); }

}

QRect DreptunghiTest(const QSize& pagina, const QSize& imagine)
{
    const double latime = MarimeFoaieTest.width();
    const double inaltime = MarimeFoaieTest.height();
    const double x = pagina.width() * ((MarimeFoaieTest.width() - imagine.width()) / 2) / latime;
    const double y = pagina.height() * ((MarimeFoaieTest.height() - imagine.height()) / 2) / inaltime;
    const double w = pagina.width() * imagine.width() / latime;
    const double h = pagina.height() * imagine.height() / inaltime;
    const int stanga = static_cast<int>(x);
    const int sus = static_cast<int>(y);
    return QRect(stanga, sus, static_cast<int>(x + w) - stanga, static_cast<int>(y + h) - sus);
}

void DeseneazaSageata(QPainter& painter, const QRectF& dreptunghi, bool hasurata)
{
    if (!hasurata) {
        const TCutie cutie(painter, dreptunghi, MarimeSageata, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(CuloareTest);
        painter.drawPolygon(SageataTest());
        return;
    }
    const TCutie cutie(painter, dreptunghi, MarimeSageataHasurata, false);
    const QPolygonF sageata = Sageata(MarimeSageataHasurata.width(), MarimeSageataHasurata.height(), 230, 120);
    QPainterPath contur;
    contur.addPolygon(sageata);
    contur.closeSubpath();
    painter.setClipPath(contur, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn twice as thick as wanted: its outer half falls outside the clip.
    painter.setPen(QPen(CuloareTest, 16, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(contur);
    painter.setPen(QPen(CuloareTest, 5));
    const double h = MarimeSageataHasurata.height();
    for (double x = -h; x < MarimeSageataHasurata.width(); x += 22)
        painter.drawLine(QPointF(x, h), QPointF(x + h, 0));
}

void DeseneazaLinii(QPainter& painter, const QRectF& dreptunghi)
{
    const TCutie cutie(painter, dreptunghi, MarimeLinii, false);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(MarimeLinii)), Qt::white);
    Bare(painter);
}

void DeseneazaImprimanta(QPainter& painter, const QRectF& dreptunghi)
{
    const TCutie cutie(painter, dreptunghi, QSizeF(100, 80), true);
    painter.setRenderHint(QPainter::Antialiasing);
    Imprimanta(painter, true);
}

void DeseneazaModAlimentare(QPainter& painter, const QRectF& dreptunghi, int mod)
{
    const TCutie cutie(painter, dreptunghi, QSizeF(120, 120), true);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto imprimantaIn = [&painter](const QRectF& loc) {
        const TCutie cutieImprimanta(painter, loc, QSizeF(100, 80), true);
        Imprimanta(painter, false);
    };
    switch (mod) {
    case 1:
        Coala(painter, QRectF(38, 2, 44, 58));
        SageataRosie(painter, QPointF(60, 24), 18, 30, false);
        imprimantaIn(QRectF(10, 40, 100, 80));
        break;
    case 2:
        imprimantaIn(QRectF(10, 0, 100, 80));
        Coala(painter, QRectF(38, 52, 44, 66));
        SageataRosie(painter, QPointF(60, 88), 18, 34, true);
        break;
    default:
        imprimantaIn(QRectF(0, 30, 78, 62.4));
        Coala(painter, QRectF(84, 30, 34, 48));
        SageataRosie(painter, QPointF(101, 56), 16, 30, mod == 4);
        break;
    }
}

void DeseneazaCoala(QPainter& painter, const QRectF& dreptunghi)
{
    const TCutie cutie(painter, dreptunghi, MarimeA4, true);
    painter.setRenderHint(QPainter::Antialiasing);
    Coala(painter, QRectF(QPointF(0, 0), MarimeA4));
}

void DeseneazaCoalaCuSageata(QPainter& painter, const QRectF& dreptunghi, bool sus)
{
    const TCutie cutie(painter, dreptunghi, MarimeA4, true);
    painter.setRenderHint(QPainter::Antialiasing);
    Coala(painter, QRectF(QPointF(0, 0), MarimeA4));
    SageataRosie(painter, QPointF(35, 52), 34, 64, sus);
}

void DeseneazaRezultatLinii(QPainter& painter, const QRectF& dreptunghi, bool orizontalaJos, bool verticalaDreapta)
{
    const QSizeF foaie(MarimeFoaieTest);
    const TCutie cutie(painter, dreptunghi, foaie, true);
    painter.setRenderHint(QPainter::Antialiasing);
    Coala(painter, QRectF(QPointF(0, 0), foaie));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 120, 120));
    painter.drawPolygon(SageataTest().translated(
        (foaie.width() - MarimeSageata.width()) / 2, (foaie.height() - MarimeSageata.height()) / 2));
    // The bars as printed, turned over the sheet's middle lines to where they came out.
    painter.translate(foaie.width() / 2, foaie.height() / 2);
    painter.scale(verticalaDreapta ? -1 : 1, orizontalaJos ? -1 : 1);
    painter.translate(-MarimeLinii.width() / 2.0, -MarimeLinii.height() / 2.0);
    Bare(painter);
}
