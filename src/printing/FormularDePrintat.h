#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <vector>

class TFormularTextArea;

// A printable sheet, its size in millimetres, shown at a zoom over a picture of
// the blank form. Its children are the text areas, in their printing order.
// Its pixel size follows from its millimetres and the zoom; a view resizes
// itself when told Schimbata.
class TFormularDePrintat : public QObject {
    Q_OBJECT
public:
    explicit TFormularDePrintat(QObject* parent = nullptr);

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
    // The page's size in screen pixels at the current zoom.
    QSize MarimePixeli() const;
    // The text areas, in child order.
    std::vector<TFormularTextArea*> Zone() const;

signals:
    void Schimbata();

private:
    double zoom_ = 100;
    double latime_ = 10;
    double inaltime_ = 10;
};

// The pages of a printable form (a layout or a window holding one), front first.
std::vector<TFormularDePrintat*> PaginiFormular(const QObject& formular);
