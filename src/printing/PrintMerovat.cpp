/*
 * Provides the certificate preview dialog. It takes ownership of a freshly built layout, finds its
 * two pages by name and shows each in its own scrolled tab. A row of buttons prints the layout or
 * zooms the page of the current tab, each action run through Mesaje::Protejat. The insert-paper
 * dialog is made lazily and kept as a child of the window.
 */
#include "printing/PrintMerovat.h"

#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "printing/FormularDePrintat.h"
#include "printing/InsertPaperForm.h"
#include "printing/MachetaCertificat.h"
#include "printing/TiparireFormular.h"
#include "printing/VederePagina.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QScrollArea* Derulare(TVederePagina* pagina, QWidget* parinte)
{
    auto* derulare = new QScrollArea(parinte);
    derulare->setFrameShape(QFrame::NoFrame);
    derulare->setWidget(pagina);
    return derulare;
}

// The layout, owned by the window from the start.
QObject* Adoptata(std::unique_ptr<QObject> macheta, QObject* fereastra)
{
    // Parenting before release hands the layout to Qt's object tree, so it is deleted together
    // with the window.
    macheta->setParent(fereastra);
    return macheta.release();
}

TFormularDePrintat* Pagina(const QObject* macheta, const char* nume)
{
    // Only direct children are searched, which is where MachetaCertificat places its pages.
    auto* pagina = macheta->findChild<TFormularDePrintat*>(QLatin1String(nume), Qt::FindDirectChildrenOnly);
    if (!pagina)
        throw EMerovat(QStringLiteral("Macheta certificatului nu are pagina %1.").arg(QLatin1String(nume)));
    return pagina;
}

}

// Members are initialised in their declaration order, which this list follows. The pages are
// looked up in Macheta and the views wrap those pages, so reordering the header's fields would use
// them before they are set.
TPrintMerovat::TPrintMerovat(QWidget* parent)
    : TTemplate(parent), Macheta(Adoptata(MachetaCertificat(), this)), Pagini(new QTabWidget(this)),
      FormularDePrintat1(Pagina(Macheta, "FormularDePrintat1")), FormularDePrintat2(Pagina(Macheta, "FormularDePrintat2")),
      VedereFata(new TVederePagina(*FormularDePrintat1)), VedereVerso(new TVederePagina(*FormularDePrintat2))
{
    setObjectName(QStringLiteral("PrintMerovat"));
    setWindowTitle(QStringLiteral("Vizualizare inaintea imprimarii"));
    resize(1034, 826);
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);

    auto* sus = new QWidget(this);
    sus->setFixedHeight(28);
    // Each button's caption and action; buttons are laid out left to right, 99 pixels apart, at x
    // 3, 102 and 201.
    const std::pair<QString, std::function<void()>> butoane[] = {
        {QStringLiteral("Tipareste"), [this] { TiparesteFormular(*this); }},
        {QStringLiteral("Mareste"), [this] { Mareste(); }},
        {QStringLiteral("Micsoreaza"), [this] { Micsoreaza(); }},
    };
    int stanga = 3;
    for (const auto& [text, actiune] : butoane) {
        auto* buton = new QPushButton(text, sus);
        buton->setGeometry(stanga, 1, 96, 26);
        // The action is copied into the lambda because butoane lives only until the constructor
        // returns.
        connect(buton, &QPushButton::clicked, this, [actiune = actiune] { Mesaje::Protejat(actiune); });
        stanga += 99;
    }
    asezare->addWidget(sus);

    // setWidget hands each view to its scroll area, which then deletes it.
    Pagini->addTab(Derulare(VedereFata, Pagini), QStringLiteral("Fata"));
    Pagini->addTab(Derulare(VedereVerso, Pagini), QStringLiteral("Verso"));
    asezare->addWidget(Pagini, 1);

    auto* jos = new QHBoxLayout;
    jos->setContentsMargins(3, 1, 3, 1);
    jos->addStretch();
    auto* iesire = new QPushButton(QStringLiteral("Iesire"), this);
    jos->addWidget(iesire);
    asezare->addLayout(jos);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);

    CentreazaPeEcranulPrincipal();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TFormularDePrintat* TPrintMerovat::PaginaActiva() const
{
    // Tab 0 is the front and tab 1 the back; with no current tab (-1) the zoom buttons do nothing.
    switch (Pagini->currentIndex()) {
    case 0:
        return FormularDePrintat1;
    case 1:
        return FormularDePrintat2;
    default:
        return nullptr;
    }
}

void TPrintMerovat::Mareste()
{
    if (TFormularDePrintat* pagina = PaginaActiva())
        pagina->SetZoom(pagina->Zoom() * 1.1);
}

void TPrintMerovat::Micsoreaza()
{
    // The factor is about 1/1.1, so a shrink undoes one enlargement: a zoom of 100 goes to 110 and
    // comes back to about 100.
    if (TFormularDePrintat* pagina = PaginaActiva())
        pagina->SetZoom(pagina->Zoom() * 0.9090909090909091);
}

TInsertPaperForm* TPrintMerovat::InsertPaper()
{
    // Parented to the window, so it is deleted with it and reused by every later print.
    if (!insertPaper_)
        insertPaper_ = new TInsertPaperForm(this);
    return insertPaper_;
}
