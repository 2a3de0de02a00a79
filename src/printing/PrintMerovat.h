#pragma once

#include "printing/Template.h"

class TFormularDePrintat;
class TInsertPaperForm;
class QTabWidget;

// "Vizualizare inaintea imprimarii": the certificate's two pages over the
// pictures of the blank sheet, with zoom and printing.
class TPrintMerovat : public TTemplate {
    Q_OBJECT
public:
    explicit TPrintMerovat(QWidget* parent = nullptr);

    QTabWidget* Pagini;
    TFormularDePrintat* FormularDePrintat1;  // "Fata", page FATA
    TFormularDePrintat* FormularDePrintat2;  // "Verso", page SPATE

    void Mareste();
    void Micsoreaza();
    TFormularDePrintat* PaginaActiva() const;
    // The insert-paper dialog, made on first use and kept for the next prints.
    TInsertPaperForm* InsertPaper();

private:
    TInsertPaperForm* insertPaper_ = nullptr;
};
