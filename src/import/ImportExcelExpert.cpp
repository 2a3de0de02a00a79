/*
 * A wizard dialog that takes the user through ticking forms, picking a workbook and sheet, the CNP
 * column and one mapping per graduate field, then runs the import. Its pages sit in one
 * QStackedWidget whose indexes are fixed by the order the constructor adds them. Inainte visits
 * them in another order: start, forms, file, CNP, field pages, final. CitesteFoaia fills Imagine
 * and detalii_ from the chosen sheet, and the column choosers show Imagine through Selectie.
 * Importa gathers every field page's mapping and hands them with Imagine to ImportaElevi. Database
 * reads use dm_'s query Q1 inside a transaction that is rolled back.
 */
#include "import/ImportExcelExpert.h"

#include "app/AsezareFerestre.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/Referinte.h"
#include "editors/AlegereScoala.h"
#include "import/CasetaColoana.h"
#include "import/CititorRegistru.h"
#include "import/ExcelSelectieColoana.h"
#include "import/ImportElevi.h"
#include "import/KelExcelImportFrame.h"
#include "import/ProgresImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// These stack indexes hold only while the constructor adds the pages in exactly this order and
// ConstruiestePaginileCampurilor appends the field pages last.
enum { PaginaStart = 0, PaginaFisier = 1, PaginaCnp = 2, PaginaFinal = 3, PaginaFormulare = 4, PrimulCamp = 5 };

QLabel* Titlu(const QString& text, QWidget* parinte)
{
    auto* eticheta = new QLabel(text, parinte);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    eticheta->setFont(font);
    eticheta->setStyleSheet(QStringLiteral("color: maroon;"));
    eticheta->setWordWrap(true);
    return eticheta;
}

QLabel* Text(const QString& text, QWidget* parinte)
{
    auto* eticheta = new QLabel(text, parinte);
    eticheta->setWordWrap(true);
    return eticheta;
}

// A caption without the parts in brackets or braces: "[Candidat]Nume {cotor}" is "Nume ".
QString FaraParanteze(const QString& eticheta)
{
    QString rezultat;
    // Depth counts open marks, so nested parts such as "[a{b}c]" are dropped whole.
    int adancime = 0;
    for (const QChar c : eticheta) {
        if (c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++adancime;
        else if (c == QLatin1Char(']') || c == QLatin1Char('}'))
            --adancime;
        else if (adancime == 0)
            rezultat += c;
    }
    return rezultat;
}

// The column the graduates' names come from, for the progress window: the first
// mapped column of a name field.
const TColoanaExcel* ColoanaNumelui(const TListaColoaneExcel& imagine, const std::vector<TMapareCamp>& mapari)
{
    for (const TMapareCamp& m : mapari) {
        // The field code is the third dot-separated part of "FORMULAR.PAGINA.CAMP"; a mapping
        // whose column is not in the image is passed over for the next one.
        if (m.Omis || !m.CuColoana() || !m.Referinta.section(u'.', 2).contains(QStringLiteral("NUME")))
            continue;
        for (const TColoanaExcel& c : imagine) {
            if (c.Nume == m.Coloana)
                return &c;
        }
    }
    return nullptr;
}

}

