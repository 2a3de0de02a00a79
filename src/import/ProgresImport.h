#pragma once

#include <QProgressDialog>

struct TRezultatImport;

// The window shown while the import runs: rows done of rows to do, the name of
// the graduate just written and "Opreste". Stopping takes effect after the row
// being written is committed. Keeps the window responsive between rows.
class TProgresImport : public QProgressDialog {
    Q_OBJECT
public:
    TProgresImport(int randuri, QWidget* parent);

    // After a committed row: shows the counts and the name; false once the user stopped the run.
    bool DupaRand(const TRezultatImport& rezultat, const QString& nume);
};
