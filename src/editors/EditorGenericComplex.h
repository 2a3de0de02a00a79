#pragma once

#include "editors/EditorGeneric.h"
#include "editors/FrmGrup.h"

#include <QMap>
#include <QTabWidget>

class TLinieGrupare;
class QScrollArea;

// The data-entry screen of one record, generated from the profile rows owned
// by its table: a page per form, a group per caption group, a line per line
// code, an editor per field that keeps a value of its own.
class TEditorGenericComplex : public QWidget {
    Q_OBJECT
public:
    explicit TEditorGenericComplex(TDm& dm, QWidget* parent = nullptr);

    QTabWidget* PC;
    TListaEditorGeneric Editoare;

    // Builds the screen and loads every value; idElev / idEntitate -1 for a new record.
    void Incarca(int idElev, int idEntitate, const QString& asociatCu);
    // Reads every editor's value again from the database (another workstation changed them).
    void ReincarcaValori();
    void LaAfisare();
    bool PotSalva();
    // Writes every value; Tr must be active (the dialog brackets the save).
    void Salveaza(int idElev, int idEntitate, const QString& asociatCu);

private:
    TEditorGeneric* CreeazaEditor(const QString& tipDeDate);
    QWidget* GasesteContainer(const QString& codFormular, const QString& grup, const QString& codLinie);
    QScrollArea* GasestePagina(const QString& codFormular);
    TLinieGrupare* GasesteLinie(const QString& cheie, QWidget* container);
    static void Stivuieste(QWidget* container, QWidget* control);

    TDm& dm_;
    // Working lists, alive only while Incarca builds.
    TListaFrmGrup grupuri_;
    QMap<QString, TLinieGrupare*> linii_;
};
