#include "Fotograf.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int InaltimeBara = 26;

void Asteapta()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}

TFotograf::TFotograf(const QString& dosar) : dosar_(dosar)
{
    if (!dosar_.mkpath(QStringLiteral(".")))
        throw std::runtime_error("the pictures' folder cannot be made");
}

void TFotograf::Fotografiaza(QWidget* fereastra, const QString& nume)
{
    if (!fereastra->isVisible())
        fereastra->show();
    Asteapta();
    const QImage continut = fereastra->grab().toImage();
    // A plain title bar, so that the picture shows the window's caption as the user sees it.
    QImage imagine(continut.width() + 2, continut.height() + InaltimeBara + 1, QImage::Format_RGB32);
    imagine.fill(QColor(70, 90, 120));
    QPainter pictor(&imagine);
    QFont font = QApplication::font();
    font.setBold(true);
    pictor.setFont(font);
    pictor.setPen(Qt::white);
    pictor.drawText(QRect(10, 0, imagine.width() - 20, InaltimeBara), Qt::AlignVCenter | Qt::AlignLeft,
                    fereastra->windowTitle());
    pictor.drawImage(1, InaltimeBara, continut);
    pictor.end();
    Salveaza(imagine, nume);
}

void TFotograf::Salveaza(const QImage& imagine, const QString& nume)
{
    const QString cale = dosar_.filePath(nume + QStringLiteral(".png"));
    if (!imagine.save(cale))
        throw std::runtime_error(("cannot write " + cale).toStdString());
    facute_ << nume;
}

void TFotograf::FotografiazaModal(const QString& nume, const std::function<void()>& deschide)
{
    std::string eroare = "no modal window for " + nume.toStdString();
    QTimer::singleShot(0, [&] {
        QWidget* fereastra = QApplication::activeModalWidget();
        if (!fereastra)
            return;
        // Nothing may be thrown through Qt's event loop: the error comes after the window closed.
        try {
            Fotografiaza(fereastra, nume);
            eroare.clear();
        } catch (const std::exception& e) {
            eroare = e.what();
        }
        fereastra->close();
    });
    deschide();
    if (!eroare.empty())
        throw std::runtime_error(eroare);
}

void TMesajeFotografiate::Urmatorul(const QString& nume, bool raspuns)
{
    urmatorul_ = nume;
    raspuns_ = raspuns;
}

void TMesajeFotografiate::Informare(const QString& text) { Arata(QMessageBox::Information, text, false); }
void TMesajeFotografiate::Avertizare(const QString& text) { Arata(QMessageBox::Warning, text, false); }

void TMesajeFotografiate::Eroare(const QString& text)
{
    // An error met while the pictures are made is the tool's own failure: say what it was.
    std::fprintf(stderr, "merovat_poze_ghid: the program said: %s\n", text.toUtf8().constData());
    Arata(QMessageBox::Critical, text, false);
}
bool TMesajeFotografiate::Confirmare(const QString& text) { return Arata(QMessageBox::Question, text, true); }

bool TMesajeFotografiate::Arata(int icoana, const QString& text, bool intrebare)
{
    Aratate << text;
    if (urmatorul_.isEmpty())
        return true;
    // The same box the program shows (MesajeQt), here not modal, so that it can be photographed and closed.
    QMessageBox caseta(static_cast<QMessageBox::Icon>(icoana), QStringLiteral("Merovat"), text,
                       intrebare ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                       QApplication::activeWindow());
    if (intrebare)
        caseta.setDefaultButton(QMessageBox::No);
    fotograf_.Fotografiaza(&caseta, urmatorul_);
    urmatorul_.clear();
    return raspuns_;
}
