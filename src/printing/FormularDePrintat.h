#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// A printable sheet, its size in millimetres, shown at a zoom over a picture of
// the blank form. Its children are the text areas. Its pixel size always
// follows from its millimetres and the zoom.
class TFormularDePrintat : public QWidget {
    Q_OBJECT
public:
    explicit TFormularDePrintat(QWidget* parent = nullptr);

    double Zoom() const { return zoom_; }
    double Latime() const { return latime_; }
    double Inaltime() const { return inaltime_; }
    void SetZoom(double zoom);
    void SetLatime(double mm);
    void SetInaltime(double mm);

    bool TextAreaTransparent = true;
    bool TextAreaWithBorder = false;
    bool TextAreaBaseLine1 = false;
    bool TextAreaBaseLine2 = false;
    QColor TextAreaBaseLine1_color = Qt::red;
    QColor TextAreaBaseLine2_color = Qt::blue;
    double TextAreaBaseLine2_delta = 1.0;
    QImage BkImage;        // shown on screen only, never printed
    double DeltaStanga = 0;  // printing corrections of every area, millimetres
    double DeltaSus = 0;

    // Pixels per inch at the current zoom.
    double Dpi() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AplicaMarimea();

    double zoom_ = 100;
    double latime_ = 10;
    double inaltime_ = 10;
    QPixmap fundal_;  // the picture scaled to the page's pixel size
};
