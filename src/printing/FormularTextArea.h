#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class TFontFormular;
class TFormularDePrintat;
struct TInfatisareZona;

// A box on a printable page, placed and sized in millimetres, bound to one
// profile field, drawing its text shrunk to fit. A click opens its customisation.
class TFormularTextArea : public QWidget {
    Q_OBJECT
public:
    explicit TFormularTextArea(QWidget* parent = nullptr);
    ~TFormularTextArea() override;

    double _Top() const { return top_; }
    double _Left() const { return left_; }
    double _Width() const { return width_; }
    double _Height() const { return height_; }
    void Set_Top(double mm);
    void Set_Left(double mm);
    void Set_Width(double mm);
    void Set_Height(double mm);

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    TFontFormular* Font() const { return font_; }
    void SetFont(TFontFormular* font);
    Qt::Alignment Alignment = Qt::AlignLeft;
    double ZoomLock = 0;
    QString Denumire1;
    QString Denumire2;
    QString Denumire3;
    QStringList SursaText;

    // The geometry the grade formatter starts from, taken once.
    double InitialTop = 0;
    double InitialLeft = 0;
    double InitialWidth = 0;
    bool AreGeometrieInitiala = false;

    double p_dpi() const;
    double p_zoom() const;
    TFormularDePrintat* Pagina() const;

    // Re-places the pixel box from the millimetre box at the current zoom.
    void AsazaDinMilimetri();
    // Ends the loading of the layout: from now on a pixel change is taken back
    // or turned into millimetres.
    void IncarcareTerminata() { seIncarca_ = false; }

    // Called by the font and the page.
    void FontSchimbat() { update(); }
    void FontDistrus() { font_ = nullptr; update(); }
    void ZoomSchimbat();

    // The look after the area's customisation is applied.
    TInfatisareZona Infatisare() const;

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
    void CandSeSchimbaPixelii();

    double top_ = 0, left_ = 0, width_ = 0, height_ = 0;
    QString text_;
    TFontFormular* font_ = nullptr;
    bool zoomeaza_ = false;
    bool dimensioneaza_ = false;
    bool seIncarca_ = true;
    bool hot_ = false;
};
