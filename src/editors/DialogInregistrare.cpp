/*
 * Builds the shared record dialog and runs its save. Ok first asks the editor whether every value
 * can be saved. Then, in one transaction, it locks the record and compares it with the state
 * RetineStarea remembered, and it calls the subclass's Scrie and commits only when nothing
 * changed. A deleted record ends in an error; a changed record, or an EConflict, leads to
 * LaModificareStraina, which either reloads the record or refreshes the remembered state.
 */
#include "editors/DialogInregistrare.h"

#include "app/AsezareFerestre.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"
#include "datastore/EConflict.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/NumeTabel.h"
#include "editors/EditorGenericComplex.h"
#include "editors/OrdineFocus.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TDialogInregistrare::TDialogInregistrare(TDm& dm, QWidget* parent, const QString& titlu, const QSize& marime,
                                         int latimeButoane)
    : QDialog(parent), Editor(new TEditorGenericComplex(dm, this)), dm_(dm)
{
    setWindowTitle(titlu);
    resize(marime);
    auto* asezare = new QHBoxLayout(this);
    asezare->setContentsMargins(4, 4, 4, 4);
    coloanaEditor_ = new QVBoxLayout;
    coloanaEditor_->addWidget(Editor);
    asezare->addLayout(coloanaEditor_, 1);
    auto* butoane = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    auto* renunt = new QPushButton(QStringLiteral("Renunt"), this);
    for (QPushButton* buton : {ok, renunt}) {
        // Every button is 8 pixels narrower than latimeButoane.
        buton->setFixedWidth(latimeButoane - 8);
        butoane->addWidget(buton);
    }
    butoane->addStretch();
    asezare->addLayout(butoane);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { Ok(); }); });
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);
    CenterOnMonitor(this);
}

void TDialogInregistrare::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // focusInitial_ makes the first editor receive focus on the first show only.
    if (focusInitial_)
        return;
    focusInitial_ = true;
    const QList<QWidget*> editoare = OrdineFocus::Controale(Editor);
    if (!editoare.isEmpty())
        OrdineFocus::Focuseaza(editoare.first(), Qt::OtherFocusReason);
}

bool TDialogInregistrare::focusNextPrevChild(bool next)
{
    // OrdineFocus::Muta is tried first; the dialog's own order is used only when it returns false.
    return OrdineFocus::Muta(this, next) || QDialog::focusNextPrevChild(next);
}

void TDialogInregistrare::Ok()
{
    // An editor that refuses, such as a grade out of range, stops the save before any transaction
    // is opened.
    if (!Editor->PotSalva())
        return;
    bool modificat = false;
    {
        // Nothing of a refused save stays written, and no row stays locked while a message is shown.
        TGardaTranzactie garda(dm_.Tr);
        try {
            // An idStare_ below 0 means a new record with nothing stored to compare, so it counts
            // as unchanged.
            const TSchimbare schimbare = idStare_ < 0 ? TSchimbare::Niciuna
                                                      : BlocheazaInregistrarea(dm_, tabelStare_, idStare_, stare_);
            // A deleted record cannot be written back, so the message tells the user to close with
            // "Renunt"; the exception leaves Ok.
            if (schimbare == TSchimbare::Stearsa)
                throw EMerovat(CeSaSchimbat(true)
                               + QStringLiteral(" intre timp pe alt calculator, asa ca ce ati scris nu a fost salvat. "
                                                "Inchideti fereastra cu \"Renunt\"."));
            modificat = schimbare == TSchimbare::Modificata;
            if (!modificat) {
                Scrie();
                garda.Commit();
            }
        } catch (const EConflict&) {
            modificat = true;
        }
    }
    if (modificat) {
        LaModificareStraina();
        return;
    }
    // Closes with Accepted only when Scrie and Commit have both run.
    accept();
}

void TDialogInregistrare::RetineStarea(const QString& tabel, int id)
{
    tabelStare_ = tabel;
    idStare_ = id;
    // A new record (id below 0) has no stored state, so an empty state is kept.
    stare_ = id < 0 ? TStareInregistrare() : StareInregistrare(dm_, tabel, id);
}

void TDialogInregistrare::LaModificareStraina()
{
    // "Da" reloads through the subclass. "Nu" re-reads the stored state, so the next Ok sees no
    // change and writes over the other workstation's edit.
    if (Mesaje::Confirmare(CeSaSchimbat(false)
                           + QStringLiteral(" intre timp pe alt calculator, asa ca ce ati scris nu a fost salvat.\n\n"
                                            "Doriti sa cititi din nou datele, asa cum sunt acum? Da: ce ati scris aici "
                                            "se pierde. Nu: fereastra ramane cu ce ati scris, iar la \"Ok\" acestea "
                                            "inlocuiesc modificarile facute pe celalalt calculator.")))
        Reincarca();
    else
        stare_ = StareInregistrare(dm_, tabelStare_, idStare_);
}

QString TDialogInregistrare::CeSaSchimbat(bool sters) const
{
    // Default wording; subclasses such as the graduate dialog replace it.
    return sters ? QStringLiteral("Inregistrarea a fost stearsa") : QStringLiteral("Inregistrarea a fost modificata");
}

int TDialogInregistrare::InsereazaInregistrare(const QString& tabel, const QString& sqlInsert)
{
    // The table name goes into the generator name, for example G_ID_ELEVI for ELEVI; GEN_ID with
    // step 1 advances the generator and returns the new value, and RDB$DATABASE supplies exactly
    // one row.
    dm_.Q1.SetSQL(QStringLiteral("SELECT GEN_ID(G_ID_%1,1) AS \"ID\" FROM RDB$DATABASE").arg(VerificaNumeTabel(tabel)));
    dm_.Q1.Open();
    const int id = dm_.Q1.FieldByName(QStringLiteral("ID")).AsInteger();
    dm_.Q1.Close();
    // The insert runs in the caller's transaction, so a rollback removes the row, while the
    // generator value taken above stays used.
    dm_.Q1.SetSQL(sqlInsert);
    dm_.Q1.SetParam(QStringLiteral("id"), id);
    dm_.Q1.ExecSQL();
    return id;
}
