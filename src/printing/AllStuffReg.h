#pragma once

#include <QString>
#include <QStringList>

// The print settings as values: the printer calibration's answers, the page
// margins and the remembered choices of printing turned by 180°.
struct TSetariTiparire {
    bool Configurat = false; // the calibration wizard was completed
    bool PeParteaOpusa = false; // the second test print came out on the other side
    bool LinieVerticalaDreapta = false; // the third test sheet had the vertical bar on the right
    bool LinieOrizontalaJos = false; // the third test sheet had the horizontal bar at the bottom
    unsigned char ModAlimentare = 0; // paper feed mode 1-4, 0 before calibration
    double StangaFata = 0, SusFata = 0; // front page margins, mm
    double StangaVerso = 0, SusVerso = 0; // back page margins, mm
    QString NumeImprimanta;
    int IndexImprimanta = 0;
    QString OglindescFata = QStringLiteral("*"); // "D" turned, "N" not, "*" not chosen yet
    QString OglindescVerso = QStringLiteral("*");
};

// One reading of the print settings from the per-user store (group
// "2006/Comun"), written back when released. The first object created while
// no other is current becomes the current one until it is released.
class TAllStuffReg : public TSetariTiparire {
public:
    // Reads the stored settings; throws EMerovat, storing nothing and becoming
    // nothing, when they cannot be read or the "all" value is malformed. A
    // margin off the sheet is shown to the user and taken as 0 mm.
    TAllStuffReg();
    // Writes every field back; a failed write is shown to the user.
    ~TAllStuffReg();
    TAllStuffReg(const TAllStuffReg&) = delete;
    TAllStuffReg& operator=(const TAllStuffReg&) = delete;

    // The current settings object, or nullptr.
    static TAllStuffReg* Curent();

    // The rotation choice of page 0 (front) or 1 (back); "*" for any other page.
    QString OglindireRotire(int pagina) const;
    // Sets the rotation choice of page 0 or 1; other pages are ignored.
    void SeteazaOglindire(int pagina, const QString& text);

    // Writes every field now; throws EMerovat when the store cannot be written.
    void Salveaza() const;

    // The "all" value of the settings: 12 items, the margins with the
    // locale's decimal separator.
    static QString ValoareAll(const TSetariTiparire& setari);
    // Takes the fields stored in an "all" value into setari; throws EMerovat,
    // changing nothing, when the value is malformed. A margin off the sheet is
    // taken as 0 mm; the notes given back name each one.
    static QStringList CitesteAll(const QString& valoare, TSetariTiparire& setari);
    // Removes a stored "all" value, so that the next reading starts from the defaults.
    static void StergeAll();
};
