/*
 * A paint device whose engine records text instead of drawing it. Its metrics come from
 * TMasuriDispozitiv, plus a fixed resolution, so layout code measures it like a printer page. On
 * each text a QPainter draws, TMotor::drawTextItem maps the point and the clip through the
 * painter's device transform and appends a TText to texte. Pixmaps and polygons are dropped. Tests
 * read texte after painting.
 */
#pragma once

#include "printing/ServiciiImprimanta.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <limits>
#include <memory>
#include <vector>

// A printer's page that draws nothing and writes down every text drawn on it,
// in device pixels: where its baseline starts, the box it is clipped to and
// whether it runs upside down.
class TDispozitivInregistrat : public QPaintDevice {
public:
    struct TText {
        QString text;
        QPoint origine; // the start of the baseline
        QRect decupare;
        bool intors = false;
    };
    std::vector<TText> texte;

    // The device creates and owns its engine, which keeps a reference back to it; the unique_ptr
    // member keeps the engine from outliving the device.
    explicit TDispozitivInregistrat(const TMasuriDispozitiv& masuri)
        : masuri_(masuri), motor_(std::make_unique<TMotor>(*this))
    {
    }
    QPaintEngine* paintEngine() const override { return motor_.get(); }

protected:
    // Pixel sizes come from HORZRES/VERTRES and millimetre sizes from HORZSIZE/VERTSIZE. Unlisted
    // metrics fall back to QPaintDevice.
    int metric(PaintDeviceMetric metrica) const override
    {
        // All four resolution metrics answer 600, whatever masuri holds.
        constexpr int dpi = 600;
        switch (metrica) {
        case PdmWidth:
            return masuri_.HORZRES;
        case PdmHeight:
            return masuri_.VERTRES;
        case PdmWidthMM:
            return masuri_.HORZSIZE;
        case PdmHeightMM:
            return masuri_.VERTSIZE;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metrica);
        }
    }

private:
    class TMotor : public QPaintEngine {
    public:
        // Claiming every feature keeps QPainter from emulating transforms or clipping, so text
        // reaches drawTextItem as text.
        explicit TMotor(TDispozitivInregistrat& dispozitiv) : QPaintEngine(AllFeatures), dispozitiv_(dispozitiv) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        // Shapes are drawn as polygons or pixmaps, and not written down.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        Type type() const override { return User; }
        void drawTextItem(const QPointF& punct, const QTextItem& text) override
        {
            const QTransform t = painter()->deviceTransform();
            // Without clipping, the box is an empty QRect. Otherwise the clip's bounding rectangle
            // is mapped into device pixels.
            const QRect decupare = painter()->hasClipping() ? t.mapRect(painter()->clipBoundingRect()).toRect() : QRect();
            // A negative m11 means the x axis runs backwards on the device; for example,
            // rotate(180) gives m11 = -1, so the text counts as upside down.
            dispozitiv_.texte.push_back({text.text(), t.map(punct).toPoint(), decupare, t.m11() < 0});
        }

    private:
        TDispozitivInregistrat& dispozitiv_;
    };

    TMasuriDispozitiv masuri_;
    std::unique_ptr<TMotor> motor_;
};
