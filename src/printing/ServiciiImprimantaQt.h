#pragma once

#include "printing/ServiciiImprimanta.h"

#include <QPrinter>
#include <memory>

// Printer services over QPrinter: the printers the print system (CUPS)
// reports, then a PDF file. The current printer starts as the system's default
// one, or the first entry when there is none.
class TServiciiImprimantaQt : public IServiciiImprimanta {
public:
    TServiciiImprimantaQt();
    ~TServiciiImprimantaQt() override;

    QStringList Imprimante() const override;
    int IndexCurent() const override { return indexCurent_; }
    void SeteazaCurenta(int index) override;
    void SeteazaFisierPdf(const QString& cale) override { fisierPdf_ = cale; }
    void PregatesteImprimanta(bool portret) override;
    TMasuriDispozitiv MasuriDispozitiv() const override;
    void Tipareste(const QString& titlu, const std::function<void(QPainter&)>& deseneaza) override;
    void PaginaNoua(QPainter& painter) override;

private:
    QStringList imprimante_; // the list as it was when made current, "Fisier PDF" last
    int indexCurent_ = 0;
    std::unique_ptr<QPrinter> printer_;
    QString fisierPdf_;
};
