#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class TInfoGlobal2005;

// "Editor informatii globale": how grades and averages are written on the
// certificates and on their counterfoils, and in which case. Opening it
// stores the default modes of the settings still empty; "Ok" stores every choice.
class TEditorConfigGlobal : public QDialog {
    Q_OBJECT
public:
    explicit TEditorConfigGlobal(QWidget* parent = nullptr);

    QTabWidget* Pagini;  // the page of the forms of address stays hidden
    QComboBox* SufixFete;
    QComboBox* SufixBaieti;
    QComboBox* NotaDiploma;
    QComboBox* MedieDiploma;
    QComboBox* NotaCotor;
    QComboBox* MedieCotor;
    QRadioButton* LitereMari;
    QRadioButton* LitereMici;
    QPushButton* Ok;
    QPushButton* Renunt;
    QLabel* Nota;     // blinks red
    QTimer* Clipire;  // drives the blinking

    // Stores the choices and closes the dialog with Accepted; throws EMerovat
    // when the settings cannot be written.
    void Confirma();

private:
    // Each mode list with its setting and the mode it offers when that is empty.
    struct TListaMod {
        QComboBox* lista;
        QString (TInfoGlobal2005::*citeste)() const;
        void (TInfoGlobal2005::*scrie)(const QString&);
        QString implicit;
    };
    std::array<TListaMod, 4> ListeModuri() const;

    QWidget* PaginaSufixe();
    QWidget* PaginaNote();
    void Incarca();
    void Clipeste();
};
