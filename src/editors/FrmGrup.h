#pragma once

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

// A group of editors under a heading; PanelSuport receives its editors and lines.
class TFrmGrup : public QFrame {
    Q_OBJECT
public:
    explicit TFrmGrup(const QString& numeGrup, QWidget* parent = nullptr);

    QString NumeGrup;
    QLabel* EtichetaGrup;
    QWidget* PanelSuport;

    void Adauga(QWidget* control);
    // The group's height: its contents, its heading and 16 pixels of frame.
    void AjusteazaInaltimea();

private:
    QVBoxLayout* asezareSuport_;
};

using TListaFrmGrup = std::vector<TFrmGrup*>;
