/*
 * Runs the printer set-up wizard: a fixed-size dialog whose pages sit in a stack and are keyed by
 * number in pagini_. Inainte picks the next page from the current page and its choices, MergiLa
 * records in inapoi_ which page led there, and Inapoi follows that record back. Three steps print
 * a test picture on the chosen printer and advance only if it printed. The answers gathered along
 * the way are written into TAllStuffReg only when the dialog is accepted from its last page.
 */
#include "printing/PrintWiz.h"

#include "app/AsezareFerestre.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "printing/AllStuffReg.h"
#include "printing/DeseneImprimanta.h"
#include "printing/ServiciiImprimanta.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

using TDesen = std::function<void(QPainter&, const QRectF&)>;

const QString TitluManevrare = QStringLiteral("Stabilirea modului de manevrare a hartiei.");
const QString TextAlimentareSus = QStringLiteral("Alimentarea prin partea de sus");
const QString TextAlimentareFrontala = QStringLiteral("Alimentare frontala");
const QString TextAlimentareInterna = QStringLiteral("Alimentare cu caseta interna sau alte modalitati");
const QString InstructiuneSagetile = QStringLiteral(
    "Reintroduceti coala de hartie in imprimanta, cu sagetile pe partea vizibila a paginii, asa cum se vede in "
    "imaginea alaturata.");
const QString InstructiuneHasurata = QStringLiteral(
    "Reintroduceti coala de hartie in imprimanta, cu sageata HASURATA pe partea vizibila a paginii, asa cum se vede "
    "in imaginea alaturata.");
// MarimeMod sizes the feed-mode pictures on pages 2, 3, 6 and 8; MarimeCoala sizes the sheet
// pictures.
const QSize MarimeMod(150, 150);
const QSize MarimeCoala(110, 150);

// A test print: its job title (also the suggested PDF file name), the size of its drawing, and the
// function that draws it into a given rectangle.
struct TTest {
    QString titlu;
    QSize marime;
    TDesen deseneaza;
};

const std::array<TTest, 3>& Teste()
{
    // Index 0 is printed when leaving page 5, index 1 when leaving page 6 and index 2 when leaving
    // page 8; the array is built once, on the first call.
    static const std::array<TTest, 3> teste = {{
        {QStringLiteral("Prima sageata"), MarimeSageata,
            [](QPainter& p, const QRectF& r) { DeseneazaSageata(p, r, false); }},
        {QStringLiteral("A doua sageata"), MarimeSageataHasurata,
            [](QPainter& p, const QRectF& r) { DeseneazaSageata(p, r, true); }},
        {QStringLiteral("Liniile orizonala si verticala"), MarimeLinii, DeseneazaLinii},
    }};
    return teste;
}

QPixmap Imagine(const QSize& marime, const TDesen& desen)
{
    // The pixmap holds device pixels while the painter works in logical ones, so at a ratio of 2 a
    // 20x16 picture is drawn sharp on a 40x32 pixmap.
    const qreal raport = qApp->devicePixelRatio();
    QPixmap imagine(marime * raport);
    imagine.setDevicePixelRatio(raport);
    // Transparent, so the page background shows wherever nothing is drawn.
    imagine.fill(Qt::transparent);
    QPainter painter(&imagine);
    desen(painter, QRectF(QPointF(0, 0), QSizeF(marime)));
    return imagine;
}

QLabel* Poza(const QSize& marime, const TDesen& desen, QWidget* parinte = nullptr)
{
    auto* poza = new QLabel(parinte);
    // Fixed to the picture's logical size, so layouts neither stretch nor shrink it.
    poza->setFixedSize(marime);
    poza->setPixmap(Imagine(marime, desen));
    return poza;
}

QPixmap ImagineMod(int mod, const QSize& marime)
{
    return Imagine(marime, [mod](QPainter& p, const QRectF& r) { DeseneazaModAlimentare(p, r, mod); });
}

QLabel* PozaMod(int mod, const QSize& marime, QWidget* parinte = nullptr)
{
    auto* poza = new QLabel(parinte);
    poza->setFixedSize(marime);
    poza->setPixmap(ImagineMod(mod, marime));
    return poza;
}

