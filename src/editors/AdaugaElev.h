/*
 * Declares the graduate dialog, which adds a school picker above the generic record editor it
 * inherits.
 */
#pragma once

#include "editors/DialogInregistrare.h"

class TAlegereScoala;

// "Adauga elev": one graduate, its values and its school.
class TAdaugaElev : public TDialogInregistrare {
    Q_OBJECT
public:
    TAdaugaElev(TDm& dm, QWidget* parent = nullptr);

    // Stays -1 while a new graduate is being entered, which makes Scrie insert one.
    int IdElev = -1;
    TAlegereScoala* Scoala;

    void ElevNou();
    void IncarcaElev(int idElev);

protected:
    void Scrie() override;
    void Reincarca() override;
    QString CeSaSchimbat(bool sters) const override;
    void showEvent(QShowEvent* event) override;

private:
    bool afisat_ = false;
};
