/*
 * Implements the three-tab dialog that edits one text area's customisation. The constructor builds
 * the tabs, and each Pagina method creates and stores its own controls. Arata copies a record into
 * the controls, and Preia copies the controls back. Both use the same mappings: a combo index is
 * the stored Italic/Bold value, and each radio group is matched to stored numbers through
 * ValoriAliniere and ValoriDeplasare. The window's fonts are kept alongside the "fonturi" list so
 * that Preia can turn the selected row back into a font object.
 */
#include "printing/EditorTextFormular.h"

#include "printing/FontFormular.h"
#include "printing/ParticularizareTextArea.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString MostraText = QStringLiteral("Text informativ pentru aspectul fontului");

// The value each radio button of the alignment and of the shifts stands for.
constexpr std::array<int, 4> ValoriAliniere{0, 1, 2, 3};
// In button order, the shift buttons stand for: Implicit 0, left or up -1, right or down 1.
constexpr std::array<int, 3> ValoriDeplasare{0, -1, 1};

// A line of the typeface list: the family's name, then the sample text drawn in it.
class MostraFont : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the style's normal item background with the text removed. The family name then goes in
    // the left two fifths of the row, and the sample sentence in the rest, set in that family.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem fundal = option;
        initStyleOption(&fundal, index);
        const QString familie = fundal.text;
        fundal.text.clear();
        const QWidget* control = option.widget;
        QStyle* stil = control ? control->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &fundal, p, control);

        const bool ales = option.state & QStyle::State_Selected;
        const QRect r = option.rect.adjusted(4, 0, -4, 0);
        // For a 300-pixel row, r is 292 wide: the name column gets 116 pixels, with the name
        // elided 8 pixels short of that.
        const int latimeNume = r.width() * 2 / 5;
        p->save();
        p->setPen(option.palette.color(ales ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(option.font);
        p->drawText(r.adjusted(0, 0, latimeNume - r.width(), 0), Qt::AlignVCenter | Qt::AlignLeft,
                    option.fontMetrics.elidedText(familie, Qt::ElideRight, latimeNume - 8));
        const QFont mostra = Mostra(option.font, familie);
        p->setFont(mostra);
        const QRect zonaMostra = r.adjusted(latimeNume, 0, 0, 0);
        p->drawText(zonaMostra, Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetrics(mostra).elidedText(MostraText, Qt::ElideRight, zonaMostra.width()));
        p->restore();
    }

    // Makes the row tall enough for the enlarged sample, plus 6 pixels, when that is taller than
    // the style's own height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize marime = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics mostra(Mostra(option.font, index.data().toString()));
        marime.setHeight(std::max(marime.height(), mostra.height() + 6));
        return marime;
    }

private:
    // The sample is 1.25 times the list's font: an 8-point list font gives a 10-point sample.
    static QFont Mostra(const QFont& baza, const QString& familie)
    {
        QFont font = baza;
        font.setFamilies({familie});
        font.setPointSizeF(baza.pointSizeF() * 1.25);
        return font;
    }
};

QLabel* Titlu(const QString& text)
{
    auto* eticheta = new QLabel(text);
    QFont font = eticheta->font();
    font.setBold(true);
    eticheta->setFont(font);
    return eticheta;
}

QComboBox* ListaFixa(const QStringList& texte)
{
    auto* lista = new QComboBox;
    lista->addItems(texte);
    return lista;
}

// The buttons are put in one layout that is set on the group, so they all end up children of the
// group box. Qt's auto-exclusive radio buttons then allow only one checked per group.
template <size_t N>
std::array<QRadioButton*, N> GrupRadio(QGroupBox* grup, const std::array<const char*, N>& texte, QBoxLayout* asezare)
{
    std::array<QRadioButton*, N> butoane{};
    for (size_t i = 0; i < N; ++i) {
        butoane[i] = new QRadioButton(QString::fromLatin1(texte[i]));
        asezare->addWidget(butoane[i]);
    }
    asezare->addStretch();
    grup->setLayout(asezare);
    return butoane;
}

// Checks the button standing for `valoare`; a value none stands for (a damaged
// file) shows the first one, "Implicit".
template <size_t N>
void Bifeaza(const std::array<QRadioButton*, N>& butoane, const std::array<int, N>& valori, int valoare)
{
    const auto gasita = std::find(valori.begin(), valori.end(), valoare);
    // Examples: with ValoriDeplasare, -1 checks button 1; 5 is not found and checks button 0.
    butoane[gasita == valori.end() ? 0 : gasita - valori.begin()]->setChecked(true);
}