// The picture of the feed mode chosen, on pages 6 and 8.
QLabel* PozaModAles()
{
    // Mode 1 is only the first picture; Inainte replaces it with the chosen mode before pages 6
    // and 8 are shown.
    QLabel* poza = PozaMod(1, MarimeMod);
    poza->setObjectName(QStringLiteral("ImagineModAlimentare"));
    return poza;
}

QLabel* Text(const QString& text, QWidget* parinte = nullptr)
{
    auto* eticheta = new QLabel(text, parinte);
    eticheta->setWordWrap(true);
    return eticheta;
}

QLabel* Titlu(const QString& text, QWidget* parinte)
{
    QLabel* titlu = Text(text, parinte);
    QFont font = titlu->font();
    font.setBold(true);
    // Headings are 15% larger than the label's default font.
    font.setPointSizeF(font.pointSizeF() * 1.15);
    titlu->setFont(font);
    return titlu;
}

QFont Ingrosat(QFont font)
{
    font.setBold(true);
    return font;
}

// A page: its heading, then its content one under the other.
QWidget* PaginaNoua(const QString& titlu, QVBoxLayout*& continut)
{
    // Made without a parent; it becomes the stack's child when the constructor adds it there.
    auto* pagina = new QWidget;
    // The caller receives continut to add further rows under the heading.
    continut = new QVBoxLayout(pagina);
    continut->setContentsMargins(14, 12, 14, 8);
    continut->setSpacing(10);
    continut->addWidget(Titlu(titlu, pagina));
    return pagina;
}

// A page with a picture on the left of its texts and controls.
QWidget* PaginaCuPoza(const QString& titlu, QLabel* poza, const QList<QWidget*>& continut)
{
    QVBoxLayout* asezare = nullptr;
    QWidget* pagina = PaginaNoua(titlu, asezare);
    auto* rand = new QHBoxLayout;
    rand->setSpacing(14);
    // Widgets created without a parent are handed to the page here, so callers can build them
    // inline in the argument list.
    poza->setParent(pagina);
    rand->addWidget(poza, 0, Qt::AlignTop);
    auto* coloana = new QVBoxLayout;
    coloana->setSpacing(10);
    for (QWidget* element : continut) {
        element->setParent(pagina);
        coloana->addWidget(element);
    }
    // The stretch keeps the texts at the top instead of spreading them over the page's height.
    coloana->addStretch();
    rand->addLayout(coloana, 1);
    asezare->addLayout(rand, 1);
    return pagina;
}

}

// These flags give a title bar with a system menu and a close button, but no minimise or maximise
// buttons.
TPrintWiz::TPrintWiz(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint),
      stiva_(new QStackedWidget(this))
{
    setWindowTitle(QStringLiteral("Formular pentru pregatirea imprimantei"));
    // Everything below is placed by fixed geometry on this 623x475 surface: a 55-pixel header, a
    // 124-pixel picture column, the 499x390 page stack, and a button row from y 447.
    setFixedSize(623, 475);

    auto* antet = new QWidget(this);
    antet->setGeometry(0, 0, 623, 55);
    antet->setAutoFillBackground(true);
    antet->setBackgroundRole(QPalette::Base);
    Poza(QSize(58, 46), DeseneazaImprimanta, antet)->move(12, 5);
    QLabel* titlu = Titlu(QStringLiteral("Formular pentru configurarea imprimantei"), antet);
    titlu->setGeometry(84, 0, 530, 55);
    auto* linieSus = new QFrame(this);
    linieSus->setFrameShape(QFrame::HLine);
    linieSus->setGeometry(0, 54, 623, 2);

    const TDesen margine = [](QPainter& p, const QRectF& r) {
        p.fillRect(r, QColor(232, 238, 246));
        // Both drawings share the 124x390 strip: the sheet fills x 22 to 102, y 30 to 220, and the
        // printer fills x 10 to 114, y 240 to 330.
        DeseneazaCoalaCuSageata(p, r.adjusted(22, 30, -22, -170), true);
        DeseneazaImprimanta(p, r.adjusted(10, 240, -10, -60));
    };
    Poza(QSize(124, 390), margine, this)->move(0, 55);
    stiva_->setGeometry(124, 55, 499, 390);

    auto* linieJos = new QFrame(this);
    linieJos->setFrameShape(QFrame::HLine);
    linieJos->setGeometry(0, 444, 623, 2);
    auto* inapoi = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Inapoi"), this);
    auto* inainte = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Inainte"), this);
    // Right-to-left direction puts the forward arrow after the caption.
    inainte->setLayoutDirection(Qt::RightToLeft);
    // As the default button, Inainte is pressed by Enter.
    inainte->setDefault(true);
    auto* renunt = new QPushButton(QStringLiteral("Renunt"), this);
    inapoi->setGeometry(2, 447, 75, 25);
    inainte->setGeometry(80, 447, 75, 25);
    renunt->setGeometry(546, 447, 75, 25);
    connect(inapoi, &QPushButton::clicked, this, &TPrintWiz::Inapoi);
    connect(inainte, &QPushButton::clicked, this, &TPrintWiz::Inainte);
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);

    // Pages are keyed by the numbers Inainte and Inapoi use; the stack is only told which widget
    // to show, so its own indices play no part.
    pagini_ = {{0, PaginaImprimante()}, {1, PaginaAlimentare()}, {2, PaginaFrontala()}, {3, PaginaInterna()},
        {4, PaginaReprezentare()}, {5, PaginaCoalaAlba()}, {6, PaginaPrimaSageata()}, {7, PaginaParte()},
        {8, PaginaLinii()}, {9, PaginaRezultat()}, {13, PaginaFinal()}};
    for (const auto& [numar, pagina] : pagini_)
        stiva_->addWidget(pagina);

    move(Centrat(QGuiApplication::primaryScreen()->availableGeometry(), frameGeometry()).topLeft());
    // Only the constructor shows page 0; a later call to Arata opens on whatever page was current
    // when the dialog last closed.
    AfiseazaPagina(0);
}

