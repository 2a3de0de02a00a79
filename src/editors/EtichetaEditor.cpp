/*
 * A QLabel that draws its text shortened with "…" to fit its current width, and shows the full
 * text as a tooltip only when the text was shortened.
 */
#include "editors/EtichetaEditor.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

TEtichetaEditor::TEtichetaEditor(QWidget* parent) : QLabel(parent) {}

QString TEtichetaEditor::TextAfisat() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize TEtichetaEditor::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

bool TEtichetaEditor::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QLabel::event(event);
    // Returning true in both branches marks the tooltip event as handled, so QLabel's own tooltip
    // never appears.
    if (TextAfisat() != text())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    else
        QToolTip::hideText();
    return true;
}

void TEtichetaEditor::paintEvent(QPaintEvent*)
{
    QPainter pictor(this);
    style()->drawItemText(&pictor, contentsRect(), alignment(), palette(), isEnabled(), TextAfisat(),
                          foregroundRole());
}
