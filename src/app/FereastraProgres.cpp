/*
 * Shows the window at once in the constructor, then pumps events so it is painted before the
 * caller starts its task. AdaugaLinie pumps events again after each line. Both exclude user input,
 * so clicks made during the task are not handled.
 */
#include "app/FereastraProgres.h"

#include "app/AsezareFerestre.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

TFereastraProgres::TFereastraProgres(const QString& titlu, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Eticheta(new QLabel(text, this)), Linii(new QPlainTextEdit(this))
{
    setWindowTitle(titlu);
    setModal(true);
    resize(520, 300);
    auto* bara = new QProgressBar(this);
    // A range of 0 to 0 makes the bar a busy indicator with no percentage.
    bara->setRange(0, 0);
    Linii->setReadOnly(true);
    // Only the last 2000 lines are kept; older ones are dropped.
    Linii->setMaximumBlockCount(2000);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(Eticheta);
    asezare->addWidget(bara);
    asezare->addWidget(Linii);
    CenterOnMonitor(this);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFereastraProgres::AdaugaLinie(const QString& linie)
{
    Linii->appendPlainText(linie);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
