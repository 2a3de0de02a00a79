/*
 * Implements the graduate dialog. ElevNou or IncarcaElev fills the generic editor for an ELEVI
 * record and loads the school box. Scrie, which the base dialog's Ok calls inside its transaction,
 * inserts the record when it is new, saves its values, then links it to the chosen school. Only
 * IncarcaElev remembers the stored state that Ok compares against.
 */
#include "editors/AdaugaElev.h"

#include "datastore/Dm.h"
#include "editors/AlegereScoala.h"
#include "editors/EditorGenericComplex.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString elevi = QStringLiteral("ELEVI");
const QString scoala = QStringLiteral("SCOALA");
}

// The last argument is the width of the button column; each button is 8 pixels narrower, so 73
// here.
TAdaugaElev::TAdaugaElev(TDm& dm, QWidget* parent)
    : TDialogInregistrare(dm, parent, QStringLiteral("Adauga elev"), QSize(585, 330), 81),
      Scoala(new TAlegereScoala(this))
{
    auto* rand = new QFormLayout;
    rand->addRow(QStringLiteral("Scoala:"), Scoala);
    // Inserting at index 0 puts the school row above the generic editor.
    ColoanaEditor()->insertLayout(0, rand);
}

void TAdaugaElev::ElevNou()
{
    Editor->Incarca(-1, -1, elevi);
    Scoala->Incarca(dm_);
    // Must follow Incarca, because the default depends on how many schools were just loaded.
    Scoala->AlegeImplicit();
}

void TAdaugaElev::IncarcaElev(int idElev)
{
    IdElev = idElev;
    // Remembered before loading, so that Ok can tell whether another workstation changed this
    // graduate in the meantime.
    RetineStarea(elevi, idElev);
    Editor->Incarca(idElev, -1, elevi);
    Scoala->Incarca(dm_);
    Scoala->Alege(dm_.InregistrareLegata(idElev, scoala));
}

void TAdaugaElev::Reincarca()
{
    RetineStarea(elevi, IdElev);
    Editor->ReincarcaValori();
    Scoala->Alege(dm_.InregistrareLegata(IdElev, scoala));
}

QString TAdaugaElev::CeSaSchimbat(bool sters) const
{
    return sters ? QStringLiteral("Elevul a fost sters") : QStringLiteral("Elevul a fost modificat");
}

void TAdaugaElev::Scrie()
{
    // An IdElev of -1 means a new graduate: a fresh id is taken and a bare row is inserted before
    // the values are saved under that id.
    const int id = IdElev == -1
                       ? InsereazaInregistrare(elevi, QStringLiteral("insert into    ELEVI    (ID_ELEVI) values    (:id)"))
                       : IdElev;
    Editor->Salveaza(id, -1, elevi);
    dm_.LegaElev(id, scoala, Scoala->Aleasa());
}

void TAdaugaElev::showEvent(QShowEvent* event)
{
    TDialogInregistrare::showEvent(event);
    // afisat_ makes LaAfisare run on the first show only, not each time the dialog is shown again.
    if (afisat_)
        return;
    afisat_ = true;
    Editor->LaAfisare();
}