TImportExcelExpert::TImportExcelExpert(TDm& dm, QWidget* parent)
    : QDialog(parent), Pagini(new QStackedWidget(this)), Inapoi(new QPushButton(QStringLiteral("Inapoi"), this)),
      Inainte(new QPushButton(QStringLiteral("Inainte"), this)), NumeFisier(new QLineEdit(this)), Foi(new QComboBox(this)),
      ColoanaCnp(nullptr), Formulare(new QListWidget(this)), Scoala(new TAlegereScoala(this)),
      RanduriOmise(new QLabel(this)), dm_(dm)
{
    setWindowTitle(QStringLiteral("Import de date din Excel"));
    setFixedSize(665, 453);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 6);
    auto* antet = new QLabel(QStringLiteral("Formular pentru preluarea datelor dintr-o foaie de calcul Excel"), this);
    antet->setFixedHeight(55);
    antet->setContentsMargins(16, 0, 0, 0);
    antet->setAutoFillBackground(true);
    QPalette culori = antet->palette();
    culori.setColor(QPalette::Window, Qt::white);
    culori.setColor(QPalette::WindowText, QColor(0, 0, 128));
    antet->setPalette(culori);
    QFont fontAntet(QStringLiteral("Arial"));
    fontAntet.setPixelSize(19);
    fontAntet.setBold(true);
    antet->setFont(fontAntet);
    asezare->addWidget(antet);
    // Stretch factor 1 gives the pages all the height the header and buttons leave.
    asezare->addWidget(Pagini, 1);

    Pagini->addWidget(PaginaText(QStringLiteral("Formular pentru preluarea datelor dintr-o foaie de calcul Excel"),
        {QStringLiteral("Acesta este un formular (sau expert) pentru preluarea datelor dintr-o foaie de calcul Excel. "
                        "Preluarea datelor este un proces care necesita un minim de cunostinte de specialitate si se poate "
                        "face cu inlocuirea datelor existente sau in completare."),
         QStringLiteral("Pentru inceput va rugam apasati butonul \"Inainte\" pentru a trece la pagina pentru selectia "
                        "fisierului XLS din care se face importul si pentru selectia foii de calcul din respectivul fisier.")}));

    QWidget* fisier = PaginaText(QStringLiteral("Va rugam specificati numele fisierului din care se va face preluarea:"), {});
    auto* randFisier = new QHBoxLayout;
    NumeFisier->setReadOnly(true);
    auto* cauta = new QPushButton(QStringLiteral("Cauta ..."), fisier);
    randFisier->addWidget(NumeFisier);
    randFisier->addWidget(cauta);
    // PaginaText builds a QVBoxLayout of title, texts and a closing stretch, so inserting at 1..4
    // puts these widgets under the title and above the stretch.
    auto* asezareFisier = static_cast<QVBoxLayout*>(fisier->layout());
    asezareFisier->insertWidget(1, new QLabel(QStringLiteral("Numele fisierului:"), fisier));
    asezareFisier->insertLayout(2, randFisier);
    asezareFisier->insertWidget(3, new QLabel(QStringLiteral("Numele foii de calcul de pe care se va face preluarea:"), fisier));
    asezareFisier->insertWidget(4, Foi);
    Foi->setEnabled(false);
    Pagini->addWidget(fisier);

    QWidget* cnp = PaginaText(QStringLiteral("Va rugam specificati coloana de pe care se va prelua CNP-ul"), {});
    auto* casetaCnp = new TCasetaColoana(QStringLiteral("Coloana pentru selectia CNP:"), cnp);
    // This line edit holds the CNP column letter that ApasaInainte checks and Importa passes on.
    ColoanaCnp = casetaCnp->Caseta;
    static_cast<QVBoxLayout*>(cnp->layout())->insertWidget(1, casetaCnp);
    connect(casetaCnp, &TCasetaColoana::Alege, this, [this] { Mesaje::Protejat([this] { AlegeColoana(ColoanaCnp); }); });
    Pagini->addWidget(cnp);

    QWidget* final = PaginaText(QStringLiteral("Toate datele necesare au fost identificate"),
                                {QStringLiteral("Scoala la care vor fi legati elevii preluati:")});
    // Index 2 follows the title and the one text, before the stretch; RanduriOmise goes under the
    // school choice.
    static_cast<QVBoxLayout*>(final->layout())->insertWidget(2, Scoala);
    RanduriOmise->setWordWrap(true);
    static_cast<QVBoxLayout*>(final->layout())->insertWidget(3, RanduriOmise);
    Pagini->addWidget(final);

    QWidget* formulare = PaginaText(QStringLiteral("Bifati formularele (diplomele) pentru care preluati date"),
        {QStringLiteral("Acest program este capabil sa tipareasca mai multe formate de diplome. Va rugam bifati in lista "
                        "de mai jos numai diplomele pentru care doriti sa preluati efectiv date!")});
    static_cast<QVBoxLayout*>(formulare->layout())->insertWidget(2, Formulare);
    Pagini->addWidget(formulare);

    auto* butoane = new QHBoxLayout;
    butoane->setContentsMargins(6, 0, 6, 0);
    auto* renunt = new QPushButton(QStringLiteral("Renunt"), this);
    // Right-to-left places the arrow icon after the caption.
    Inainte->setLayoutDirection(Qt::RightToLeft);
    Inainte->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Inapoi->setEnabled(false);
    butoane->addWidget(Inapoi);
    butoane->addWidget(Inainte);
    butoane->addStretch();
    butoane->addWidget(renunt);
    asezare->addLayout(butoane);

    connect(cauta, &QPushButton::clicked, this, [this] {
        const QString cale = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                          QStringLiteral("Foi de calcul Excel (*.xls *.xlsx)"));
        // A cancelled dialog returns an empty path and leaves the open workbook as it is.
        if (!cale.isEmpty())
            Mesaje::Protejat([this, &cale] { DeschideFisier(cale); });
    });
    connect(Inainte, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { ApasaInainte(); }); });
    connect(Inapoi, &QPushButton::clicked, this, [this] { ApasaInapoi(); });
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);

    // Field pages must be built after the forms page so that they start at PrimulCamp; the school
    // list is then loaded and a default picked.
    ConstruiestePaginileCampurilor();
    Scoala->Incarca(dm_);
    Scoala->AlegeImplicit();
    Arata(PaginaStart);
    CenterOnMonitor(this);
}

