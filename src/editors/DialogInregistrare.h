#pragma once

#include "datastore/StareInregistrare.h"

#include <QDialog>

class TDm;
class TEditorGenericComplex;
class QVBoxLayout;

// A modal window that edits one record of an entity table: its generated
// editor on the left, "Ok" and "Renunt" on the right. "Ok" checks every editor,
// then writes the record and all its values in one transaction; after an error
// everything is rolled back and the window stays open with what was typed.
// A record that another workstation changed since it was loaded is not written
// over unasked: the user may read it again or keep what was typed.
// It opens with the cursor in the first editor; Tab and Shift+Tab go through
// its controls in the order they appear on screen.
class TDialogInregistrare : public QDialog {
    Q_OBJECT
public:
    TEditorGenericComplex* Editor;

    void Ok();

protected:
    TDialogInregistrare(TDm& dm, QWidget* parent, const QString& titlu, const QSize& marime, int latimeButoane);

    // Writes the record inside the open transaction.
    virtual void Scrie() = 0;
    // Loads the record being edited again from the database.
    virtual void Reincarca() = 0;
    // Who changed on another workstation, for the messages: "Inregistrarea a
    // fost modificata" (or "stearsa" when sters).
    virtual QString CeSaSchimbat(bool sters) const;
    // Remembers what is stored for the record being edited, for "Ok" to compare.
    void RetineStarea(const QString& tabel, int id);
    // Takes a new id from G_ID_<table> and inserts the record with sqlInsert (":id").
    int InsereazaInregistrare(const QString& tabel, const QString& sqlInsert);
    // The column of the editor, where a dialog may put more above it.
    QVBoxLayout* ColoanaEditor() const { return coloanaEditor_; }

    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    TDm& dm_;

private:
    // After another workstation's change: read the record again, or keep what
    // was typed and let the next "Ok" write over that change.
    void LaModificareStraina();

    QVBoxLayout* coloanaEditor_;
    QString tabelStare_;
    int idStare_ = -1;
    TStareInregistrare stare_;
    bool focusInitial_ = false;
};
