#pragma once

#include <QDialog>
#include <array>
#include <map>

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TAllStuffReg;

// "Formular pentru pregatirea imprimantei": prints three test sheets on plain
// paper, asks what came out and records how the printer handles paper. The
// pages keep their numbers 0-9 and 13; "Inainte" records the page it leaves as
// the page "Inapoi" returns to.
class TPrintWiz : public QDialog {
    Q_OBJECT
public:
    explicit TPrintWiz(QWidget* parent = nullptr);

    // Shows the wizard modally; when it closes with OK, the answers and the
    // chosen printer go to the print settings. True when it closed with OK.
    bool Arata();

    int Pagina() const { return pagina_; }
    // The page "Inapoi" goes to from that page.
    int InapoiLa(int pagina) const;

private:
    void Inainte();
    void Inapoi();
    // Enters a page from the one shown, which becomes its back-target.
    void MergiLa(int pagina);
    void AfiseazaPagina(int pagina);
    // The line of the printer list that is selected, the first one when none is.
    int ImprimantaSelectata() const;
    // Prints test 0, 1 or 2 on the selected printer; false when it did not print.
    bool TiparesteTest(int test);
    void ScrieRaspunsurile() const;
    void Completeaza(TAllStuffReg& setari) const;

    QWidget* PaginaImprimante();
    QWidget* PaginaAlimentare();
    QWidget* PaginaFrontala();
    QWidget* PaginaInterna();
    QWidget* PaginaReprezentare();
    QWidget* PaginaCoalaAlba();
    QWidget* PaginaPrimaSageata();
    QWidget* PaginaParte();
    QWidget* PaginaLinii();
    QWidget* PaginaRezultat();
    QWidget* PaginaFinal();

    QStackedWidget* stiva_;
    std::map<int, QWidget*> pagini_;
    std::map<int, int> inapoi_;
    int pagina_ = 0;

    QTreeWidget* imprimante_ = nullptr;
    QRadioButton* alimentareSus_ = nullptr;
    QRadioButton* alimentareFrontala_ = nullptr;
    QRadioButton* pozitieNormala_ = nullptr;
    QRadioButton* parteaOpusa_ = nullptr;
    std::array<QRadioButton*, 4> rezultate_{};
    QLabel* modPagina6_ = nullptr; // the picture of the chosen feed mode
    QLabel* modPagina8_ = nullptr;
    QLabel* instructiunePagina8_ = nullptr;

    unsigned char modAlimentare_ = 0;
    bool peParteaOpusa_ = false;
    bool linieVerticalaDreapta_ = false;
    bool linieOrizontalaJos_ = false;
};
