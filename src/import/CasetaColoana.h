#pragma once

#include <QWidget>

class QLineEdit;

// A caption over a read-only box holding a worksheet column's name, with the
// drop-down button that opens the column picker.
class TCasetaColoana : public QWidget {
    Q_OBJECT
public:
    explicit TCasetaColoana(const QString& titlu, QWidget* parent = nullptr);

    QLineEdit* Caseta;

signals:
    void Alege();
};