bool TPrintWiz::Arata()
{
    // Page 0 is made its own predecessor, so Inapoi on the first page stays there.
    inapoi_[0] = 0;
    // Closing the window or pressing Renunt returns false and leaves the stored settings as they
    // were.
    if (exec() != QDialog::Accepted)
        return false;
    ScrieRaspunsurile();
    return true;
}

int TPrintWiz::InapoiLa(int pagina) const
{
    // A page never reached through MergiLa has no entry and leads back to page 0.
    const auto gasit = inapoi_.find(pagina);
    return gasit == inapoi_.end() ? 0 : gasit->second;
}

void TPrintWiz::Inainte()
{
    // Pages 5, 6 and 8 advance only if their test print went through; otherwise the user stays on
    // the page and can try again.
    switch (pagina_) {
    case 0:
        MergiLa(1);
        break;
    case 1:
        // Top feed goes straight to the blank-sheet page 5, and front feed shows its advice on
        // page 2. The third choice, or no choice, passes through page 3 and the picture choice on
        // page 4.
        MergiLa(alimentareSus_->isChecked() ? 5 : alimentareFrontala_->isChecked() ? 2 : 3);
        break;
    case 2:
    case 4:
        MergiLa(5);
        break;
    case 3:
        MergiLa(4);
        break;
    case 5:
        // The mode comes from the answers: top feed gives 1 and front feed 2. Otherwise the
        // normal-sheet picture gives 4, and the flipped picture or no choice gives 3, so
        // pozitieNormala_ counts only on the path through page 4.
        modAlimentare_ = alimentareSus_->isChecked() ? 1
            : alimentareFrontala_->isChecked()       ? 2
            : pozitieNormala_->isChecked()           ? 4
                                                     : 3;
        // Page 6 shows the chosen mode before the first arrow is printed, since this is set before
        // MergiLa.
        modPagina6_->setPixmap(ImagineMod(modAlimentare_, MarimeMod));
        if (TiparesteTest(0))
            MergiLa(6);
        break;
    case 6:
        if (TiparesteTest(1))
            MergiLa(7);
        break;
    case 7:
        // The side the hatched arrow landed on decides the instruction on page 8 and is stored as
        // PeParteaOpusa.
        peParteaOpusa_ = parteaOpusa_->isChecked();
        modPagina8_->setPixmap(ImagineMod(modAlimentare_, MarimeMod));
        instructiunePagina8_->setText(peParteaOpusa_ ? InstructiuneHasurata : InstructiuneSagetile);
        MergiLa(8);
        break;
    case 8:
        if (TiparesteTest(2))
            MergiLa(9);
        break;
    case 9:
        // Choices 1 and 2 put the vertical line on the right, and choices 2 and 3 put the
        // horizontal line at the bottom; with no choice both stay false, as for choice 0.
        linieVerticalaDreapta_ = rezultate_[1]->isChecked() || rezultate_[2]->isChecked();
        linieOrizontalaJos_ = rezultate_[2]->isChecked() || rezultate_[3]->isChecked();
        MergiLa(13);
        break;
    default:
        // Only page 13 reaches here, since every other page is handled above; accepting ends exec
        // in Arata.
        accept();
        break;
    }
}

