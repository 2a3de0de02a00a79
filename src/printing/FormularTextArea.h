#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>

class QPainter;
class TFontFormular;
class TFormularDePrintat;
struct TInfatisareZona;

// A box on a printable page, placed and sized in millimetres, bound to one
// profile field, drawing its text shrunk to fit on any painter. It holds no
// pixels of its own: a view places itself from CutiePixeli and repaints when
// told Schimbata, and re-places itself when told Reasezata.
class TFormularTextArea : public QObject {
    Q_OBJECT
public:
    explicit TFormularTextArea(QObject* parent = nullptr);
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

    // An area the grade formatter hides shows nothing on screen (it holds a blank).
    bool Vizibila() const { return vizibila_; }
    void SetVizibila(bool vizibila);

    double p_dpi() const;
    double p_zoom() const;
    TFormularDePrintat* Pagina() const;

    // The box in screen pixels at the page's zoom (truncated millimetres).
    QRect CutiePixeli() const;
    // Asks the views to re-place the pixel box from the millimetre box.
    void AsazaDinMilimetri();
    // A pixel box changed by a view: at another zoom than the one the
    // millimetres were taken at, the change is taken back; otherwise it
    // becomes the new millimetre box.
    void PixeliSchimbati(const QRect& cutie);

    // Called by the font and the page.
    void FontSchimbat() { emit Schimbata(); }
    void FontDistrus();
    void ZoomSchimbat();

    // The look after the area's customisation is applied.
    TInfatisareZona Infatisare() const;

    // Draws the area as the screen shows it in a box of that many pixels, its
    // top-left corner at the painter's origin: evidentiere (when valid) fills
    // the box as the hot state does, the text drawn in culoareText.
    void DeseneazaPeEcran(QPainter& p, const QSize& marime, const QColor& evidentiere, const QColor& culoareText) const;

signals:
    void Schimbata();
    void Reasezata();

private:
    double top_ = 0, left_ = 0, width_ = 0, height_ = 0;
    QString text_;
    TFontFormular* font_ = nullptr;
    bool dimensioneaza_ = false;
    bool vizibila_ = true;
};
