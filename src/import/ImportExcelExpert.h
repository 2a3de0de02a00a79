#pragma once

#include "import/ImagineFoaie.h"

#include <QDialog>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class TDm;
class TAlegereScoala;
class TCititorRegistru;
class TExcelSelectieColoana;
class TKelExcelImportFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

// "Import de date din Excel": picks a workbook and its worksheet, the CNP
// column, the forms, how every graduate field is filled and the graduates'
// school, then imports the rows.
class TImportExcelExpert : public QDialog {
    Q_OBJECT
public:
    explicit TImportExcelExpert(TDm& dm, QWidget* parent = nullptr);
    ~TImportExcelExpert() override;

    QStackedWidget* Pagini;
    QPushButton* Inapoi;
    QPushButton* Inainte;
    QLineEdit* NumeFisier;
    QComboBox* Foi;
    QLineEdit* ColoanaCnp;
    QListWidget* Formulare;
    TAlegereScoala* Scoala;
    // The final page's word on the rows left out for lack of a CNP.
    QLabel* RanduriOmise;
    std::vector<TKelExcelImportFrame*> Campuri;
    TListaColoaneExcel Imagine;
    TExcelSelectieColoana* Selectie = nullptr;

    // Opens a workbook and lists its worksheets (the "Cauta ..." button after the file dialog).
    void DeschideFisier(const QString& cale);
    void ApasaInainte();
    void ApasaInapoi();

private:
    QWidget* PaginaText(const QString& titlu, const QStringList& texte);
    void ConstruiestePaginileCampurilor();
    void CitesteFoaia();
    void AlegeColoana(QLineEdit* caseta);
    void Importa();
    void Arata(int pagina);

    TDm& dm_;
    std::unique_ptr<TCititorRegistru> registru_;
    QStringList formulareBifate_;
    TDetaliiImagine detalii_;
};