// Going back records no step, so each page keeps the predecessor MergiLa last gave it, and
// repeated presses follow the chain back to page 0.
void TPrintWiz::Inapoi() { AfiseazaPagina(InapoiLa(pagina_)); }

void TPrintWiz::MergiLa(int pagina)
{
    // The page being left is recorded before switching; reaching the same page by another path
    // overwrites its predecessor.
    inapoi_[pagina] = pagina_;
    AfiseazaPagina(pagina);
}

void TPrintWiz::AfiseazaPagina(int pagina)
{
    pagina_ = pagina;
    stiva_->setCurrentWidget(pagini_.at(pagina));
}

int TPrintWiz::ImprimantaSelectata() const
{
    // indexOfTopLevelItem gives -1 when there is no current item, and std::max turns that into
    // printer 0.
    return std::max(0, imprimante_->indexOfTopLevelItem(imprimante_->currentItem()));
}

bool TPrintWiz::TiparesteTest(int test)
{
    const TTest& proba = Teste().at(test);
    bool tiparit = false;
    // tiparit is set only as the last step, so it stays false when the run returns early because
    // no PDF file was chosen, or stops before Tipareste completes.
    Mesaje::Protejat([&] {
        IServiciiImprimanta& servicii = ServiciiImprimanta();
        // The printer chosen on page 0 is made current before each test, so a different choice
        // made after going back takes effect.
        servicii.SeteazaCurenta(ImprimantaSelectata());
        if (servicii.CurentaEstePdf() && !AlegeFisierPdf(servicii, this, proba.titlu + QStringLiteral(".pdf")))
            return;
        servicii.PregatesteImprimanta(true);
        const TMasuriDispozitiv masuri = servicii.MasuriDispozitiv();
        // The device size in pixels (HORZRES by VERTRES) and the drawing's size together give the
        // rectangle the test is drawn into.
        const QRect dreptunghi = DreptunghiTest(QSize(masuri.HORZRES, masuri.VERTRES), proba.marime);
        servicii.Tipareste(proba.titlu, [&](QPainter& painter) { proba.deseneaza(painter, dreptunghi); });
        tiparit = true;
    });
    return tiparit;
}

void TPrintWiz::ScrieRaspunsurile() const
{
    // The first attempt keeps the existing settings; only an EMerovat thrown by TAllStuffReg's
    // constructor or by Completeaza reaches the catch.
    try {
        TAllStuffReg setari;
        Completeaza(setari);
        return;
    } catch (const EMerovat& eroare) {
        // Settings that cannot be read are replaced only when the user says so.
        if (!Mesaje::Confirmare(eroare.Mesaj()
                + QStringLiteral("\n\nInlocuiti setarile imprimantei cu cele stabilite acum? Marginile "
                                 "paginilor vor fi 0 mm.")))
            return;
    }
    // Once the user agrees, every stored setting is erased, so the new object starts from defaults
    // and takes only the wizard's answers.
    TAllStuffReg::StergeAll();
    TAllStuffReg setari;
    Completeaza(setari);
}

void TPrintWiz::Completeaza(TAllStuffReg& setari) const
{
    const IServiciiImprimanta& servicii = ServiciiImprimanta();
    // Configurat is set on every accepted run, whatever the answers were.
    setari.Configurat = true;
    setari.PeParteaOpusa = peParteaOpusa_;
    setari.LinieVerticalaDreapta = linieVerticalaDreapta_;
    setari.LinieOrizontalaJos = linieOrizontalaJos_;
    setari.ModAlimentare = modAlimentare_;
    setari.IndexImprimanta = servicii.IndexCurent();
    // QStringList::value gives an empty name when the current index is outside the list.
    setari.NumeImprimanta = servicii.Imprimante().value(servicii.IndexCurent());
}

