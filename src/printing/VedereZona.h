#pragma once

#include <QWidget>

class TFormularTextArea;

// The screen's view of a text area: placed from the area's millimetres at its
// page's zoom, hot while the mouse is over it, a click opens its customisation.
// A pixel box changed by anything else goes back to the area.
class TVedereZona : public QWidget {
    Q_OBJECT
public:
    explicit TVedereZona(TFormularTextArea& zona, QWidget* parent = nullptr);

    TFormularTextArea& Zona() const { return zona_; }
    bool Hot() const { return hot_; }
    void SetHot(bool hot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Asaza();
    void CandSeSchimbaPixelii();

    TFormularTextArea& zona_;
    bool zoomeaza_ = false;
    bool hot_ = false;
};
