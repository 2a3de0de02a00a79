#pragma once

#include "editors/DialogInregistrare.h"

// "Editeaza": one record of another entity table (a school) and its values.
class TEditeaza : public TDialogInregistrare {
    Q_OBJECT
public:
    TEditeaza(TDm& dm, QWidget* parent = nullptr);

    QString Tabel;
    int IdRand = -1;

    void RandNou();
    void IncarcaRand(int idRand);

protected:
    void Scrie() override;
    void Reincarca() override;
};
