#pragma once

#include <QDialog>

class TDm;
class TEditorGenericComplex;
class QVBoxLayout;

// A modal window that edits one record of an entity table: its generated
// editor on the left, "Ok" and "Renunt" on the right. "Ok" checks every editor,
// then writes the record and all its values in one transaction; after an error
// everything is rolled back and the window stays open with what was typed.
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
    // Takes a new id from G_ID_<table> and inserts the record with sqlInsert (":id").
    int InsereazaInregistrare(const QString& tabel, const QString& sqlInsert);
    // The column of the editor, where a dialog may put more above it.
    QVBoxLayout* ColoanaEditor() const { return coloanaEditor_; }

    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    TDm& dm_;

private:
    QVBoxLayout* coloanaEditor_;
    bool focusInitial_ = false;
};
