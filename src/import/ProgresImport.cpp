/*
 * A modal progress dialog for the import, moved on by DupaRand after each committed row. DupaRand
 * also runs pending events, so the "Opreste" button can be pressed between rows.
 */
#include "import/ProgresImport.h"

#include "import/ImportElevi.h"

#include <QCoreApplication>

TProgresImport::TProgresImport(int randuri, QWidget* parent) : QProgressDialog(parent)
{
    setWindowTitle(QStringLiteral("Preluare din Excel"));
    setLabelText(QStringLiteral("Se preiau elevii din foaia de calcul..."));
    setCancelButtonText(QStringLiteral("Opreste"));
    // The maximum is at least 1, because a range of 0 to 0 would turn the bar into a busy
    // indicator for an empty sheet.
    setRange(0, std::max(randuri, 1));
    // The whole program waits for the run: no other window may start work meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setMinimumDuration(0);
    // Reaching the maximum must neither hide nor reset the dialog, so the last counts stay
    // visible.
    setAutoClose(false);
    setAutoReset(false);
    setValue(0);
}

bool TProgresImport::DupaRand(const TRezultatImport& rezultat, const QString& nume)
{
    // Rows without a CNP count as done too. The bar value is capped at the maximum.
    const int facute = rezultat.preluati + rezultat.faraCnp;
    setLabelText(QStringLiteral("Randuri preluate: %1 din %2\n%3").arg(facute).arg(maximum()).arg(nume));
    setValue(std::min(facute, maximum()));
    QCoreApplication::processEvents();
    return !wasCanceled();
}
