/*
 * Builds the global-settings dialog: a fixed-size window with two tab pages, Ok and Renunt
 * buttons, and a warning label that blinks on a timer. The constructor builds both pages first,
 * because Incarca needs their combo boxes to fill them from a TInfoGlobal2005 object. The four
 * grade-mode lists are handled through ListeModuri, which pairs each combo box with its getter,
 * its setter and its default. Incarca and Confirma share that one table, so adding a mode list
 * means adding one row there. Confirma runs on Ok, copies the controls into a fresh settings
 * object and saves it. The mode lists draw samples through TDesenMod, whose row number indexes
 * MostreModuri, so the item order of each list must follow that array.
 */
#include "valuerules/EditorConfigGlobal.h"

#include "app/AsezareFerestre.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "valuerules/InfoGlobal2005.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

// Colour of the page titles, applied by Titlu through the label's WindowText role.
const QColor Maro{128, 0, 0};

// A mode and what the grade 9,63 looks like in it: each line with its distance from the item's top.
struct TMostraMod {
    // The key shown as the item text and stored in the settings; the four keys appear in the same
    // order as the key list in FormatareNota's Mod, which turns the list position into its mode.
    QString cheie;
    // Pixel offsets 8 for a single line and 1 and 13 for two lines keep the text inside the
    // 32-pixel item height set by sizeHint.
    std::vector<std::pair<int, QString>> linii;
};

const std::array<TMostraMod, 4>& MostreModuri()
{
    // Built once on first use; its order is both the order of the items in every mode list and the
    // row number the delegate looks up.
    static const std::array<TMostraMod, 4> mostre{{
        {QStringLiteral("NOTA"), {{8, QStringLiteral("9,63")}}},
        {QStringLiteral("NOTA(PROCENT)"), {{8, QStringLiteral("9,63 (noua 63%)")}}},
        {QStringLiteral("NOTA/PROCENT"), {{1, QStringLiteral("9,63")}, {13, QStringLiteral("(noua 63%)")}}},
        {QStringLiteral("NOTA/LITERE"), {{1, QStringLiteral("9,63")}, {13, QStringLiteral("(noua,sasezecisitrei)")}}},
    }};
    return mostre;
}

// Draws each mode of a list as its sample, 32 pixels high, in Arial 10 point.
class TDesenMod : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pictor, const QStyleOptionViewItem& optiuni, const QModelIndex& index) const override
    {
        const bool ales = optiuni.state & QStyle::State_Selected;
        // Saved and restored so the pen and font set for this item do not carry over to the next
        // item the view paints.
        pictor->save();
        pictor->fillRect(optiuni.rect, optiuni.palette.color(ales ? QPalette::Highlight : QPalette::Base));
        pictor->setPen(optiuni.palette.color(ales ? QPalette::HighlightedText : QPalette::Text));
        pictor->setFont(QFont(QStringLiteral("Arial"), 10));
        // The row indexes the sample array directly; at() throws std::out_of_range for a row of 4
        // or more, which cannot happen while the lists hold exactly the four keys.
        for (const auto& [sus, text] : MostreModuri().at(index.row()).linii) {
            // Each line's box starts sus pixels below the item top and loses the same height, so
            // it never reaches past the item: an item at top 64 and height 32 gives the second
            // line top 77 and height 19.
            const QRect linie(optiuni.rect.left(), optiuni.rect.top() + sus, optiuni.rect.width(), optiuni.rect.height() - sus);
            pictor->drawText(linie, Qt::AlignHCenter | Qt::AlignTop, text);
        }
        pictor->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& optiuni, const QModelIndex& index) const override
    {
        // Keeps the default width but fixes the height, so two sample lines always fit.
        return {QStyledItemDelegate::sizeHint(optiuni, index).width(), 32};
    }
};

// A plain label placed at x, y and sized to its text.
QLabel* Eticheta(const QString& text, QWidget* parinte, int x, int y)
{
    auto* eticheta = new QLabel(text, parinte);
    eticheta->move(x, y);
    eticheta->adjustSize();
    return eticheta;
}

QLabel* EtichetaIngrosata(const QString& text, QWidget* parinte, int x, int y)
{
    QLabel* eticheta = Eticheta(text, parinte, x, y);
    QFont font = eticheta->font();
    font.setBold(true);
    eticheta->setFont(font);
    // Sized again because the bold font makes the text wider than the first adjustSize measured.
    eticheta->adjustSize();
    return eticheta;
}

