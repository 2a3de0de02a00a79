#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QWidget;

// The figures of the current printer's page, in device pixels unless said otherwise.
struct TMasuriDispozitiv {
    int PHYSICALWIDTH = 0; // the whole sheet
    int PHYSICALHEIGHT = 0;
    int PHYSICALOFFSETX = 0; // the unprintable margin at the left and at the top
    int PHYSICALOFFSETY = 0;
    int HORZRES = 0; // the printable area
    int VERTRES = 0;
    int HORZSIZE = 0; // the printable area, in millimetres
    int VERTSIZE = 0;
};

// The printers and print jobs. One instance serves the whole process, so the
// printer made current stays current until the end of the run.
class IServiciiImprimanta {
public:
    virtual ~IServiciiImprimanta() = default;

    // The installed printers in the system's order, then always "Fisier PDF",
    // which writes the page to the PDF file named with SeteazaFisierPdf.
    virtual QStringList Imprimante() const = 0;
    virtual int IndexCurent() const = 0;
    // Makes the entry of that index current; throws EMerovat for an index outside the list.
    virtual void SeteazaCurenta(int index) = 0;
    virtual void SeteazaFisierPdf(const QString& cale) = 0;

    // The paper options of the current printer's next jobs: portrait or
    // landscape A4, high quality, monochrome.
    virtual void PregatesteImprimanta(bool portret) = 0;
    virtual TMasuriDispozitiv MasuriDispozitiv() const = 0;

    // One print job with that title on the current printer. The painter's
    // origin is the printable area's top-left corner, in device pixels. The job
    // ends also when deseneaza throws: it is abandoned where the print system
    // allows it (a PDF file is removed), and the error goes on to the caller.
    // A job that cannot start or finish throws EMerovat.
    virtual void Tipareste(const QString& titlu, const std::function<void(QPainter&)>& deseneaza) = 0;
    // Inside deseneaza: ends the page drawn so far and starts the job's next
    // page on the same painter. Throws EMerovat when the printer cannot.
    virtual void PaginaNoua(QPainter& painter) = 0;

    // Whether the current entry is the PDF file.
    bool CurentaEstePdf() const { return IndexCurent() == Imprimante().size() - 1; }

    static const QString NumeFisierPdf;
};

// The process's printer services: the Qt ones, unless another was installed.
IServiciiImprimanta& ServiciiImprimanta();
// Installs the process's printer services (not owned); nullptr gives back the Qt ones.
void InstaleazaServiciiImprimanta(IServiciiImprimanta* servicii);

// Asks where a PDF file goes, proposing numePropus in the folder used last
// time; an empty text when the user gives up.
QString CaleFisierPdf(QWidget* parinte, const QString& numePropus);
// Asks where the PDF file goes, proposing numePropus in the folder used last
// time, and gives the path to the services. False when the user gives up.
bool AlegeFisierPdf(IServiciiImprimanta& servicii, QWidget* parinte, const QString& numePropus = {});
// What asks for the PDF file's path (an empty text: given up); tests install
// their own. An empty function gives back the file dialog.
using TAlegereFisierPdf = std::function<QString(QWidget* parinte, const QString& numePropus)>;
void InstaleazaAlegereFisierPdf(TAlegereFisierPdf alegere);
