// Draws the program's icon, a certificate sheet with its seal, as merovat.svg and
// as merovat-<size>.png for the sizes of the desktop's icon theme. One list of
// shapes feeds both, so the pictures and the SVG never differ.
// To remake them, from the repository root, after building the merovat_icoana target:
//   QT_QPA_PLATFORM=offscreen ./build/tools/icoana/merovat_icoana resources/pachet/icoane

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// The icon is drawn on a square of this many units.
constexpr double Side = 256;
// Each size yields one PNG; the shapes are always laid out on the Side square and scaled down to
// fit.
const int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

const QColor Paper(246, 239, 220);
const QColor Accent(38, 66, 112);
const QColor Ink(52, 58, 68);
const QColor Seal(178, 34, 34);

// One record holds everything both back ends need, so paint() and svgElement() read the same
// fields and cannot drift apart.
struct Shape
{
    enum Kind { Sheet, Bar, Line, Disc } kind;
    QRectF box;            // a line runs along the middle of its box
    QColor fill, stroke;   // an invalid colour draws nothing
    // Measured in the units of the Side square, so it shrinks with the painter's scale in the
    // PNGs.
    double strokeWidth = 0;
};

// Shapes are drawn in list order, so later ones cover earlier ones; the seal disc comes last and
// sits on top of the sheet.
std::vector<Shape> shapes()
{
    std::vector<Shape> s{
        {Shape::Sheet, QRectF(40, 20, 176, 216), Paper, Accent, 10},
        {Shape::Bar, QRectF(66, 46, 124, 22), Accent, QColor(), 0},
    };
    const double lengths[] = {124, 96, 124, 70};
    // Rows land at y = 94, 122, 150 and 178; the last is only 70 long (x 66 to 136), which keeps
    // it clear of the seal that starts at x 142.
    for (int i = 0; i < 4; ++i)
        s.push_back({Shape::Line, QRectF(66, 94 + i * 28, lengths[i], 0), QColor(), Ink, 9});
    s.push_back({Shape::Disc, QRectF(142, 164, 62, 62), Seal, Paper, 6});
    return s;
}

// name() gives #rrggbb, so any alpha in a colour is lost in the SVG.
QString svgColour(const QColor &c) { return c.isValid() ? c.name() : QStringLiteral("none"); }

void paint(QPainter &p, const Shape &shape)
{
    // The round cap matches the stroke-linecap="round" that svgElement writes for lines.
    p.setPen(shape.stroke.isValid() ? QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap)
                                    : QPen(Qt::NoPen));
    p.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
    const QRectF &b = shape.box;
    switch (shape.kind) {
    // The corner radius 14 must stay equal to rx="14" in svgElement, or the PNGs and the SVG will
    // differ.
    case Shape::Sheet: p.drawRoundedRect(b, 14, 14); break;
    case Shape::Bar: p.drawRect(b); break;
    // A line's box has zero height, so its top edge is the line itself.
    case Shape::Line: p.drawLine(b.topLeft(), b.topRight()); break;
    case Shape::Disc: p.drawEllipse(b); break;
    }
}

QString svgElement(const Shape &shape)
{
    const QRectF &b = shape.box;
    const QString paint = QStringLiteral(" fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\"")
                              .arg(svgColour(shape.fill), svgColour(shape.stroke))
                              .arg(shape.strokeWidth);
    switch (shape.kind) {
    case Shape::Sheet:
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"14\"%5/>")
            .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height()).arg(paint);
    case Shape::Bar:
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5/>")
            .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height()).arg(paint);
    case Shape::Line:
        // %2 is used twice, so y2 always equals y1 and the line stays horizontal.
        return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke-linecap=\"round\"%4/>")
            .arg(b.left()).arg(b.top()).arg(b.right()).arg(paint);
    case Shape::Disc:
        return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"%4/>")
            .arg(b.center().x()).arg(b.center().y()).arg(b.width() / 2).arg(paint);
    }
    // Reached only for a kind outside the enum.
    return QString();
}

void writeSvg(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("Cannot write %s", qPrintable(path));
    QTextStream out(&file);
    out << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
               .arg(Side);
    for (const Shape &shape : shapes())
        out << "  " << svgElement(shape) << '\n';
    out << "</svg>\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    writeSvg(folder + QStringLiteral("merovat.svg"));
    for (const int size : Sizes) {
        // The transparent fill leaves the corners outside the rounded sheet clear.
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // For size 16 the factor is 0.0625, so the sheet's 10-unit border becomes 0.625 pixels.
        p.scale(size / Side, size / Side);
        for (const Shape &shape : shapes())
            paint(p, shape);
        // Painting is finished before the image is saved.
        p.end();
        const QString out = folder + QStringLiteral("merovat-%1.png").arg(size);
        if (!image.save(out, "PNG"))
            qFatal("Cannot write %s", qPrintable(out));
    }
    return 0;
}
