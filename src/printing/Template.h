#pragma once

#include <QDialog>

// The common base of the print windows: Arial 12 pixels, centred on the
// primary screen's work area.
class TTemplate : public QDialog {
    Q_OBJECT
public:
    explicit TTemplate(QWidget* parent = nullptr);

protected:
    void CentreazaPeEcranulPrincipal();
};
