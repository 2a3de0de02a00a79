/*
 * Builds the guide window. IncarcaCuprinsul reads index.html and lists it and the pages it links
 * to in pagini_. It adds one contents row and one folded text per page, in the same order, so
 * index i means the same page in all three. Deschide sets the browser's source, and each history
 * change selects the page's row and marks the search words. Typing in the search filters the rows
 * through the folded texts and marks the words again on the page shown.
 */
#include "app/GhidUtilizare.h"

#include "app/AsezareFerestre.h"
#include "common/DosarProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const QString primaPagina = QStringLiteral("index.html");

// Lower case without diacritics, one character for one, so that a position in
// the folded text is the same position in the page.
QString Pliaza(const QString& text)
{
    // Same length as the input, filled with null characters that the loop overwrites one for one.
    QString pliat(text.size(), QChar());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString descompus = text.at(i).decomposition();
        // Keeps the first character of the Unicode decomposition: "Ş" decomposes to "S" plus a
        // combining cedilla, giving "s"; "Ă" gives "a". A character without a decomposition is
        // only lowered.
        pliat[i] = (descompus.isEmpty() ? text.at(i) : descompus.at(0)).toLower();
    }
    return pliat;
}

QStringList Cuvinte(const QString& cautat)
{
    // Splits on spaces, dropping empty parts: "  Clasa  A " gives "clasa" and "a"; an empty search
    // gives no words.
    return Pliaza(cautat).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString CitesteFisier(const QString& cale)
{
    QFile fisier(cale);
    // An unreadable page yields empty HTML, so it is still listed, under its file name, with no
    // text to match.
    if (!fisier.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(fisier.readAll());
}

// The page's text as the window shows it, from its HTML.
QString TextPagina(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    // toRawText keeps one character per document position, so the offsets found in it serve as
    // cursor positions.
    return document.toRawText();
}

QString TitluPagina(const QString& html, const QString& implicit)
{
    // Takes the first title element without attributes, trimmed; otherwise the given default, the
    // file name.
    static const QRegularExpression titlu(QStringLiteral("<title>([^<]*)</title>"));
    const QRegularExpressionMatch m = titlu.match(html);
    return m.hasMatch() ? m.captured(1).trimmed() : implicit;
}

}

TGhidUtilizare::TGhidUtilizare(const QString& dosar, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Text(new QTextBrowser(this)),
      Cuprins(new QListWidget(this)),
      Cauta(new QLineEdit(this)),
      NimicGasit(new QLabel(QStringLiteral("Nicio pagina nu contine aceste cuvinte."), this)),
      Inapoi(new QPushButton(QStringLiteral("Inapoi"), this)),
      Inainte(new QPushButton(QStringLiteral("Inainte"), this)),
      Acasa(new QPushButton(QStringLiteral("Cuprins"), this)),
      dosar_(QDir(dosar).absolutePath() + QLatin1Char('/'))
{
    setObjectName(QStringLiteral("GhidUtilizare"));
    setWindowTitle(QStringLiteral("Ghid de utilizare"));
    Inapoi->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    Inainte->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    Acasa->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    Inapoi->setEnabled(false);
    Inainte->setEnabled(false);
    Cauta->setPlaceholderText(QStringLiteral("Cauta in ghid"));
    Cauta->setClearButtonEnabled(true);
    NimicGasit->setWordWrap(true);
    NimicGasit->hide();
    Text->setOpenLinks(true);
    Text->setOpenExternalLinks(false);
    // Relative resources in the pages, such as images, resolve inside the guide's folder.
    Text->setSearchPaths({dosar_});
    Cuprins->setWordWrap(true);
    Cuprins->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* bara = new QHBoxLayout;
    bara->addWidget(Inapoi);
    bara->addWidget(Inainte);
    bara->addWidget(Acasa);
    bara->addStretch();

    auto* stanga = new QWidget(this);
    auto* coloana = new QVBoxLayout(stanga);
    coloana->setContentsMargins(0, 0, 0, 0);
    coloana->addWidget(Cauta);
    coloana->addWidget(NimicGasit);
    coloana->addWidget(Cuprins);

    auto* impartire = new QSplitter(this);
    impartire->addWidget(stanga);
    impartire->addWidget(Text);
    impartire->setStretchFactor(1, 1);
    // The starting widths add up to the window width of 1150 set below.
    impartire->setSizes({280, 870});

    auto* asezare = new QVBoxLayout(this);
    asezare->addLayout(bara);
    asezare->addWidget(impartire, 1);

    connect(Inapoi, &QPushButton::clicked, Text, &QTextBrowser::backward);
    connect(Inainte, &QPushButton::clicked, Text, &QTextBrowser::forward);
    connect(Acasa, &QPushButton::clicked, this, [this] { Deschide(primaPagina); });
    connect(Text, &QTextBrowser::backwardAvailable, Inapoi, &QWidget::setEnabled);
    connect(Text, &QTextBrowser::forwardAvailable, Inainte, &QWidget::setEnabled);
    // Every navigation (a link, the contents, back, forward) changes the history.
    connect(Text, &QTextBrowser::historyChanged, this, [this] {
        ArataInCuprins();
        Evidentiaza();
    });
    connect(Cuprins, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* linie) { Deschide(linie->data(Qt::UserRole).toString()); });
    connect(Cuprins, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* linie) { Deschide(linie->data(Qt::UserRole).toString()); });
    connect(Cauta, &QLineEdit::textChanged, this, &TGhidUtilizare::Filtreaza);
    // Enter opens the first page found.
    connect(Cauta, &QLineEdit::returnPressed, this, [this] {
        // Rows are in contents order, so this opens the first page that still matches.
        for (int i = 0; i < Cuprins->count(); ++i) {
            if (!Cuprins->item(i)->isHidden()) {
                Deschide(Cuprins->item(i)->data(Qt::UserRole).toString());
                return;
            }
        }
    });

    IncarcaCuprinsul();
    resize(1150, 800);
    CenterOnMonitor(this);
    // Opened after the contents are loaded, so the history change can select the first row.
    Deschide(primaPagina);
}

