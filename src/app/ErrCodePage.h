#pragma once

#include <QDialog>

// "Eroare de limba implicita": the process's language settings cannot write
// the Romanian letters with diacritics, so certificates would print without them.
class TErrCodePage : public QDialog {
    Q_OBJECT
public:
    explicit TErrCodePage(QWidget* parent = nullptr);

    // Whether the process's character set can write ş, ţ and ă.
    static bool CodificareRomana();
    // Opens the desktop's region and language settings, when one is found.
    static void DeschidePagina();
};
