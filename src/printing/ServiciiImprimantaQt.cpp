/*
 * Provides the printer services with a single QPrinter for the current entry. The entries are the
 * system's printers followed by the PDF entry. Selecting a different entry replaces the QPrinter,
 * so paper options from PregatesteImprimanta have to be set again after the change.
 * MasuriDispozitiv reads its figures from the printer current at the time of the call. Tipareste
 * opens a QPainter on that printer and lets the caller draw, using PaginaNoua for further pages.
 * Failures to start, to end or to add a page become EMerovat.
 */
#include "printing/ServiciiImprimantaQt.h"

#include "common/EMerovat.h"

#include <QFile>
#include <QPainter>
#include <QPrinterInfo>
#include <algorithm>

TServiciiImprimantaQt::TServiciiImprimantaQt() : imprimante_(QPrinterInfo::availablePrinterNames())
{
    imprimante_ << NumeFisierPdf;
    // indexOf gives -1 when the default printer is not listed, and the max turns that into 0.
    // Entry 0 is the first printer, or the PDF entry when no printers exist.
    SeteazaCurenta(std::max(0, static_cast<int>(imprimante_.indexOf(QPrinterInfo::defaultPrinterName()))));
}

TServiciiImprimantaQt::~TServiciiImprimantaQt() = default;

QStringList TServiciiImprimantaQt::Imprimante() const { return imprimante_; }

void TServiciiImprimantaQt::SeteazaCurenta(int index)
{
    if (index < 0 || index >= imprimante_.size())
        throw EMerovat(QStringLiteral("Imprimanta cu numarul %1 nu exista; sunt %2 imprimante.")
                           .arg(index)
                           .arg(imprimante_.size()));
    // Selecting the current entry again keeps the existing QPrinter and its options. The printer_
    // check makes the first call create a printer whatever indexCurent_ holds.
    if (index == indexCurent_ && printer_)
        return;
    indexCurent_ = index;
    if (CurentaEstePdf()) {
        // The PDF printer's file name is set only when a job starts, in Tipareste.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(imprimante_[index]), QPrinter::HighResolution);
    }
}

void TServiciiImprimantaQt::PregatesteImprimanta(bool portret)
{
    printer_->setPageOrientation(portret ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setColorMode(QPrinter::GrayScale);
}

TMasuriDispozitiv TServiciiImprimantaQt::MasuriDispozitiv() const
{
    const QRect hartie = printer_->paperRect(QPrinter::DevicePixel).toRect();
    // The page rectangle in device pixels is the printable area within the paper, so its x and y
    // are the unprintable left and top margins.
    const QRect pagina = printer_->pageRect(QPrinter::DevicePixel).toRect();
    const QRectF milimetri = printer_->pageRect(QPrinter::Millimeter);
    TMasuriDispozitiv masuri;
    masuri.PHYSICALWIDTH = hartie.width();
    masuri.PHYSICALHEIGHT = hartie.height();
    masuri.PHYSICALOFFSETX = pagina.x();
    masuri.PHYSICALOFFSETY = pagina.y();
    masuri.HORZRES = pagina.width();
    masuri.VERTRES = pagina.height();
    // The printable size in millimetres is rounded to whole millimetres.
    masuri.HORZSIZE = qRound(milimetri.width());
    masuri.VERTSIZE = qRound(milimetri.height());
    return masuri;
}

void TServiciiImprimantaQt::Tipareste(const QString& titlu, const std::function<void(QPainter&)>& deseneaza)
{
    const bool pdf = CurentaEstePdf();
    if (pdf) {
        if (fisierPdf_.isEmpty())
            throw EMerovat(
                QStringLiteral("Nu a fost ales fisierul PDF in care sa fie scrisa pagina \"%1\".").arg(titlu));
        // The path is applied at each job, so a SeteazaFisierPdf call between jobs affects the
        // next one.
        printer_->setOutputFileName(fisierPdf_);
    }
    printer_->setDocName(titlu);
    const QString destinatie = pdf ? fisierPdf_ : imprimante_[indexCurent_];
    QPainter painter;
    // When begin fails, nothing has been drawn and the caller's drawing is never run.
    if (!painter.begin(printer_.get()))
        throw EMerovat(QStringLiteral("Tiparirea \"%1\" nu a putut incepe pe \"%2\".").arg(titlu, destinatie));
    try {
        deseneaza(painter);
    } catch (...) {
        // Where the print system cannot abandon the job, the page drawn so far
        // is printed; a half-written PDF file is removed.
        printer_->abort();
        painter.end();
        if (pdf)
            QFile::remove(fisierPdf_);
        throw;
    }
    // A failing end on the PDF entry leaves any file it wrote in place; only a throwing drawing
    // function removes it.
    if (!painter.end())
        throw EMerovat(QStringLiteral("Tiparirea \"%1\" nu a putut fi terminata pe \"%2\".").arg(titlu, destinatie));
}

void TServiciiImprimantaQt::PaginaNoua(QPainter&)
{
    // The painter argument is not used; the new page is requested from the current QPrinter.
    if (!printer_->newPage())
        throw EMerovat(QStringLiteral("Pagina urmatoare nu a putut incepe pe \"%1\".")
                           .arg(CurentaEstePdf() ? fisierPdf_ : imprimante_[indexCurent_]));
}