QWidget* TPrintWiz::PaginaImprimante()
{
    QVBoxLayout* asezare = nullptr;
    QWidget* pagina = PaginaNoua(QStringLiteral("Selectati imprimanta"), asezare);
    asezare->addWidget(Text(QStringLiteral("Va rugam selectati, din lista de mai jos, imprimanta cu care doriti sa "
                                           "tipariti diplomele"),
        pagina));
    imprimante_ = new QTreeWidget(pagina);
    imprimante_->setHeaderLabels({QStringLiteral("Denumire")});
    imprimante_->setColumnWidth(0, 400);
    imprimante_->setRootIsDecorated(false);
    imprimante_->setIconSize(QSize(20, 16));
    const IServiciiImprimanta& servicii = ServiciiImprimanta();
    const QStringList nume = servicii.Imprimante();
    const QIcon imprimanta(Imagine(QSize(20, 16), DeseneazaImprimanta));
    const QIcon fisier(Imagine(QSize(20, 16), DeseneazaCoala));
    for (qsizetype i = 0; i < nume.size(); ++i) {
        auto* linie = new QTreeWidgetItem(imprimante_, {nume[i]});
        // The last entry of the list gets the sheet icon, and every other entry gets the printer
        // icon.
        linie->setIcon(0, i + 1 == nume.size() ? fisier : imprimanta);
    }
    // The stored index is clamped into the list, so an index past the end selects the last entry
    // and a negative one the first.
    imprimante_->setCurrentItem(imprimante_->topLevelItem(std::clamp(servicii.IndexCurent(), 0, int(nume.size()) - 1)));
    asezare->addWidget(imprimante_, 1);
    return pagina;
}

QWidget* TPrintWiz::PaginaAlimentare()
{
    QVBoxLayout* asezare = nullptr;
    QWidget* pagina = PaginaNoua(QStringLiteral("Selectati modul de alimentare cu hartie:"), asezare);
    // Each choice: its caption, its explanation and the feed mode its picture shows.
    const std::tuple<QString, QString, int> moduri[] = {
        {TextAlimentareSus,
            QStringLiteral(
                "Selectati acest mod de alimentare cu hartie daca imprimanta dumneavoastra ia hartia dintr-o "
                "caseta aflata in partea din spate a imprimantei. Majoritatea imprimantelor Epson cu jet de "
                "cerneala sunt alimentate in acest mod."),
            1},
        {TextAlimentareFrontala,
            QStringLiteral(
                "Selectati acest mod de alimentare daca imprimanta dumneavoastra ia hartia dintr-o tavita aflata "
                "in partea din fata a imprimantei. Majoritata imprimantelor HP cu jet de cerneala utilizeaza "
                "acest mod de alimentare."),
            2},
        {TextAlimentareInterna,
            QStringLiteral(
                "Alegeti aceasta optiune daca imprimanta dumneavoastra ia hartia dintr-o caseta interna sau daca "
                "nici una dintre metodele anterioare nu este corecta. Majoritatea imprimantelor laser "
                "profesionale intra în aceasta categorie."),
            4},
    };
    // The group makes the three choices exclusive; none of them is checked at first.
    auto* grup = new QButtonGroup(pagina);
    auto* grila = new QGridLayout;
    grila->setHorizontalSpacing(12);
    grila->setVerticalSpacing(2);
    int rand = 0;
    for (const auto& [text, explicatie, mod] : moduri) {
        auto* alegere = new QRadioButton(text, pagina);
        alegere->setFont(Ingrosat(alegere->font()));
        grup->addButton(alegere);
        // Each choice takes two grid rows, with rand stepping 0, 2, 4: the picture spans both
        // rows, the caption sits in the first, and the explanation in the second, which is at
        // least 52 pixels high.
        grila->addWidget(PozaMod(mod, QSize(64, 64), pagina), rand, 0, 2, 1, Qt::AlignTop);
        grila->addWidget(alegere, rand, 1);
        grila->addWidget(Text(explicatie, pagina), rand + 1, 1, Qt::AlignTop);
        grila->setRowMinimumHeight(rand + 1, 52);
        rand += 2;
    }
    grila->setColumnStretch(1, 1);
    asezare->addLayout(grila);
    asezare->addStretch();
    // Only the first two buttons added are kept; the third counts as chosen whenever neither of
    // them is checked.
    alimentareSus_ = qobject_cast<QRadioButton*>(grup->buttons().at(0));
    alimentareFrontala_ = qobject_cast<QRadioButton*>(grup->buttons().at(1));
    return pagina;
}