TImportExcelExpert::~TImportExcelExpert() = default;

QWidget* TImportExcelExpert::PaginaText(const QString& titlu, const QStringList& texte)
{
    auto* pagina = new QWidget(Pagini);
    auto* asezare = new QVBoxLayout(pagina);
    asezare->setContentsMargins(16, 12, 16, 6);
    asezare->addWidget(Titlu(titlu, pagina));
    for (const QString& text : texte)
        asezare->addWidget(Text(text, pagina));
    asezare->addStretch();
    // Callers insert their widgets before this stretch, so the page content stays at the top.
    return pagina;
}

void TImportExcelExpert::ConstruiestePaginileCampurilor()
{
    QStringList coduri;
    TGardaTranzactie garda(dm_.Tr);
    const TInchidereQuery inchidere(dm_.Q1);
    // Only graduate fields with an empty SIMILAR_CU get a page, in ORDINE order; the CNP field is
    // left out below as it has its own page.
    dm_.Q1.SetSQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE (ASOCIAT_CU = 'ELEVI') AND (SIMILAR_CU = '') ORDER BY ORDINE"));
    for (dm_.Q1.Open(); !dm_.Q1.Eof(); dm_.Q1.Next()) {
        if (dm_.Q1.FieldByName(QStringLiteral("TIP_DE_DATE")).AsString() == QLatin1String("CNP"))
            continue;
        const QString formular = dm_.Q1.FieldByName(QStringLiteral("COD_FORMULAR")).AsString().trimmed();
        const QString referinta = formular + QLatin1Char('.') + dm_.Q1.FieldByName(QStringLiteral("COD_PAGINA")).AsString().trimmed()
                                  + QLatin1Char('.') + dm_.Q1.FieldByName(QStringLiteral("COD_CAMP")).AsString().trimmed();
        auto* camp = new TKelExcelImportFrame(referinta, FaraParanteze(dm_.Q1.FieldByName(QStringLiteral("ETICHETA_EDITOR")).AsString()), Pagini);
        connect(camp, &TKelExcelImportFrame::AlegeColoana, this,
                [this](QLineEdit* caseta) { Mesaje::Protejat([this, caseta] { AlegeColoana(caseta); }); });
        Pagini->addWidget(camp);
        Campuri.push_back(camp);
        // Each form code is listed once, unticked, with the code kept in UserRole for ApasaInainte
        // to read back; the shown text comes from SpaceBeforeCapitals.
        if (!coduri.contains(formular)) {
            coduri << formular;
            auto* element = new QListWidgetItem(SpaceBeforeCapitals(formular), Formulare);
            element->setData(Qt::UserRole, formular);
            element->setFlags(element->flags() | Qt::ItemIsUserCheckable);
            element->setCheckState(Qt::Unchecked);
        }
    }
    dm_.Q1.Close();
    // Only reads were made, so the transaction is rolled back.
    garda.Rollback();
}

void TImportExcelExpert::DeschideFisier(const QString& cale)
{
    Foi->clear();
    Foi->setEnabled(false);
    // The old workbook is dropped before the new one opens; if opening throws, the sheet list
    // stays empty and disabled and registru_ stays null.
    registru_.reset();
    NumeFisier->setText(cale);
    registru_ = DeschideRegistru(cale);
    Foi->addItems(registru_->NumeFoi());
    // No sheet is chosen yet, so CitesteFoaia refuses to read until the user picks one.
    Foi->setCurrentIndex(-1);
    Foi->setEnabled(true);
}

