#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <vector>

// The words of a PDF's page (the first unless said otherwise) with their boxes in millimetres from the
// page's top-left corner, as poppler's pdftotext reports them.
struct TCuvantPdf {
    QString text;
    QRectF cutie;
};

inline std::vector<TCuvantPdf> CuvintePdf(const QString& cale, int pagina = 1)
{
    const QString numar = QString::number(pagina);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), numar,
                                                 QStringLiteral("-l"), numar, cale, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression cuvant(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<TCuvantPdf> cuvinte;
    constexpr double mmPePunct = 25.4 / 72.0;
    for (auto it = cuvant.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF stangaSus(m.captured(1).toDouble() * mmPePunct, m.captured(2).toDouble() * mmPePunct);
        const QPointF dreaptaJos(m.captured(3).toDouble() * mmPePunct, m.captured(4).toDouble() * mmPePunct);
        cuvinte.push_back({m.captured(5), QRectF(stangaSus, dreaptaJos)});
    }
    return cuvinte;
}

// The number of pages of a PDF, as poppler's pdfinfo reports it (0 when it cannot read it).
inline int PaginiPdf(const QString& cale)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {cale});
    pdfinfo.waitForFinished(30000);
    static const QRegularExpression pagini(QStringLiteral(R"(Pages:\s+(\d+))"));
    return pagini.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).toInt();
}
