/*
 * Builds the batch print dialog: a destination list, a PDF file row, a choice of which pages, and
 * a label that counts what the print will use. Actualizeaza keeps the file row and the count in
 * step with the destination and the page choice. Ok checks the choice before closing. A PDF needs
 * a file name, which gets ".pdf" appended when missing. Paper must go to the printer the
 * calibration was made on. After exec the caller reads Destinatie, Fisier and Pagini().
 */
#include "printing/DialogTiparireLot.h"

#include "common/Mesaje.h"
#include "printing/ServiciiImprimanta.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDialogTiparireLot::TDialogTiparireLot(int elevi, const QStringList& destinatii, const QString& calibrata,
                                       QWidget* parent)
    : QDialog(parent), Destinatie(new QComboBox(this)), Fisier(new QLineEdit(this)),
      Alege(new QPushButton(QStringLiteral("Alege..."), this)), Fata(new QRadioButton(QStringLiteral("Fata"), this)),
      Verso(new QRadioButton(QStringLiteral("Verso"), this)),
      Ambele(new QRadioButton(QStringLiteral("Fata si verso"), this)), Foi(new QLabel(this)), elevi_(elevi),
      calibrata_(calibrata)
{
    setObjectName(QStringLiteral("DialogTiparireLot"));
    setWindowTitle(QStringLiteral("Tipareste selectia"));
    auto* asezare = new QVBoxLayout(this);
    auto* campuri = new QFormLayout;
    Destinatie->addItems(destinatii);
    // indexOf gives -1 when the calibrated printer is not listed, for instance when none was
    // calibrated; std::max then selects the first entry.
    Destinatie->setCurrentIndex(std::max(0, static_cast<int>(destinatii.indexOf(calibrata))));
    campuri->addRow(QStringLiteral("Destinatie:"), Destinatie);
    auto* fisier = new QHBoxLayout;
    fisier->addWidget(Fisier, 1);
    fisier->addWidget(Alege);
    campuri->addRow(QStringLiteral("Fisier PDF:"), fisier);
    auto* pagini = new QHBoxLayout;
    for (QRadioButton* buton : {Fata, Verso, Ambele})
        pagini->addWidget(buton);
    // The signals are connected only further down, so this default and the index set above trigger
    // no update by themselves.
    Ambele->setChecked(true);
    campuri->addRow(QStringLiteral("Pagini:"), pagini);
    asezare->addLayout(campuri);
    asezare->addWidget(Foi);
    auto* butoane = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    butoane->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tipareste"));
    butoane->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Renunt"));
    asezare->addWidget(butoane);

    // The button box's accepted signal does not close the dialog on its own; Ok decides, and calls
    // accept only when its checks pass.
    connect(butoane, &QDialogButtonBox::accepted, this, [this] { Mesaje::Protejat([this] { Ok(); }); });
    connect(butoane, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Destinatie, &QComboBox::currentIndexChanged, this, [this] { Actualizeaza(); });
    for (QRadioButton* buton : {Fata, Verso, Ambele})
        connect(buton, &QRadioButton::toggled, this, [this] { Actualizeaza(); });
    connect(Alege, &QPushButton::clicked, this, [this] {
        const QString cale = CaleFisierPdf(this, QStringLiteral("certificate.pdf"));
        if (!cale.isEmpty())
            Fisier->setText(cale);
    });
    // Fills the label and sets the file row's enabled state for the starting selection, which no
    // signal reported.
    Actualizeaza();
}

bool TDialogTiparireLot::EstePdf() const { return Destinatie->currentText() == IServiciiImprimanta::NumeFisierPdf; }

TPaginiLot TDialogTiparireLot::Pagini() const
{
    if (Fata->isChecked())
        return TPaginiLot::Fata;
    return Verso->isChecked() ? TPaginiLot::Verso : TPaginiLot::Ambele;
}

void TDialogTiparireLot::Actualizeaza()
{
    const bool pdf = EstePdf();
    Fisier->setEnabled(pdf);
    Alege->setEnabled(pdf);
    // The page count is the number of students times the number of page numbers NumerePagini gives
    // for the choice. If it gives two, 30 students make 60 pages; on paper the text counts one
    // sheet per student.
    const int pagini = elevi_ * static_cast<int>(NumerePagini(Pagini()).size());
    Foi->setText(pdf ? QStringLiteral("%1 elevi: fisierul va avea %2 pagini.").arg(elevi_).arg(pagini)
                     : QStringLiteral("%1 elevi: se folosesc %1 foi (%2 pagini tiparite).").arg(elevi_).arg(pagini));
}

void TDialogTiparireLot::Ok()
{
    if (EstePdf()) {
        if (Fisier->text().trimmed().isEmpty()) {
            Mesaje::Informare(QStringLiteral("Alegeti fisierul PDF in care sa fie scrise diplomele."));
            return;
        }
        // The suffix test ignores case. "certificate" becomes "certificate.pdf" and "a.PDF" stays
        // as it is, while "a.txt" becomes "a.txt.pdf". The field itself is changed, so the caller
        // reads the final name.
        if (QFileInfo(Fisier->text()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            Fisier->setText(Fisier->text() + QStringLiteral(".pdf"));
    } else if (Destinatie->currentText() != calibrata_) {
        // A printer other than the calibrated one is refused; the message differs when no printer
        // has been calibrated yet.
        Mesaje::Informare(
            calibrata_.isEmpty()
                ? QStringLiteral("Configureaza imprimanta")
                : QStringLiteral("Tiparirea a fost configurata pe imprimanta \"%1\". Alegeti-o pe aceasta, sau "
                                 "configurati intai imprimanta \"%2\" (Configurare imprimanta).")
                      .arg(calibrata_, Destinatie->currentText()));
        return;
    }
    accept();
}