QLabel* Titlu(const QString& text, QWidget* parinte)
{
    QLabel* titlu = EtichetaIngrosata(text, parinte, 8, 8);
    QPalette culori = titlu->palette();
    culori.setColor(QPalette::WindowText, Maro);
    titlu->setPalette(culori);
    return titlu;
}

// A word-wrapped label confined to the given rectangle, text starting top left.
QLabel* Paragraf(const QString& text, QWidget* parinte, const QRect& unde)
{
    auto* paragraf = new QLabel(text, parinte);
    paragraf->setWordWrap(true);
    paragraf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paragraf->setGeometry(unde);
    return paragraf;
}

// The caption goes at x, y and the combo box 18 pixels lower, 161 wide; the buddy link lets the
// caption's shortcut focus the box, and editable lists accept typed text besides the items.
QComboBox* Lista(const QString& eticheta, const QStringList& elemente, bool editabila, QWidget* parinte, int x, int y)
{
    QLabel* titlu = Eticheta(eticheta, parinte, x, y);
    auto* lista = new QComboBox(parinte);
    lista->setEditable(editabila);
    lista->addItems(elemente);
    lista->setGeometry(x, y + 18, 161, lista->sizeHint().height());
    titlu->setBuddy(lista);
    return lista;
}

// Not editable, so the current row is always one of the sample rows the delegate can draw.
QComboBox* ListaMod(const QString& eticheta, QWidget* parinte, int x, int y)
{
    QStringList chei;
    for (const TMostraMod& mod : MostreModuri())
        chei << mod.cheie;
    QComboBox* lista = Lista(eticheta, chei, false, parinte, x, y);
    lista->setItemDelegate(new TDesenMod(lista));
    return lista;
}

}

// The order of steps matters: the pages create the combo boxes Incarca fills, and Nota must exist
// before the first Clipeste call reads its palette.
TEditorConfigGlobal::TEditorConfigGlobal(QWidget* parent) : QDialog(parent), Pagini(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("Editor informatii globale"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(588, 347);

    Pagini->setGeometry(8, 8, 497, 289);
    Pagini->addTab(PaginaSufixe(), QStringLiteral("Sufix domnul / doamna"));
    Pagini->addTab(PaginaNote(), QStringLiteral("Mod tiparire note"));
    // The forms-of-address page stays in the tab widget but is hidden, so the grade page is made
    // current.
    Pagini->setTabVisible(0, false);
    Pagini->setCurrentIndex(1);

    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setGeometry(513, 8, 67, 25);
    Ok->setDefault(true);
    Renunt = new QPushButton(QStringLiteral("Renunt"), this);
    Renunt->setGeometry(513, 40, 67, 25);
    // Ok goes through Mesaje::Protejat, which receives the failure Confirma throws; Renunt rejects
    // without writing anything.
    connect(Ok, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { Confirma(); }); });
    connect(Renunt, &QPushButton::clicked, this, &QDialog::reject);

    Nota = EtichetaIngrosata(QStringLiteral("Nota:"), this, 8, 306);
    Paragraf(QStringLiteral("Modificarile efectuate in acest editor afecteaza TOATE formularele de diplome pentru anul curent"),
             this, QRect(48, 306, 532, 36));
    Clipire = new QTimer(this);
    Clipire->setInterval(500);
    connect(Clipire, &QTimer::timeout, this, &TEditorConfigGlobal::Clipeste);
    // Called once before the timer starts, so the first colour change happens now instead of after
    // the first 500 ms.
    Clipeste();
    Clipire->start();

    Incarca();
    CenterOnMonitor(this);
}

// The page is created without a parent; addTab makes the tab widget take ownership of it.
QWidget* TEditorConfigGlobal::PaginaSufixe()
{
    auto* pagina = new QWidget;
    Titlu(QStringLiteral("Sufix dl / domnul e.t.c."), pagina);
    Paragraf(QStringLiteral("Programul stabileste automat genul persoanelor care primesc diplome de studii pe baza primei "
                            "cifre din codul numeric personal. Va rugam specificati care este apelativul cel mai potrivit "
                            "pentru fete si baieti:"),
             pagina, QRect(8, 30, 470, 64));
    // Both suffix lists are editable, so any typed form of address is kept, not only the listed
    // ones.
    SufixFete = Lista(QStringLiteral("Sufix fete:"),
                      {QStringLiteral("domnisoara"), QStringLiteral("doamna"), QStringLiteral("dra")}, true, pagina, 16, 100);
    SufixBaieti = Lista(QStringLiteral("Sufix baieti:"), {QStringLiteral("domnul"), QStringLiteral("dl")}, true, pagina, 256, 100);
    return pagina;
}

