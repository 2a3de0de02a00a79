/*
 * Provides a warning dialog with steps for setting the default language, and two static helpers.
 * CodificareRomana checks the character set of the process's current C locale through nl_langinfo.
 * DeschidePagina starts the first known desktop settings tool found on the PATH. The dialog's
 * width is fixed, so adjustSize lets the word-wrapped labels set its height.
 */
#include "app/ErrCodePage.h"

#include "app/AsezareFerestre.h"
#include "app/OprireLaSemnal.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <clocale>
#include <langinfo.h>

namespace {

// Makes an Arial label in a pixel size, word-wrapped; a colour is applied through a style sheet
// only when one is given.
QLabel* Text(const QString& text, int pixeli, bool ingrosat, QWidget* parinte, const QString& culoare = {})
{
    auto* eticheta = new QLabel(text, parinte);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixeli);
    font.setBold(ingrosat);
    eticheta->setFont(font);
    eticheta->setWordWrap(true);
    if (!culoare.isEmpty())
        eticheta->setStyleSheet(QStringLiteral("color: %1;").arg(culoare));
    return eticheta;
}

}

// With CustomizeWindowHint and only WindowTitleHint, the title bar shows no close or system
// buttons.
TErrCodePage::TErrCodePage(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Eroare de limba implicita"));
    setFixedWidth(483);
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(17, 12, 17, 12);
    asezare->addWidget(Text(QStringLiteral("Am identificat o problema"), 16, true, this, QStringLiteral("maroon")));
    asezare->addWidget(Text(QStringLiteral("Limba implicita a programelor pentru calculatorul dumneavoastra nu este limba "
                                           "romana. Pentru a putea tipari diplomele CU DIACRITICE este necesar sa "
                                           "stabiliti limba implicita limba romana."),
                            13, false, this));
    asezare->addWidget(Text(QStringLiteral("Instructiuni pentru Windows XP"), 13, true, this));
    auto* pasi = new QGridLayout;
    // The "(1)" marker spans two rows, the text and its button, and stays at the top.
    pasi->addWidget(Text(QStringLiteral("(1)"), 28, true, this, QStringLiteral("maroon")), 0, 0, 2, 1, Qt::AlignTop);
    pasi->addWidget(Text(QStringLiteral("Apasati butonul de mai jos pentru a deschide pagina \"Regional and Language "
                                        "Options\" din Control Panel:"),
                         13, false, this), 0, 1);
    auto* deschide = new QPushButton(QStringLiteral("Deschide pagina"), this);
    pasi->addWidget(deschide, 1, 1, Qt::AlignLeft);
    pasi->addWidget(Text(QStringLiteral("(2)"), 28, true, this, QStringLiteral("maroon")), 2, 0, Qt::AlignTop);
    pasi->addWidget(Text(QStringLiteral("Apoi mergeti in tabul \"Advanced\" si alegeti limba implicita limba Romana."),
                         13, false, this), 2, 1);
    // Only the text column stretches, so the markers keep their narrow width.
    pasi->setColumnStretch(1, 1);
    asezare->addLayout(pasi);
    auto* linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);
    asezare->addWidget(linie);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    asezare->addWidget(ok, 0, Qt::AlignRight);
    connect(deschide, &QPushButton::clicked, this, &TErrCodePage::DeschidePagina);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    CenterOnMonitor(this);
}

bool TErrCodePage::CodificareRomana()
{
    // Normalizes the name before comparing: upper case without dashes, so "utf-8" becomes "UTF8"
    // and "ISO-8859-2" becomes "ISO88592". The result depends on the locale the process selected
    // with setlocale.
    const QString setCaractere = QString::fromLatin1(nl_langinfo(CODESET)).toUpper().remove(QLatin1Char('-'));
    // The accepted sets are UTF-8, ISO 8859-2, ISO 8859-16 and code page 1250 under either
    // spelling; any other name fails.
    return setCaractere == QLatin1String("UTF8") || setCaractere == QLatin1String("ISO88592")
           || setCaractere == QLatin1String("ISO885916") || setCaractere == QLatin1String("CP1250")
           || setCaractere == QLatin1String("WINDOWS1250");
}

void TErrCodePage::DeschidePagina()
{
    // Candidates are tried in this order, each with the arguments that open its regional page
    // where one is given.
    const std::pair<const char*, QStringList> aplicatii[] = {
        {"gnome-control-center", {QStringLiteral("region")}},
        {"systemsettings", {QStringLiteral("kcm_regionandlang")}},
        {"xfce4-settings-manager", {}},
        {"lxqt-config-locale", {}},
    };
    for (const auto& aplicatie : aplicatii) {
        // findExecutable searches the PATH and returns an empty string when the program is absent.
        const QString cale = QStandardPaths::findExecutable(QString::fromLatin1(aplicatie.first));
        if (!cale.isEmpty()) {
            // Only the first tool found is started, detached from this process; when none is found
            // nothing happens.
            TOprireLaSemnal::FaraBlocare([&] { QProcess::startDetached(cale, aplicatie.second); });
            return;
        }
    }
}