void TImportExcelExpert::CitesteFoaia()
{
    if (!registru_ || Foi->currentIndex() < 0)
        throw EMerovat(QStringLiteral("Va rugam deschideti un fisier XLS si alegeti foaia de calcul de pe care se va face importul"));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A reading that lasts over a second shows how many cells it has read.
    QProgressDialog citire(QStringLiteral("Se citeste foaia de calcul..."), QString(), 0, 0, this);
    citire.setWindowTitle(windowTitle());
    citire.setCancelButton(nullptr);
    citire.setWindowModality(Qt::ApplicationModal);
    // setValue(0) starts the time that minimumDuration counts from; with range 0..0 the bar shows
    // only activity.
    citire.setMinimumDuration(1000);
    citire.setValue(0);
    registru_->SetProgres([&citire](qsizetype celule) {
        citire.setLabelText(QStringLiteral("Se citeste foaia de calcul: %1 celule citite...").arg(celule));
        // processEvents lets the label repaint while the reading keeps the event loop busy.
        QCoreApplication::processEvents();
    });
    // This is declared after citire so it is destroyed first: the callback holding a reference to
    // citire is removed and the cursor restored before the dialog goes, also when reading throws.
    struct TSfarsitCitire {
        TCititorRegistru& registru;
        ~TSfarsitCitire()
        {
            registru.SetProgres({});
            QGuiApplication::restoreOverrideCursor();
        }
    } sfarsit{*registru_};
    registru_->AlegeFoaia(Foi->currentIndex());
    // The image counts rows from 1 and the workbook reader from 0, hence rand - 1.
    Imagine = CitesteImaginea([this](int rand, int coloana) { return registru_->Text(rand - 1, coloana); }, &detalii_,
                              [this](int rand, int coloana) { return registru_->FormulaFaraRezultat(rand - 1, coloana); });
    // Each read makes a new chooser loaded with the new image, parented to the dialog.
    Selectie = new TExcelSelectieColoana(this);
    Selectie->Incarca(Imagine);
    RanduriOmise->setText(detalii_.RanduriFaraCnp.isEmpty()
                              ? QString()
                              : QStringLiteral("Randuri fara un CNP de 13 cifre, care nu vor fi preluate: %1 (randurile %2).")
                                    .arg(detalii_.RanduriFaraCnp.size()).arg(PrimeleRanduri(detalii_.RanduriFaraCnp)));
    QStringList avertismente;
    // Only the first 999 rows of a sheet are read: say so rather than leave rows out silently.
    if (detalii_.Taiata)
        avertismente << QStringLiteral("Foaia de calcul are date si dupa randul 999. Se preiau numai primele 999 de "
                                       "randuri; impartiti lista in mai multe foi de calcul pentru restul.");
    if (!detalii_.ColoaneFaraRezultat.isEmpty())
        avertismente << QStringLiteral("Coloanele %1 au formule fara rezultat calculat (fisierul a fost scris de un program "
                                       "care nu calculeaza formulele), asa ca se preiau goale. Deschideti fisierul intr-un "
                                       "program de calcul tabelar si salvati-l: rezultatele vor fi completate.")
                             .arg(detalii_.ColoaneFaraRezultat.join(QStringLiteral(", ")));
    if (!avertismente.isEmpty())
        Mesaje::Avertizare(avertismente.join(QStringLiteral("\n\n")));
}

void TImportExcelExpert::AlegeColoana(QLineEdit* caseta)
{
    // Without a chooser, or when the choice is cancelled, the text stays unchanged.
    if (Selectie && Selectie->exec() == QDialog::Accepted)
        caseta->setText(Selectie->ColoanaAleasa());
}

void TImportExcelExpert::Arata(int pagina)
{
    Pagini->setCurrentIndex(pagina);
    // Back is enabled only on pages with an index above PaginaCnp: the final, forms and field
    // pages.
    Inapoi->setEnabled(pagina > PaginaCnp);
}

