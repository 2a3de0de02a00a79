#pragma once

#include "printing/ServiciiDesen.h"

#include <QFont>

class QPainter;

// Font and text services over a QPainter (screen, printer or PDF).
class TServiciiDesenQt : public IServiciiDesen {
public:
    explicit TServiciiDesenQt(QPainter& painter) : painter_(painter) {}

    void SelecteazaFont(const TCerereFont& cerere) override;
    QSize MasoaraText(const QString& text) const override;
    int Descent() const override;
    void DeseneazaText(const QPoint& punct, const QRect& decupare, const QString& text, const QColor& culoare) override;

    // A font whose cell (ascent plus descent) is the given number of pixels high.
    static QFont FontCuInaltimeCelula(const TCerereFont& cerere);

private:
    QPainter& painter_;
    QFont font_;
    int escapare_ = 0;
};
