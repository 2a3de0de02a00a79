/*
 * Builds the data-entry screen of one record from the PROFIL_DIPLOMA rows of its table, then
 * drives its editors as one. Incarca reads those rows and makes an editor per row by its data
 * type. Each editor goes on a tab page per form, inside a group frame per caption group, and on a
 * shared line per line code. GasesteContainer, GasestePagina and GasesteLinie find or create these
 * containers, with grupuri_ and linii_ serving as lookups during the build. Editoare keeps the
 * editors in the order the rows arrive, and ReincarcaValori, LaAfisare, PotSalva and Salveaza each
 * walk it.
 */
#include "editors/EditorGenericComplex.h"

#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/Referinte.h"
#include "editors/Culori.h"
#include "editors/EditorCampCNP.h"
#include "editors/EditorCampLinie.h"
#include "editors/EditorCampNota.h"
#include "editors/EditorCampText.h"
#include "editors/EtichetaEditor.h"
#include "editors/EticheteEditor.h"
#include "editors/LinieGrupare.h"

#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

TEditorGenericComplex::TEditorGenericComplex(TDm& dm, QWidget* parent)
    : QWidget(parent), PC(new QTabWidget(this)), dm_(dm)
{
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->addWidget(PC);
    PC->setDocumentMode(false);
    // Neither the pages nor their (often hidden) tabs are a stop for Tab or a click.
    PC->setFocusPolicy(Qt::NoFocus);
    PC->tabBar()->setFocusPolicy(Qt::NoFocus);
}

// Each data type in the profile maps to one editor class; an unknown type throws EMerovat, which
// ends the build.
TEditorGeneric* TEditorGenericComplex::CreeazaEditor(const QString& tipDeDate)
{
    if (tipDeDate == QLatin1String("TEXT"))
        return new TEditorCampText(dm_, this);
    if (tipDeDate == QLatin1String("CNP"))
        return new TEditorCampCNP(dm_, this);
    if (tipDeDate == QLatin1String("NOTA"))
        return new TEditorCampNota(dm_, this);
    if (tipDeDate == QLatin1String("CALIFICATIV"))
        return new TEditorCampCalificativ(dm_, this);
    if (tipDeDate == QLatin1String("CF"))
        return new TEditorCampCF(dm_, this);
    if (tipDeDate == QLatin1String("SIRUES"))
        return new TEditorCampSirues(dm_, this);
    if (tipDeDate == QLatin1String("NOTA sau CALIFICATIV"))
        return new TEditorGenericNotaSauCalificativ(dm_, this);
    throw EMerovat(QStringLiteral("Nu stiu afisa tipul de date %1").arg(tipDeDate));
}

void TEditorGenericComplex::ReincarcaValori()
{
    // Only reads happen here, so the transaction is rolled back rather than committed.
    TGardaTranzactie garda(dm_.Tr);
    for (TEditorGeneric* e : Editoare)
        e->Incarca(e->CodFormular, e->CodPagina, e->CodCamp, e->AsociatCu, e->IdElev, e->IdEntitate);
    garda.Rollback();
}

void TEditorGenericComplex::Incarca(int idElev, int idEntitate, const QString& asociatCu)
{
    // The destructor empties the lookups on every exit, an exception included, so a later Incarca
    // starts with none of this build's groups or lines.
    struct Curatare {
        TEditorGenericComplex& e;
        ~Curatare()
        {
            e.grupuri_.clear();
            e.linii_.clear();
        }
    } curatare{*this};
    {
        TGardaTranzactie garda(dm_.Tr);
        const TInchidereQuery inchidere(dm_.Q6);
        dm_.Q6.SetSQL(QStringLiteral(
            "select    COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR,    ETICHETA_EDITOR, FORMULA, "
            "VIZIBIL, TIP_DE_DATE, ASOCIAT_CU, GRUP, LATIME_SUGERATA, COD_LINIE from    PROFIL_DIPLOMA where    "
            "ASOCIAT_CU = :ASOCIAT_CU"));
        dm_.Q6.SetParam(QStringLiteral("ASOCIAT_CU"), asociatCu);
        for (dm_.Q6.Open(); !dm_.Q6.Eof(); dm_.Q6.Next()) {
            const TCamp similar = dm_.Q6.FieldByName(QStringLiteral("SIMILAR_CU"));
            const TCamp onorez = dm_.Q6.FieldByName(QStringLiteral("ONOREZ_SIMILAR"));
            // A field that takes its value from its similar field has no editor.
            const bool areEditor = (!similar.IsNull() && similar.AsString().isEmpty())
                                   || onorez.IsNull() || onorez.AsString() != QLatin1String("DA");
            if (!areEditor)
                continue;
            const TEticheta eticheta = DesparteEticheta(dm_.Q6.FieldByName(QStringLiteral("ETICHETA_EDITOR")).AsString());
            const TCamp latime = dm_.Q6.FieldByName(QStringLiteral("LATIME_SUGERATA"));
            // A NULL suggested width counts as weight 0, which on a line means an equal share.
            const int pondere = latime.IsNull() ? 0 : latime.AsInteger();
            const QString codLinie = dm_.Q6.FieldByName(QStringLiteral("COD_LINIE")).AsString();
            const QString codFormular = dm_.Q6.FieldByName(QStringLiteral("COD_FORMULAR")).AsString();

            TEditorGeneric* editor = CreeazaEditor(dm_.Q6.FieldByName(QStringLiteral("TIP_DE_DATE")).AsString());
            QWidget* container = GasesteContainer(codFormular, eticheta.grup, codLinie);
            editor->Eticheta()->setText(eticheta.titlu);
            editor->Incarca(codFormular, dm_.Q6.FieldByName(QStringLiteral("COD_PAGINA")).AsString(),
                            dm_.Q6.FieldByName(QStringLiteral("COD_CAMP")).AsString(), asociatCu, idElev, idEntitate);
            Editoare.push_back(editor);
            // Without a line code the editor is stacked in its group or page; with one it joins
            // the line, which divides its width by LatimeSugerata.
            if (codLinie.isEmpty()) {
                Stivuieste(container, editor);
            } else {
                editor->LatimeSugerata = pondere;
                static_cast<TLinieGrupare*>(container)->AdaugaEditor(editor);
            }
        }
        dm_.Q6.Close();
        garda.Rollback();
    }
    // Heights are set only after every row is placed, because each group sums the heights of all
    // its children.
    for (TFrmGrup* grup : grupuri_)
        grup->AjusteazaInaltimea();
    // When there is only one page, the tab bar is hidden.
    PC->setTabBarAutoHide(true);
    if (PC->count() > 0)
        PC->setCurrentIndex(0);
}

