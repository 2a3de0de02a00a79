#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// A small window shown while a long database task runs in the program's own
// thread: a caption, a busy bar and the lines the task reports. The lines
// keep the window painted while the task works.
class TFereastraProgres : public QDialog {
    Q_OBJECT
public:
    TFereastraProgres(const QString& titlu, const QString& text, QWidget* parent = nullptr);

    // Adds a line of the task's output and lets the window redraw.
    void AdaugaLinie(const QString& linie);

    QLabel* Eticheta;
    QPlainTextEdit* Linii;
};