void TImportExcelExpert::ApasaInainte()
{
    const int pagina = Pagini->currentIndex();
    // These checks run before the switch so that a throw keeps the current page.
    if (pagina == PaginaCnp && ColoanaCnp->text().isEmpty())
        throw EMerovat(QStringLiteral("Va rugam selectati coloana de pe care se vor prelua date pentru CNP"));
    if (pagina >= PrimulCamp) {
        const TMapareCamp m = Campuri[pagina - PrimulCamp]->Mapare();
        // An omitted field, or one filled without a column, needs no column letter.
        if (!m.Omis && m.CuColoana() && m.Coloana.isEmpty())
            throw EMerovat(QStringLiteral("Va rog selectati coloana din care voi prelua datele"));
    }
    switch (pagina) {
    case PaginaStart:
        Arata(PaginaFormulare);
        return;
    case PaginaFormulare:
        // The list is rebuilt on every pass, so unticking a form on a later visit takes effect.
        formulareBifate_.clear();
        for (int i = 0; i < Formulare->count(); ++i) {
            if (Formulare->item(i)->checkState() == Qt::Checked)
                formulareBifate_ << Formulare->item(i)->data(Qt::UserRole).toString();
        }
        if (formulareBifate_.isEmpty())
            throw EMerovat(QStringLiteral("Va rugam bifati cel putin un formular"));
        formulareBifate_.sort();
        Arata(PaginaFisier);
        return;
    case PaginaFisier:
        CitesteFoaia();
        Arata(PaginaCnp);
        return;
    case PaginaCnp:
        Arata(Campuri.empty() ? PaginaFinal : PrimulCamp);
        return;
    case PaginaFinal:
        Importa();
        return;
    default:
        break;
    }
    // Field pages: the fields of forms not ticked are passed over and skipped.
    for (int urmatoarea = pagina + 1;; ++urmatoarea) {
        if (urmatoarea >= PrimulCamp + static_cast<int>(Campuri.size())) {
            Arata(PaginaFinal);
            return;
        }
        TKelExcelImportFrame* camp = Campuri[urmatoarea - PrimulCamp];
        if (formulareBifate_.contains(camp->CodFormular())) {
            Arata(urmatoarea);
            return;
        }
        // Marking it omitted keeps its mapping out of the import, since ImportaElevi skips omitted
        // mappings.
        camp->Omis->setChecked(true);
    }
}

void TImportExcelExpert::ApasaInapoi()
{
    // Fixed pages go back along the forward order; a field page steps to the stack index just
    // before it.
    static const std::map<int, int> inapoi = {{PaginaFisier, PaginaFormulare}, {PaginaCnp, PaginaFisier},
                                              {PaginaFinal, PaginaCnp}, {PaginaFormulare, PaginaStart}};
    const int pagina = Pagini->currentIndex();
    if (pagina == PaginaStart)
        return;
    Pagini->setCurrentIndex(pagina >= PrimulCamp ? pagina - 1 : inapoi.at(pagina));
}

void TImportExcelExpert::Importa()
{
    std::vector<TMapareCamp> mapari;
    for (const TKelExcelImportFrame* camp : Campuri)
        mapari.push_back(camp->Mapare());
    // All columns hold the same number of kept rows, so the first gives the row count; an empty
    // image gives 0.
    const int randuri = Imagine.empty() ? 0 : int(Imagine.front().Texte.size());
    const TColoanaExcel* coloanaNume = ColoanaNumelui(Imagine, mapari);
    TProgresImport progres(randuri, this);
    const TRezultatImport rezultat = ImportaElevi(
        dm_, Imagine, ColoanaCnp->text(), mapari, Scoala->Aleasa(),
        [&](const TRezultatImport& pana) {
            // Each processed row raises exactly one of preluati and faraCnp, so their sum minus
            // one is the image row just finished: after 3 written and 1 skipped, index 3.
            const int rand = pana.preluati + pana.faraCnp - 1;
            return progres.DupaRand(pana, coloanaNume ? coloanaNume->Texte.value(rand) : QString());
        },
        detalii_.Randuri);
    progres.close();
    Mesaje::Informare(MesajImport(rezultat, detalii_.RanduriFaraCnp));
    // If ImportaElevi throws, these steps are skipped and the dialog stays open, with the rows
    // written before the error kept.
    accept();
}