QString TGhidUtilizare::DosarImplicit() { return DosarProgram() + QStringLiteral("ghid/"); }

void TGhidUtilizare::IncarcaCuprinsul()
{
    // Captures .html targets without '#', ':' or quotes, so links with a scheme are skipped. For
    // "tiparire.html#clasa" it captures "tiparire.html". Only links in index.html are followed.
    static const QRegularExpression legatura(QStringLiteral("href=\"([^\"#:]+\\.html)"));
    pagini_ = {primaPagina};
    const QString index = CitesteFisier(dosar_ + primaPagina);
    for (const QRegularExpressionMatch& m : legatura.globalMatch(index)) {
        // A page linked more than once is listed only at its first link.
        if (!pagini_.contains(m.captured(1)))
            pagini_.append(m.captured(1));
    }
    for (const QString& pagina : std::as_const(pagini_)) {
        const QString html = CitesteFisier(dosar_ + pagina);
        auto* linie = new QListWidgetItem(TitluPagina(html, pagina), Cuprins);
        linie->setData(Qt::UserRole, pagina);
        // Appended in row order; Filtreaza reads it by row index.
        textePliate_.append(Pliaza(TextPagina(html)));
    }
}

void TGhidUtilizare::Deschide(const QString& pagina)
{
    // "tiparire.html#clasa" gives the file "tiparire.html" and the fragment "clasa".
    const qsizetype diez = pagina.indexOf(QLatin1Char('#'));
    QUrl adresa = QUrl::fromLocalFile(dosar_ + (diez < 0 ? pagina : pagina.left(diez)));
    if (diez >= 0)
        adresa.setFragment(pagina.mid(diez + 1));
    // A click and an activation of the same line must not fill the history twice.
    if (adresa != Text->source())
        Text->setSource(adresa);
}

QUrl TGhidUtilizare::Pagina() const { return Text->source(); }

void TGhidUtilizare::Filtreaza()
{
    const QStringList cuvinte = Cuvinte(Cauta->text());
    bool gasit = false;
    for (int i = 0; i < Cuprins->count(); ++i) {
        // all_of over no words is true, so an empty search shows every row and hides NimicGasit.
        const bool potrivita = std::all_of(cuvinte.begin(), cuvinte.end(),
                                           [&](const QString& cuvant) { return textePliate_[i].contains(cuvant); });
        Cuprins->item(i)->setHidden(!potrivita);
        gasit = gasit || potrivita;
    }
    NimicGasit->setVisible(!gasit);
    Evidentiaza();
}

void TGhidUtilizare::Evidentiaza()
{
    QList<QTextEdit::ExtraSelection> marcaje;
    // Folding keeps the length, so a match's offset is its position in the document.
    const QString text = Pliaza(Text->document()->toRawText());
    for (const QString& cuvant : Cuvinte(Cauta->text())) {
        // Continues after the end of each match, so matches don't overlap: "aa" in "aaaa" is found
        // at 0 and 2.
        for (qsizetype poz = text.indexOf(cuvant); poz >= 0; poz = text.indexOf(cuvant, poz + cuvant.size())) {
            QTextEdit::ExtraSelection marcaj;
            marcaj.cursor = QTextCursor(Text->document());
            marcaj.cursor.setPosition(int(poz));
            marcaj.cursor.setPosition(int(poz + cuvant.size()), QTextCursor::KeepAnchor);
            marcaj.format.setBackground(QColor(255, 230, 90));
            marcaje.append(marcaj);
        }
    }
    Text->setExtraSelections(marcaje);
    // Scrolls to the first mark only when the address has no anchor, so a link to a place in a
    // page keeps its place.
    if (!marcaje.isEmpty() && Text->source().fragment().isEmpty()) {
        QTextCursor primul = marcaje.first().cursor;
        primul.clearSelection();
        Text->setTextCursor(primul);
        Text->ensureCursorVisible();
    }
}

void TGhidUtilizare::ArataInCuprins()
{
    // A page not in the contents gives -1, which leaves no row current.
    const int i = int(pagini_.indexOf(QFileInfo(Text->source().toLocalFile()).fileName()));
    Cuprins->setCurrentRow(i);
}