QScrollArea* TEditorGenericComplex::GasestePagina(const QString& codFormular)
{
    const QString numePagina = SpaceBeforeCapitals(codFormular);
    QScrollArea* gasita = nullptr;
    for (int i = 0; i < PC->count(); ++i) {
        // Tab captions carry the line breaks inserted by TitluPagina, so titles are compared by
        // their letters only; a later match overrides an earlier one.
        if (CheieLitere(PC->tabText(i)) == CheieLitere(numePagina))
            gasita = static_cast<QScrollArea*>(PC->widget(i));
    }
    if (gasita)
        return gasita;
    // A page is a scroll area whose content widget has a top-aligned vertical layout, into which
    // Stivuieste stacks groups, lines and editors.
    auto* pagina = new QScrollArea(PC);
    pagina->setFrameShape(QFrame::NoFrame);
    // The page itself is no stop for Tab or a click: the cursor stays in the editors.
    pagina->setFocusPolicy(Qt::NoFocus);
    pagina->setWidgetResizable(true);
    pagina->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* continut = new QWidget(pagina);
    continut->setAutoFillBackground(true);
    QPalette paleta = continut->palette();
    paleta.setColor(QPalette::Window, Culori::Panou);
    continut->setPalette(paleta);
    auto* asezare = new QVBoxLayout(continut);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);
    asezare->setAlignment(Qt::AlignTop);
    pagina->setWidget(continut);
    PC->addTab(pagina, TitluPagina(numePagina));
    return pagina;
}

QWidget* TEditorGenericComplex::GasesteContainer(const QString& codFormular, const QString& grup,
                                                const QString& codLinie)
{
    QScrollArea* pagina = GasestePagina(codFormular);
    // A line is placed inside its group's container, or in the page when there is no group, and
    // its key joins group and line code with a dot, e.g. "Date.L1".
    if (!codLinie.isEmpty())
        return GasesteLinie(grup + QLatin1Char('.') + codLinie, GasesteContainer(codFormular, grup, QString()));
    if (grup.isEmpty())
        return pagina->widget();
    // Groups are matched by exact name across all pages.
    for (TFrmGrup* existent : grupuri_) {
        if (existent->NumeGrup == grup)
            return existent->PanelSuport;
    }
    auto* nou = new TFrmGrup(grup, this);
    Stivuieste(pagina->widget(), nou);
    grupuri_.push_back(nou);
    return nou->PanelSuport;
}

TLinieGrupare* TEditorGenericComplex::GasesteLinie(const QString& cheie, QWidget* container)
{
    // Keys are compared without case, so "Date.L1" and "date.l1" name the same line.
    const QString cheieFaraMajuscule = cheie.toLower();
    if (TLinieGrupare* existenta = linii_.value(cheieFaraMajuscule))
        return existenta;
    auto* linie = new TLinieGrupare(this);
    Stivuieste(container, linie);
    linii_.insert(cheieFaraMajuscule, linie);
    return linie;
}

void TEditorGenericComplex::Stivuieste(QWidget* container, QWidget* control)
{
    // A widget given a new parent becomes hidden, so it is shown again explicitly.
    control->setParent(container);
    // Every container passed here is a page's content widget or a group's PanelSuport, both of
    // which have layouts; lines take editors through AdaugaEditor instead.
    container->layout()->addWidget(control);
    control->show();
}

void TEditorGenericComplex::LaAfisare()
{
    for (TEditorGeneric* editor : Editoare)
        editor->LaAfisare();
}

bool TEditorGenericComplex::PotSalva()
{
    // The first editor that refuses ends the check, so at most one editor reports a problem per
    // attempt.
    for (TEditorGeneric* editor : Editoare) {
        if (!editor->PotSalva())
            return false;
    }
    return true;
}

void TEditorGenericComplex::Salveaza(int idElev, int idEntitate, const QString& asociatCu)
{
    // Editors write without opening a transaction of their own, so a save with none open is
    // refused with EMerovat.
    if (!dm_.Tr.InTransaction())
        throw EMerovat(QStringLiteral("Tranzactia trebuie sa fie DESCHISA in momentul in care salvez"));
    for (TEditorGeneric* editor : Editoare)
        editor->Salveaza(idElev, idEntitate, asociatCu);
}
