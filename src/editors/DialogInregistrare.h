#pragma once

#include <QDialog>

class TDm;
class TEditorGenericComplex;
class QVBoxLayout;

// A modal window that edits one record of an entity table: its generated
// editor on the left, "Ok" and "Renunt" on the right. "Ok" checks every editor,
// then writes the record and all its values in one transaction; after an error
// everything is rolled back and the window stays open with what was typed.
class TDialogInregistrare : public QDialog {
    Q_OBJECT
public:
    TEditorGenericComplex* Editor;

    void Ok();

protected:
    TDialogInregistrare(TDm& dm, QWidget* parent, const QString& titlu, const QSize& marime, int latimeButoane);

    // Writes the record inside the open transaction.
    virtual void Scrie() = 0;
    // Takes a new id from G_ID_<table> and inserts the record with sqlInsert (":id").
    int InsereazaInregistrare(const QString& tabel, const QString& sqlInsert);
    // The column of the editor, where a dialog may put more above it.
    QVBoxLayout* ColoanaEditor() const { return coloanaEditor_; }

    TDm& dm_;

private:
    QVBoxLayout* coloanaEditor_;
};