QWidget* TPrintWiz::PaginaFrontala()
{
    return PaginaCuPoza(QStringLiteral("Ati selectat alimentare cu caseta frontala."), PozaMod(2, MarimeMod),
        {Text(QStringLiteral("Imprimantele HP cu jet de cerneala rasucesc hartia in imprimanta, astfel incat hartia "
                             "iese din imprimanta tot prin partea din fata.")),
            Text(QStringLiteral("Daca acesta este modul in care imprimanta dumneavoastra functioneaza in mod normal, "
                                "va rugam sa aruncati o privire in spatele imprimantei. Este posibil ca imprimanta "
                                "dumneavoastra sa aiba o caseta care se deschide si permite hartiei sa iasa in "
                                "spate.")),
            Text(QStringLiteral("Daca aceasta caseta exista, este preferabil sa listati diplomele cu caseta deschisa, "
                                "pentru a nu indoi cartonul."))});
}

QWidget* TPrintWiz::PaginaInterna()
{
    return PaginaCuPoza(QStringLiteral("Ati selectat alimentare cu caseta interna."), PozaMod(3, MarimeMod),
        {Text(QStringLiteral("Tiparirea diplomelor pe imprimante cu caseta interna pentru alimentare cu hartie poate "
                             "fi greoaie.")),
            Text(QStringLiteral("Multe dintre imprimantele de acest gen au posibilitatea aliemntarii cu hartie manual. "
                                "Cautati in manualul imprimantei informatii despre aceasta posibilitate.")),
            Text(QStringLiteral("Daca imprimanta poate fi alimentata cu hartie manual, va recomandam sa utilizati "
                                "aceasta modalitate pentru tiparirea diplomelor."))});
}

QWidget* TPrintWiz::PaginaReprezentare()
{
    QVBoxLayout* asezare = nullptr;
    QWidget* pagina = PaginaNoua(QStringLiteral("Reprezentarea vizuala a modului de alimentare cu hartie"), asezare);
    asezare->addWidget(
        Text(QStringLiteral("In timpul tiparirii diplomelor, programul va va furniza instructiuni pentru "
                            "modul de pozitionare a hartiei in imprimanta."),
            pagina));
    asezare->addWidget(Text(QStringLiteral("Care dintre urmatoarele reprezentari vi se pare mai intuitiva?"), pagina));
    auto* grila = new QGridLayout;
    grila->setHorizontalSpacing(40);
    // The bool says which way up the sheet is drawn; the normal one is kept as pozitieNormala_,
    // which selects mode 4.
    const std::pair<QString, bool> alegeri[]
        = {{QStringLiteral("Hartie in pozitia normala."), true}, {QStringLiteral("Hartie rasturnata."), false}};
    int coloana = 0;
    for (const auto& [text, sus] : alegeri) {
        const TDesen coala = [sus = sus](QPainter& p, const QRectF& r) { DeseneazaCoalaCuSageata(p, r, sus); };
        grila->addWidget(Poza(MarimeCoala, coala, pagina), 0, coloana, Qt::AlignHCenter);
        auto* alegere = new QRadioButton(text, pagina);
        grila->addWidget(alegere, 1, coloana, Qt::AlignHCenter);
        if (sus)
            pozitieNormala_ = alegere;
        ++coloana;
    }
    // Stretches on both sides centre the pair of pictures horizontally.
    auto* centru = new QHBoxLayout;
    centru->addStretch();
    centru->addLayout(grila);
    centru->addStretch();
    asezare->addLayout(centru);
    asezare->addStretch();
    return pagina;
}

QWidget* TPrintWiz::PaginaCoalaAlba()
{
    return PaginaCuPoza(TitluManevrare, Poza(MarimeCoala, DeseneazaCoala),
        {Text(QStringLiteral("Introduceti o coala alba de hartie in imprimanta. Apasati butonul \"Inainte\" cand "
                             "imprimanta este pregatita."))});
}

