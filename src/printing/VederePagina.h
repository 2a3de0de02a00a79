#pragma once

#include <QPixmap>
#include <QWidget>

class TFormularDePrintat;
class TFormularTextArea;
class TVedereZona;

// The screen's view of a printable page: its picture of the blank form at the
// page's zoom, with a view of each of its text areas as children. Its pixel
// size always follows from the page's millimetres and zoom.
class TVederePagina : public QWidget {
    Q_OBJECT
public:
    explicit TVederePagina(TFormularDePrintat& pagina, QWidget* parent = nullptr);

    TFormularDePrintat& Pagina() const { return pagina_; }
    // The view of one of the page's areas.
    TVedereZona* Vedere(const TFormularTextArea* zona) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AplicaMarimea();

    TFormularDePrintat& pagina_;
    QPixmap fundal_;  // the picture scaled to the page's pixel size
};
