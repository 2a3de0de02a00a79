#pragma once

#include "printing/Template.h"

class TFormularDePrintat;
class TInsertPaperForm;
class TVederePagina;
class QTabWidget;

// "Vizualizare inaintea imprimarii": a view of the certificate's layout, its
// two pages over the pictures of the blank sheet, with zoom and printing.
class TPrintMerovat : public TTemplate {
    Q_OBJECT
public:
    explicit TPrintMerovat(QWidget* parent = nullptr);

    QObject* Macheta;  // the layout shown, owned by the window
    QTabWidget* Pagini;
    TFormularDePrintat* FormularDePrintat1;  // "Fata", page FATA
    TFormularDePrintat* FormularDePrintat2;  // "Verso", page SPATE
    TVederePagina* VedereFata;
    TVederePagina* VedereVerso;

    void Mareste();
    void Micsoreaza();
    TFormularDePrintat* PaginaActiva() const;
    // The insert-paper dialog, made on first use and kept for the next prints.
    TInsertPaperForm* InsertPaper();

private:
    TInsertPaperForm* insertPaper_ = nullptr;
};
