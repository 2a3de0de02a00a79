/*
 * Paints a fixed 480×248 frameless splash: a gradient, a frame, a title and a subtitle, with the
 * version label in the bottom-right corner. It closes itself with accept after pasi+1 ticks of a
 * 100 ms timer; the default of 50 gives 51 ticks, about 5.1 s.
 */
#include "app/SplashForm.h"

#include "app/AsezareFerestre.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

TSplashForm::TSplashForm(const QString& text, int pasi, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Eticheta(new QLabel(this))
{
    setFixedSize(480, 248);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    Eticheta->setFont(font);
    Eticheta->setText(text + QStringLiteral(" - ") + QStringLiteral(MEROVAT_VERSIUNE));
    Eticheta->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Eticheta->adjustSize();
    // adjustSize comes first so the width fits the text; the label then sits 6 px from the right
    // and 4 px from the bottom, for example at x = 480 − 6 − w.
    Eticheta->move(width() - 6 - Eticheta->width(), height() - 4 - Eticheta->height());
    auto* ceas = new QTimer(this);
    connect(ceas, &QTimer::timeout, this, [this, pasi] {
        // The counter starts at 0, so accept runs on tick pasi+1.
        if (++contor_ > pasi)
            accept();
    });
    ceas->start(100);
    CenterOnMonitor(this);
}

void TSplashForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fond(0, 0, 0, height());
    fond.setColorAt(0, QColor(38, 70, 140));
    fond.setColorAt(1, QColor(18, 36, 84));
    p.fillRect(rect(), fond);
    p.setPen(QColor(255, 199, 60));
    // A 1 px pen draws one pixel past the rectangle's width, so (2, 2, −3, −3) leaves a 2 px
    // margin on every side: the right edge lands at x = 2 + 475 = 477, two pixels short of 479.
    p.drawRect(rect().adjusted(2, 2, -3, -3));
    QFont titlu(QStringLiteral("Arial"));
    titlu.setPixelSize(44);
    titlu.setBold(true);
    p.setFont(titlu);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 50, width(), 60), Qt::AlignHCenter, QStringLiteral("Merovat"));
    QFont subtitlu(QStringLiteral("Arial"));
    subtitlu.setPixelSize(16);
    p.setFont(subtitlu);
    p.setPen(QColor(220, 228, 245));
    p.drawText(QRect(0, 115, width(), 50), Qt::AlignHCenter,
               QStringLiteral("Evidenta absolventilor si tiparirea\ncertificatelor de absolvire"));
}
