/*
 * Builds one wizard page that says how a single graduate field is filled. It has a combo of five
 * methods, a skip checkbox, and a stacked inner area that follows the chosen method. The column
 * box's request is forwarded as AlegeColoana with the Coloana line edit, so the owner can fill it
 * from the worksheet. Mapare copies the current state of every widget into a TMapareCamp, and it
 * stores the combo index unchanged.
 */
#include "import/KelExcelImportFrame.h"

#include "datastore/Referinte.h"
#include "import/CasetaColoana.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Makes a bold, word-wrapped maroon Arial heading at the given pixel size.
QLabel* Titlu(const QString& text, int pixeli, QWidget* parinte)
{
    auto* eticheta = new QLabel(text, parinte);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixeli);
    font.setBold(true);
    eticheta->setFont(font);
    eticheta->setStyleSheet(QStringLiteral("color: maroon;"));
    eticheta->setWordWrap(true);
    return eticheta;
}

}

TKelExcelImportFrame::TKelExcelImportFrame(const QString& referinta, const QString& eticheta, QWidget* parent)
    : QWidget(parent), Metoda(new QComboBox(this)), Omis(new QCheckBox(QStringLiteral("NU import date pentru aceasta coloana"), this)),
      Interior(new QStackedWidget(this)), Coloana(nullptr), Constanta(new QLineEdit), TextFete(new QLineEdit),
      TextBaieti(new QLineEdit), referinta_(referinta), codFormular_(SplitReferinta(referinta).formular)
{
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(Titlu(QStringLiteral("Va rugam specificati coloana de pe care se va prelua:"), 16, this));
    asezare->addWidget(Titlu(SpaceBeforeCapitals(referinta) + QLatin1Char('\n') + eticheta, 15, this));
    asezare->addSpacing(8);
    asezare->addWidget(new QLabel(QStringLiteral("Cum generez date pentru aceasta coloana:"), this));
    // Mapare stores this item's index as the method, so the order of these entries is what readers
    // of TMapareCamp::Metoda depend on.
    Metoda->addItems({QStringLiteral("Preiau direct dintr-o coloana Excel"),
                      QStringLiteral("Valoare constanta pentru toate diplomele"),
                      QStringLiteral("Valoare derivata din CNP-ul elevului"),
                      QStringLiteral("Preiau prima parte a numelui din coloana Excel"),
                      QStringLiteral("Preiau a doua parte a numelui din coloana Excel")});
    asezare->addWidget(Metoda);
    asezare->addWidget(Omis);

    // The column box and the three line edits start without a parent; adding them to the stack or
    // a form layout gives them one.
    auto* coloana = new TCasetaColoana(QStringLiteral("Coloana pentru preluarea acestui camp de date:"));
    Coloana = coloana->Caseta;
    connect(coloana, &TCasetaColoana::Alege, this, [this] { emit AlegeColoana(Coloana); });
    auto* constanta = new QWidget;
    auto* formConstanta = new QFormLayout(constanta);
    formConstanta->setRowWrapPolicy(QFormLayout::WrapAllRows);
    formConstanta->addRow(QStringLiteral("Ce scriu in aceasta coloana:"), Constanta);
    auto* texte = new QWidget;
    auto* formTexte = new QFormLayout(texte);
    formTexte->setRowWrapPolicy(QFormLayout::WrapAllRows);
    formTexte->addRow(QStringLiteral("Ce scriu pentru fete (prima cifra din CNP=2)"), TextFete);
    formTexte->addRow(QStringLiteral("Ce scriu pentru baieti (prima cifra din CNP=1)"), TextBaieti);
    // The first page added is shown at first, which matches method 0 before any index change.
    Interior->addWidget(coloana);
    Interior->addWidget(constanta);
    Interior->addWidget(texte);
    Interior->addWidget(new QWidget);  // kept for the layout's fourth inner page, never shown
    asezare->addWidget(Interior);
    asezare->addStretch();

    connect(Metoda, &QComboBox::currentIndexChanged, this, [this](int metoda) {
        // Maps a method to a page: 0, 3 and 4 all read a column, 1 uses the constant, and 2 uses
        // the girls' and boys' texts. For example, index 3 shows page 0.
        static const int pagini[] = {0, 1, 2, 0, 0};
        // Guards against -1, which a cleared combo reports.
        if (metoda >= 0 && metoda < 5)
            Interior->setCurrentIndex(pagini[metoda]);
    });
    // Only hides and disables the controls; Mapare still reads every value and just flags Omis.
    connect(Omis, &QCheckBox::toggled, this, [this](bool omis) {
        Interior->setVisible(!omis);
        Metoda->setEnabled(!omis);
    });
}

TMapareCamp TKelExcelImportFrame::Mapare() const
{
    TMapareCamp mapare;
    mapare.Referinta = referinta_;
    mapare.CodFormular = codFormular_;
    mapare.Metoda = Metoda->currentIndex();
    mapare.Coloana = Coloana->text();
    mapare.TextConstant = Constanta->text();
    mapare.TextFete = TextFete->text();
    mapare.TextBaieti = TextBaieti->text();
    mapare.Omis = Omis->isChecked();
    return mapare;
}
