/*
 * A fixed-size dialog showing the sheet, an arrow for the feed direction, the printer's name, two
 * margin boxes and a mirror check box. Executa picks the pictures from the page and the
 * opposite-side setting, fills the boxes and runs the dialog. It then stores the check box choice
 * and reads the margins back through Milimetri, which throws on bad input.
 */
#include "printing/InsertPaperForm.h"

#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "printing/AllStuffReg.h"
#include "printing/MarginiFoaie.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTransform>

namespace {

// Formats with up to 15 significant digits in the current locale, the same locale Milimetri parses
// with.
QString CaNumar(double valoare) { return QLocale().toString(valoare, 'g', 15); }

// The margin typed in a box: a number of millimetres that keeps the page on the sheet.
double Milimetri(const QLineEdit& caseta, bool stanga)
{
    const QString text = caseta.text();
    bool ok = false;
    const double valoare = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw EMerovat(QStringLiteral("\"%1\" nu este un numar de milimetri.").arg(text));
    if (!MarginiFoaie::PeFoaie(valoare, stanga))
        throw EMerovat(MarginiFoaie::InAfaraFoii(
            stanga ? QStringLiteral("Marginea stanga") : QStringLiteral("Marginea sus"), valoare, stanga));
    return valoare;
}

}

TInsertPaperForm::TInsertPaperForm(QWidget* parent)
    : QDialog(parent), Imagine(new QLabel(this)), Sageata(new QLabel(Imagine)), Imprimanta(new QLabel(this)),
      Stanga(new QLineEdit(this)), Sus(new QLineEdit(this)),
      Oglinda(new QCheckBox(QStringLiteral("Tiparesc imaginea in oglinda"), this))
{
    setWindowTitle(QStringLiteral("Introduceti diploma in imprimanta"));
    setFixedSize(557, 298);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);
    Imagine->setGeometry(16, 8, 200, 283);
    Sageata->setGeometry(0, 0, 30, 68);
    Sageata->setAttribute(Qt::WA_TranslucentBackground);
    auto* text = new QLabel(QStringLiteral("Va rog sa introduceti diploma in imprimanta, asa cum apare in imaginea din stanga."), this);
    text->setGeometry(224, 24, 321, 41);
    text->setWordWrap(true);
    Imprimanta->setGeometry(224, 70, 321, 36);
    Imprimanta->setWordWrap(true);
    Imprimanta->setTextFormat(Qt::PlainText);
    (new QLabel(QStringLiteral("Margine stanga, in milimetri."), this))->move(224, 112);
    Stanga->setGeometry(246, 134, 299, 22);
    (new QLabel(QStringLiteral("Margine sus, in milimetri."), this))->move(224, 160);
    Sus->setGeometry(246, 180, 299, 22);
    Oglinda->move(248, 224);
    Oglinda->adjustSize();
    Oglinda->setToolTip(QStringLiteral("Utilizati aceasta bifa pentru a va asigura\nca diploma NU se introduce in imprimanta\n"
                                       "cu cotorul inainte."));
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setGeometry(248, 264, 75, 25);
    ok->setDefault(true);
    auto* renunt = new QPushButton(QStringLiteral("Renunt"), this);
    renunt->setGeometry(328, 264, 75, 25);
    // Ok throws from Milimetri before it reaches accept, so a bad margin leaves the dialog open.
    connect(ok, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { Ok(); }); });
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);
    connect(Oglinda, &QCheckBox::toggled, this, &TInsertPaperForm::ArataImaginea);
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

QPixmap TInsertPaperForm::ImagineColii(int numar)
{
    // The landscape sheet stands upright as it goes into the printer.
    const QImage foaie(numar % 2 == 1 ? QStringLiteral(":/fata.jpg") : QStringLiteral(":/verso.jpg"));
    const QImage portret = foaie.transformed(QTransform().rotate(numar <= 2 ? 90 : 270));
    QPixmap imagine(200, 283);
    imagine.fill(Qt::white);
    QPainter p(&imagine);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, 200, 283), portret);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawRect(0, 0, 199, 282);
    return imagine;
}

QPixmap TInsertPaperForm::ImagineSageata(bool inJos)
{
    QPixmap imagine(30, 68);
    imagine.fill(Qt::transparent);
    QPainter p(&imagine);
    p.setRenderHint(QPainter::Antialiasing);
    if (inJos) {
        // Translating to the far corner before rotating by 180° keeps the downward arrow inside
        // the 30 × 68 pixmap.
        p.translate(30, 68);
        p.rotate(180);
    }
    QPainterPath sageata;
    sageata.moveTo(15, 2);
    sageata.lineTo(28, 24);
    sageata.lineTo(20, 24);
    sageata.lineTo(20, 66);
    sageata.lineTo(10, 66);
    sageata.lineTo(10, 24);
    sageata.lineTo(2, 24);
    sageata.closeSubpath();
    p.fillPath(sageata, QColor(220, 0, 0));
    return imagine;
}

void TInsertPaperForm::ArataImaginea()
{
    Imagine->setPixmap(ImagineColii(Oglinda->isChecked() ? ImagineCuBifa : ImagineFaraBifa));
}

void TInsertPaperForm::Ok()
{
    Milimetri(*Stanga, true);
    Milimetri(*Sus, false);
    accept();
}

int TInsertPaperForm::Executa(int pagina, double& stanga, double& sus, bool& roteste, TSetariTiparire& setari)
{
    static const struct {
        const char* titlu;
        int faraBifa;
        int cuBifa;
    } variante[2][2] = {{{"(1)", 3, 1}, {"(2)", 2, 4}}, {{"(3)", 2, 4}, {"(4)", 1, 3}}};
    const auto& v = variante[pagina == 0 ? 0 : 1][setari.PeParteaOpusa ? 1 : 0];
    setWindowTitle(QString::fromLatin1(v.titlu));
    Imprimanta->setText(QStringLiteral("Imprimanta: ") + setari.NumeImprimanta);
    ImagineFaraBifa = v.faraBifa;
    ImagineCuBifa = v.cuBifa;
    // Feed modes 1 and 3 point the arrow down; any other mode points it up.
    const bool inJos = setari.ModAlimentare == 1 || setari.ModAlimentare == 3;
    Sageata->setPixmap(ImagineSageata(inJos));
    const QString ales = pagina == 0 ? setari.OglindescFata : setari.OglindescVerso;
    // "*" means no stored choice: the box is then checked for the front when the arrow points
    // down, or for the back when it points up. Otherwise only "D" checks it.
    Oglinda->setChecked(ales == QLatin1String("*") ? (pagina == 0) == inJos : ales == QLatin1String("D"));
    Stanga->setText(CaNumar(stanga));
    Sus->setText(CaNumar(sus));
    ArataImaginea();
    const int rezultat = exec();
    roteste = Oglinda->isChecked();
    (pagina == 0 ? setari.OglindescFata : setari.OglindescVerso) = roteste ? QStringLiteral("D") : QStringLiteral("N");
    // The margins are read after any ending, Renunt included, so a bad box throws even on cancel.
    stanga = Milimetri(*Stanga, true);
    sus = Milimetri(*Sus, false);
    return rezultat;
}