QWidget* TPrintWiz::PaginaPrimaSageata()
{
    // Kept so that Inainte from page 5 can repaint it with the chosen mode.
    modPagina6_ = PozaModAles();
    return PaginaCuPoza(TitluManevrare, modPagina6_,
        {Text(QStringLiteral("Reintroduceti coala de hartie in imprimanta, cu sageata pe partea vizibila a paginii, "
                             "asa cum se vede in imaginea alaturata.")),
            Text(QStringLiteral("Programul va incerca sa tipareasca o sageata hasurata in interiorul sagetii deja "
                                "tiparite."))});
}

QWidget* TPrintWiz::PaginaParte()
{
    // Created without a parent; PaginaCuPoza hands both to the page, and the group is made
    // afterwards so it can sit on that page.
    auto* aceeasi = new QRadioButton(QStringLiteral("Pe aceeasi parte"));
    // Only parteaOpusa_ is read, so with neither choice checked the answer counts as the same
    // side.
    parteaOpusa_ = new QRadioButton(QStringLiteral("Pe partea opusa"));
    QWidget* pagina = PaginaCuPoza(TitluManevrare, Poza(MarimeCoala, DeseneazaCoala),
        {Text(QStringLiteral("Sageata hasurata a fost tiparita pe aceeasi parte cu prima sageata, sau a fost "
                             "tiparita pe partea opusa?")),
            aceeasi, parteaOpusa_,
            Text(QStringLiteral("Apasati butonul \"Inainte\" dupa ce ati selectat optiunea corecta."))});
    auto* grup = new QButtonGroup(pagina);
    grup->addButton(aceeasi);
    grup->addButton(parteaOpusa_);
    return pagina;
}

QWidget* TPrintWiz::PaginaLinii()
{
    modPagina8_ = PozaModAles();
    // Starts with the plain-arrow text; Inainte from page 7 switches it to the hatched-arrow text
    // when the arrow came out on the opposite side.
    instructiunePagina8_ = Text(InstructiuneSagetile);
    return PaginaCuPoza(TitluManevrare, modPagina8_,
        {instructiunePagina8_, Text(QStringLiteral("Programul va afisa doua liniii în dreptul sagetii."))});
}

QWidget* TPrintWiz::PaginaRezultat()
{
    QVBoxLayout* asezare = nullptr;
    QWidget* pagina = PaginaNoua(TitluManevrare, asezare);
    asezare->addWidget(Text(QStringLiteral("Cum arata imaginea obtinuta?"), pagina));
    // Each entry gives the caption, whether the horizontal line is at the bottom, and whether the
    // vertical line is on the right; the same two flags draw its picture.
    const std::tuple<QString, bool, bool> alegeri[] = {
        {QStringLiteral("Linie orizontala sus si linie verticala la stanga"), false, false},
        {QStringLiteral("Linie orizontala sus si linie verticala la dreapta"), false, true},
        {QStringLiteral("Linie orizontala jos si linie verticala la dreapta"), true, true},
        {QStringLiteral("Linie orizontala jos si linie verticala la stanga"), true, false},
    };
    auto* grup = new QButtonGroup(pagina);
    auto* grila = new QGridLayout;
    grila->setHorizontalSpacing(12);
    grila->setVerticalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        const auto& [text, jos, dreapta] = alegeri[i];
        const TDesen rezultat = [jos = jos, dreapta = dreapta](
                                    QPainter& p, const QRectF& r) { DeseneazaRezultatLinii(p, r, jos, dreapta); };
        grila->addWidget(Poza(QSize(48, 70), rezultat, pagina), i, 0);
        // Kept by index because Inainte on page 9 reads the answer from positions 1, 2 and 3.
        rezultate_[i] = new QRadioButton(text, pagina);
        grup->addButton(rezultate_[i]);
        grila->addWidget(rezultate_[i], i, 1);
    }
    grila->setColumnStretch(1, 1);
    asezare->addLayout(grila);
    asezare->addStretch();
    return pagina;
}

QWidget* TPrintWiz::PaginaFinal()
{
    // Page 13, the last; pressing Inainte here accepts the dialog, and Arata then writes the
    // answers.
    return PaginaCuPoza(QStringLiteral("Am finalizat"), Poza(MarimeCoala, DeseneazaCoala),
        {Text(QStringLiteral("Toate informatiile necesare au fost obtinute. Ramane la aprecierea dumneavoastra daca "
                             "precizia imprimantei este suficienta pentru a tipari diplome.")),
            Text(QStringLiteral("Pentru a inchide acest formular apasati butonul \"Inainte\""))});
}
