#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
struct TSetariTiparire;

// "Introduceti diploma in imprimanta": shows how to put the sheet into the
// printer, takes the page's margins and whether it is printed turned by 180°.
class TInsertPaperForm : public QDialog {
    Q_OBJECT
public:
    explicit TInsertPaperForm(QWidget* parent = nullptr);

    // page 0 front, 1 back; stanga and sus are the margins in millimetres, given
    // back as typed; roteste gives back the check box. The rotation choice is
    // remembered in setari whatever the ending. The dialog names the printer of
    // setari, where the sheet goes. A margin that is not a number, or that puts
    // the page off the sheet, keeps the dialog open on "Ok" and throws EMerovat
    // when the dialog ends otherwise.
    int Executa(int pagina, double& stanga, double& sus, bool& roteste, TSetariTiparire& setari);

    QLabel* Imagine;
    QLabel* Sageata;
    QLabel* Imprimanta;
    QLineEdit* Stanga;
    QLineEdit* Sus;
    QCheckBox* Oglinda;
    int ImagineFaraBifa = 1;
    int ImagineCuBifa = 1;

    // The picture of the sheet as it goes into the printer: 1 front, 2 back,
    // 3 front turned by 180°, 4 back turned by 180°.
    static QPixmap ImagineColii(int numar);
    static QPixmap ImagineSageata(bool inJos);

    void Ok();

private:
    void ArataImaginea();
};
