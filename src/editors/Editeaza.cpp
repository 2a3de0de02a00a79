/*
 * Edits a record of the table named by Tabel, which must be set before RandNou or IncarcaRand. The
 * id goes in the editor's entity position, and the graduate position stays -1.
 */
#include "editors/Editeaza.h"

#include "editors/EditorGenericComplex.h"

TEditeaza::TEditeaza(TDm& dm, QWidget* parent)
    : TDialogInregistrare(dm, parent, QStringLiteral("Editeaza"), QSize(441, 325), 79)
{
}

void TEditeaza::RandNou() { Editor->Incarca(-1, -1, Tabel); }

void TEditeaza::IncarcaRand(int idRand)
{
    IdRand = idRand;
    RetineStarea(Tabel, idRand);
    Editor->Incarca(-1, idRand, Tabel);
}

void TEditeaza::Reincarca()
{
    RetineStarea(Tabel, IdRand);
    Editor->ReincarcaValori();
}

void TEditeaza::Scrie()
{
    const int id = IdRand == -1
                       ? InsereazaInregistrare(Tabel, QStringLiteral("insert into %1 (ID_%1) values (:id)").arg(Tabel))
                       : IdRand;
    Editor->Salveaza(-1, id, Tabel);
}