QWidget* TEditorConfigGlobal::PaginaNote()
{
    auto* pagina = new QWidget;
    Titlu(QStringLiteral("Mod scriere note in litere"), pagina);
    Paragraf(QStringLiteral("Aici puteti specifica modul in care vor fi inscrise pe diplome notele si mediile pentru "
                            "probele de examen cu nota."),
             pagina, QRect(8, 30, 470, 36));
    NotaDiploma = ListaMod(QStringLiteral("Nota diploma:"), pagina, 16, 74);
    MedieDiploma = ListaMod(QStringLiteral("Medie diploma:"), pagina, 16, 130);
    NotaCotor = ListaMod(QStringLiteral("Nota cotor:"), pagina, 256, 74);
    MedieCotor = ListaMod(QStringLiteral("Medie cotor:"), pagina, 256, 130);
    // The two radio buttons share one parent, so Qt makes them exclusive with each other.
    LitereMari = new QRadioButton(QStringLiteral("Scriu notele cu LITERE MARI"), pagina);
    LitereMari->move(16, 194);
    LitereMici = new QRadioButton(QStringLiteral("Scriu notele cu litere mici"), pagina);
    LitereMici->move(16, 218);
    return pagina;
}

// Rebuilt on every call from member pointers; certificate lists default to "NOTA/LITERE",
// counterfoil lists to "NOTA(PROCENT)".
std::array<TEditorConfigGlobal::TListaMod, 4> TEditorConfigGlobal::ListeModuri() const
{
    return {{
        {NotaDiploma, &TInfoGlobal2005::NotaDiploma, &TInfoGlobal2005::SetNotaDiploma, QStringLiteral("NOTA/LITERE")},
        {MedieDiploma, &TInfoGlobal2005::MedieDiploma, &TInfoGlobal2005::SetMedieDiploma, QStringLiteral("NOTA/LITERE")},
        {NotaCotor, &TInfoGlobal2005::NotaCotor, &TInfoGlobal2005::SetNotaCotor, QStringLiteral("NOTA(PROCENT)")},
        {MedieCotor, &TInfoGlobal2005::MedieCotor, &TInfoGlobal2005::SetMedieCotor, QStringLiteral("NOTA(PROCENT)")},
    }};
}

void TEditorConfigGlobal::Incarca()
{
    // The settings are written back when this object goes, with the default modes put in.
    TInfoGlobal2005 info;
    // An empty stored suffix shows "dra" or "domnul" without writing it into the settings.
    SufixFete->setCurrentText(info.SufixFete().isEmpty() ? QStringLiteral("dra") : info.SufixFete());
    SufixBaieti->setCurrentText(info.SufixBaieti().isEmpty() ? QStringLiteral("domnul") : info.SufixBaieti());
    for (const TListaMod& mod : ListeModuri()) {
        // An empty mode is filled in the settings object itself, so the list and the value read
        // back on the next line agree.
        if ((info.*mod.citeste)().isEmpty())
            (info.*mod.scrie)(mod.implicit);
        // The search is case-insensitive; a stored key that is none of the four yields -1 and
        // leaves the list with no selection.
        mod.lista->setCurrentIndex(mod.lista->findText((info.*mod.citeste)(), Qt::MatchFixedString));
    }
    (info.ScriuCuLitereMari() != QLatin1String("0") ? LitereMari : LitereMici)->setChecked(true);
}

void TEditorConfigGlobal::Confirma()
{
    // A fresh object loads the current settings, and every value is then overwritten from the
    // controls.
    TInfoGlobal2005 info;
    info.SetSufixFete(SufixFete->currentText());
    info.SetSufixBaieti(SufixBaieti->currentText());
    for (const TListaMod& mod : ListeModuri())
        (info.*mod.scrie)(mod.lista->currentText());
    info.SetScriuCuLitereMari(LitereMari->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Saved explicitly to learn whether writing failed; throwing before accept() leaves the dialog
    // open with the user's choices.
    if (!info.Salveaza())
        throw EMerovat(QStringLiteral("Setarile globale nu au putut fi salvate!"));
    accept();
}

void TEditorConfigGlobal::Clipeste()
{
    QPalette culori = Nota->palette();
    // The label alternates between red and the dialog's background colour, so every other tick it
    // seems to vanish.
    const bool rosie = culori.color(QPalette::WindowText) == QColor(Qt::red);
    culori.setColor(QPalette::WindowText, rosie ? palette().color(QPalette::Window) : QColor(Qt::red));
    Nota->setPalette(culori);
}
