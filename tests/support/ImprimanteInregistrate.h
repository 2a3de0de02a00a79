/*
 * Stands in for the printer services: it installs itself when constructed and uninstalls itself
 * when destroyed. Choosing a printer, the PDF path and the orientation only append lines to
 * jurnal. Tipareste logs the title and paints on a fresh white QImage sized by masuri. Each
 * PaginaNoua moves the painter to another new image, so pagini ends up with one picture per page.
 */
#pragma once

#include "common/EMerovat.h"
#include "printing/ServiciiImprimanta.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <optional>
#include <vector>

// Printer services that print into pictures and write down every call.
class TImprimanteInregistrate : public IServiciiImprimanta {
public:
    TImprimanteInregistrate() { InstaleazaServiciiImprimanta(this); }
    ~TImprimanteInregistrate() override { InstaleazaServiciiImprimanta(nullptr); }

    QStringList nume{"HP DeskJet 3630", "Epson_L3150", NumeFisierPdf};
    // Index 1 selects the second name of nume.
    int curenta = 1;
    TMasuriDispozitiv masuri{1000, 1440, 25, 30, 950, 1380, 201, 292};
    std::optional<QString> eroare; // what every print job fails with
    QStringList jurnal;
    std::vector<QImage> pagini;

    QStringList Imprimante() const override { return nume; }
    int IndexCurent() const override { return curenta; }
    void SeteazaCurenta(int index) override
    {
        curenta = index;
        jurnal << QStringLiteral("curenta %1").arg(index);
    }
    void SeteazaFisierPdf(const QString& cale) override { jurnal << QStringLiteral("pdf ") + cale; }
    void PregatesteImprimanta(bool portret) override { jurnal << (portret ? "portret" : "peisaj"); }
    TMasuriDispozitiv MasuriDispozitiv() const override { return masuri; }
    void Tipareste(const QString& titlu, const std::function<void(QPainter&)>& deseneaza) override
    {
        // When eroare is set, the job throws before anything is logged or drawn.
        if (eroare)
            throw EMerovat(*eroare);
        jurnal << titlu;
        QPainter painter(&PaginaAlba());
        deseneaza(painter);
    }
    void PaginaNoua(QPainter& painter) override
    {
        jurnal << QStringLiteral("pagina noua");
        // The painter must leave the current image before PaginaAlba's emplace_back, which may
        // move the earlier images.
        painter.end();
        painter.begin(&PaginaAlba());
    }

private:
    QImage& PaginaAlba()
    {
        pagini.emplace_back(masuri.HORZRES, masuri.VERTRES, QImage::Format_RGB32);
        pagini.back().fill(Qt::white);
        return pagini.back();
    }
};
