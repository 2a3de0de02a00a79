#pragma once

#include "printing/ParticularizareTextArea.h"

#include <QString>
#include <vector>

class QObject;
class TFormularTextArea;

// Every customisation record of the program, with the file that keeps them.
class TListaParticularizareTextArea {
public:
    explicit TListaParticularizareTextArea(const QString& caleFisier);

    const QString& CaleFisier() const { return caleFisier_; }
    std::vector<TParticularizareTextArea>& Inregistrari() { return inregistrari_; }

    // Reads the file when it exists.
    void Incarca();
    // Writes the whole list to the file (created or truncated).
    void Salveaza() const;

private:
    QString caleFisier_;
    std::vector<TParticularizareTextArea> inregistrari_;
};

// The process-wide list, made and loaded on first use from "licenta.lic" in the
// data folder, DosarDate() (or the file named before the first use).
TListaParticularizareTextArea& ListaParticularizari();
void FolosesteFisierulParticularizari(const QString& caleFisier);

// The printable form an area belongs to: its page's owner (the layout), or
// the page itself, or the area alone; its name keys the area's records and its
// direct children are the fonts a record may name.
const QObject& FormularZonei(const TFormularTextArea& zona);

// The record of an area (by its form's and its own component names), the last
// one when several match; with creeaza a missing record is added and the list
// saved. Its Font is looked up again among the window's fonts.
TParticularizareTextArea* Particularizare(const TFormularTextArea& zona, bool creeaza);