// When no button is checked, 0 is returned, the value of "Implicit".
template <size_t N> int Bifata(const std::array<QRadioButton*, N>& butoane, const std::array<int, N>& valori)
{
    for (size_t i = 0; i < N; ++i) {
        if (butoane[i]->isChecked())
            return valori[i];
    }
    return 0;
}

// The list index for a stored choice; out of range shows "Implicit".
int IndexSauImplicit(const QComboBox* lista, int valoare)
{
    // With three entries, a stored 3 or -1 shows entry 0.
    return valoare >= 0 && valoare < lista->count() ? valoare : 0;
}

}

TEditorTextFormular::TEditorTextFormular(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Informatii camp"));
    setFixedSize(597, 375);

    pagini = new QTabWidget;
    pagini->addTab(PaginaInformatii(), QStringLiteral("Informatii despre acest camp"));
    pagini->addTab(PaginaRedefinire(), QStringLiteral("Redefinire text"));
    pagini->addTab(PaginaAsezare(), QStringLiteral("Asezare in pagina"));

    ok = new QPushButton(QStringLiteral("Ok"));
    ok->setDefault(true);
    renunt = new QPushButton(QStringLiteral("Renunt"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(ok);
    butoane->addWidget(renunt);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(pagini);
    asezare->addLayout(butoane);
}

QWidget* TEditorTextFormular::PaginaInformatii()
{
    sursa = new QPlainTextEdit;
    sursa->setReadOnly(true);
    sursa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The height allows four lines of the description, plus room for the frame.
    sursa->setFixedHeight(sursa->fontMetrics().lineSpacing() * 4 + 10);

    fonturi = new QComboBox;
    italic = ListaFixa({QStringLiteral("Implicit"), QStringLiteral("Italic"), QStringLiteral("non-Italic")});
    bold = ListaFixa({QStringLiteral("Implicit"), QStringLiteral("Bold"), QStringLiteral("non-Bold")});
    fontImplicit = new QRadioButton(QStringLiteral("Folosesc fontul implicit"));
    fontSpecificat = new QRadioButton(QStringLiteral("Folosesc fontul specificat mai jos"));
    fontSistem = new QComboBox;
    fontSistem->setItemDelegate(new MostraFont(fontSistem));
    // Lists the families installed on this system, so a stored name may have no entry here.
    fontSistem->addItems(QFontDatabase::families());
    fontSistem->setMaxVisibleItems(12);

    auto* eticheteItalicBold = new QHBoxLayout;
    for (auto [text, lista] : {std::pair{"Italic", italic}, std::pair{"Bold", bold}}) {
        auto* eticheta = new QLabel(QString::fromLatin1(text));
        eticheta->setBuddy(lista);
        eticheteItalicBold->addWidget(eticheta);
        eticheteItalicBold->addWidget(lista);
        eticheteItalicBold->addSpacing(16);
    }
    eticheteItalicBold->addStretch();
    auto* alegereFont = new QHBoxLayout;
    alegereFont->addWidget(fontImplicit);
    alegereFont->addWidget(fontSpecificat);
    alegereFont->addStretch();

    auto* pagina = new QWidget;
    auto* asezare = new QVBoxLayout(pagina);
    asezare->addWidget(Titlu(QStringLiteral("De unde preia acest camp datele:")));
    asezare->addWidget(sursa);
    asezare->addWidget(Titlu(QStringLiteral("Fontul utilizat pentru acest formular")));
    asezare->addWidget(fonturi);
    asezare->addLayout(eticheteItalicBold);
    asezare->addLayout(alegereFont);
    asezare->addWidget(fontSistem);
    asezare->addStretch();
    return pagina;
}

QWidget* TEditorTextFormular::PaginaRedefinire()
{
    auto* explicatie = new QLabel(QStringLiteral(
        "Daca nu sunteti multumiti cu textul care apare in acest camp puteti stabili aici, MANUAL, un alt text:"));
    explicatie->setWordWrap(true);
    textRedefinit = new QLineEdit;
    auto* eticheta = new QLabel(QStringLiteral("Text \"redefinit\":"));
    eticheta->setBuddy(textRedefinit);
    auto* rand = new QHBoxLayout;
    rand->addWidget(eticheta);
    rand->addWidget(textRedefinit);

    auto* pagina = new QWidget;
    auto* asezare = new QVBoxLayout(pagina);
    asezare->addWidget(Titlu(QStringLiteral("Redefinire text")));
    asezare->addWidget(explicatie);
    asezare->addLayout(rand);
    asezare->addStretch();
    return pagina;
}

QWidget* TEditorTextFormular::PaginaAsezare()
{
    auto* grupAliniere = new QGroupBox(QStringLiteral("Aliniere orizontala:"));
    aliniere = GrupRadio<4>(grupAliniere, {"Implicit", "Aliniere la stanga", "Centru", "Dreapta"}, new QHBoxLayout);
    auto* grupOrizontal = new QGroupBox(QStringLiteral("Pozitionarea orizontala"));
    deplasareOrizontala = GrupRadio<3>(grupOrizontal, {"Implicit", "Mai la stanga cu 0,5 mm", "Mai la dreapta cu 0,5 mm"},
                                       new QVBoxLayout);
    auto* grupVertical = new QGroupBox(QStringLiteral("Pozitionarea verticala"));
    deplasareVerticala = GrupRadio<3>(grupVertical, {"Implicit", "Mai sus cu 0,5 mm", "Mai jos cu 0,5 mm"}, new QVBoxLayout);

    auto* deplasari = new QHBoxLayout;
    deplasari->addWidget(grupOrizontal);
    deplasari->addWidget(grupVertical);
    auto* pagina = new QWidget;
    auto* asezare = new QVBoxLayout(pagina);
    asezare->addWidget(Titlu(QStringLiteral("Indicatii privind alinierea orizontala / verticala")));
    asezare->addWidget(grupAliniere);
    asezare->addWidget(Titlu(QStringLiteral("Indicatii privind pozitionarea verticala si orizontala")));
    asezare->addLayout(deplasari);
    asezare->addStretch();
    return pagina;
}

void TEditorTextFormular::Arata(const TParticularizareTextArea& particularizare, const QStringList& sursaText,
                                const QList<TFontFormular*>& fonturiFereastra, TFontFormular* fontAles)
{
    // The combo index is the stored value itself: 0 Implicit, 1 Italic/Bold, 2
    // non-Italic/non-Bold.
    italic->setCurrentIndex(IndexSauImplicit(italic, particularizare.Italic));
    bold->setCurrentIndex(IndexSauImplicit(bold, particularizare.Bold));
    (particularizare.NumeFontSistem.isEmpty() ? fontImplicit : fontSpecificat)->setChecked(true);
    // The system font list is left with no selection when the record names none. It is also left
    // empty when the named family is not installed, since findText then gives -1.
    fontSistem->setCurrentIndex(particularizare.NumeFontSistem.isEmpty() ? -1
                                                                        : fontSistem->findText(particularizare.NumeFontSistem));
    sursa->setPlainText(sursaText.join(QLatin1Char('\n')));
    textRedefinit->setText(particularizare.TextRedefinit);
    Bifeaza(aliniere, ValoriAliniere, particularizare.Aliniere);
    Bifeaza(deplasareOrizontala, ValoriDeplasare, particularizare.DeplasareOrizontala);
    Bifeaza(deplasareVerticala, ValoriDeplasare, particularizare.DeplasareVerticala);

    // Both the combo and the parallel pointer list are rebuilt, so their indexes keep matching
    // when Arata is called more than once.
    fonturi->clear();
    fonturiFereastra_.clear();
    for (TFontFormular* font : fonturiFereastra) {
        fonturi->addItem(font->Descriere());
        fonturiFereastra_.append(font);
    }
    // A font not in the window's list gives index -1, so nothing is selected.
    fonturi->setCurrentIndex(fonturiFereastra.indexOf(fontAles));
}

void TEditorTextFormular::Preia(TParticularizareTextArea& particularizare) const
{
    // Each group is read back through the same value table Arata used to check it.
    particularizare.Aliniere = Bifata(aliniere, ValoriAliniere);
    particularizare.DeplasareOrizontala = Bifata(deplasareOrizontala, ValoriDeplasare);
    particularizare.DeplasareVerticala = Bifata(deplasareVerticala, ValoriDeplasare);
    // Without a selected font (a window without fonts) the area keeps its own.
    const int indexFont = fonturi->currentIndex();
    // The stored pointers are QPointer, so a font destroyed while the dialog was open reads as
    // null here rather than dangling.
    particularizare.Font = indexFont >= 0 ? fonturiFereastra_[indexFont] : nullptr;
    // The font's object name is stored next to the pointer.
    particularizare.NumeFont = particularizare.Font ? particularizare.Font->objectName() : QString();
    particularizare.TextRedefinit = textRedefinit->text();
    particularizare.Italic = italic->currentIndex();
    particularizare.Bold = bold->currentIndex();
    // An empty name means the default font. It is stored when "Folosesc fontul implicit" is
    // chosen, and also when no system family is selected.
    particularizare.NumeFontSistem =
        fontImplicit->isChecked() || fontSistem->currentIndex() < 0 ? QString() : fontSistem->currentText();
}
