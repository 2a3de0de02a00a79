// Draws the pictures of the blank pre-printed sheet (front and back) shown behind the certificate pages.
// To remake them, from the repository root, after building the merovat_fundaluri target:
//   QT_QPA_PLATFORM=offscreen ./build/tools/fundaluri/merovat_fundaluri resources/certificat.tsv resources

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Every picture has this fixed size in pixels, and each box read from the layout is scaled from
// its page's layout units to it.
constexpr int Width = 1169;
constexpr int Height = 827;
// Layout units per inch: screen pixels at zoom 200.
constexpr double UnitsPerInch = 200.0 * 96 / 100 * 1.051403996;

const QColor Paper(246, 239, 220);
// Alpha 38 of 255 keeps the wave mesh faint, so it shows through behind the text without hiding
// it.
const QColor Pattern(196, 170, 120, 38);
const QColor Accent(38, 66, 112);
const QColor Ink(52, 58, 68);
const QColor Dots(70, 70, 70);
const QColor Braid(38, 66, 112, 150);
const QColor Watermark(38, 66, 112, 90);

// code is the page's key, matched by the zona rows and the Captions table; picture is the output
// file name; unitsWide and unitsHigh are the page size in layout units, truncated to whole units.
struct Page
{
    QString code, picture;
    double unitsWide = 0, unitsHigh = 0;
};

// Boxes of one page in picture pixels, by field code ("D_NUME") or field code and part ("D_NOTA_1/cifre").
using Boxes = QHash<QString, QRectF>;

// pages keeps the file's order, which is the order the pictures are drawn in; boxes is keyed by
// page code.
struct Layout
{
    QList<Page> pages;
    QHash<QString, Boxes> boxes;
};

// Reads tab-separated rows: "pagina" rows with at least 8 columns and "zona" rows with at least
// 10. Every other row, and any row with too few columns, is skipped. A file that cannot be opened
// stops the run through qFatal.
Layout readLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("Cannot read %s", qPrintable(path));
    Layout layout;
    QHash<QString, Page> pages;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        // split always gives at least one element, so c[0] exists even on an empty line.
        if (c[0] == QLatin1String("pagina") && c.size() >= 8) {
            // Columns 4 and 5 are divided by 25.4, so they are millimetres; for example 10 mm *
            // 201.87 / 25.4 = 79.47, truncated to 79 units.
            const Page page{c[1], c[7], std::trunc(c[4].toDouble() * UnitsPerInch / 25.4),
                            std::trunc(c[5].toDouble() * UnitsPerInch / 25.4)};
            layout.pages.append(page);
            pages.insert(page.code, page);
        } else if (c[0] == QLatin1String("zona") && c.size() >= 10) {
            // The scale comes from a page already read, so a page's pagina row must come before
            // its zona rows.
            const Page &page = pages[c[1]];
            // For example, a page 2360 units wide gives sx = 1169 / 2360 ≈ 0.495 pixels per unit.
            const double sx = Width / page.unitsWide, sy = Height / page.unitsHigh;
            // A non-empty part column joins the key after a slash: "D_NOTA_1" with "cifre" gives
            // "D_NOTA_1/cifre".
            const QString key = c[4].isEmpty() ? c[3] : c[3] + QLatin1Char('/') + c[4];
            // Columns 6 to 9 are x, y, width and height in layout units; QHash::insert replaces an
            // earlier box with the same key, so the last row wins.
            layout.boxes[c[1]].insert(key, QRectF(c[6].toDouble() * sx, c[7].toDouble() * sy,
                                                  c[8].toDouble() * sx, c[9].toDouble() * sy));
        }
    }
    return layout;
}

// The size is in pixels, not points, so the text size does not depend on the image's resolution;
// spacing adds that many pixels after each character.
QFont font(const char *family, int pixels, bool bold = false, bool italic = false, double spacing = 0)
{
    QFont f{QString::fromLatin1(family)};
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

// Left end of a text of the given width whose left end, middle or right end (align) sits at x.
double leftEnd(double x, double width, Qt::Alignment align)
{
    // Only the exact flag values are matched; any other alignment value is treated as left.
    if (align == Qt::AlignRight)
        return x - width;
    if (align == Qt::AlignHCenter)
        return x - width / 2;
    return x;
}

// Writes text on a baseline.
void write(QPainter &p, double x, double baseline, const QString &text, const QFont &f,
           Qt::Alignment align = Qt::AlignLeft, const QColor &color = Ink)
{
    // drawText at a QPointF puts the baseline at y, and the width is measured with the same font
    // used to draw, so the alignment comes out exact.
    p.setFont(f);
    p.setPen(color);
    p.drawText(QPointF(leftEnd(x, QFontMetricsF(f).horizontalAdvance(text), align), baseline), text);
}

// Pen and brush are left set on the painter afterwards, so later drawing sets its own.
void dottedLine(QPainter &p, double left, double right, double y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Dots);
    // Dots 3 px apart and inset 0.7 px keep the ink inside left..right; for left 10 and right 20
    // they fall at 10.7, 13.7 and 16.7, and 19.7 stops the loop because it is past 19.3.
    for (double x = left + 0.7; x <= right - 0.7; x += 3)
        p.drawEllipse(QPointF(x, y), 0.65, 0.65);
}

// Every text box gets a dotted line at its bottom edge; the digits of the personal code get cells.
void fieldLines(QPainter &p, const Boxes &boxes)
{
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        const QRectF &r = it.value();
        // Only the per-digit parts of the CNP boxes get outlined cells; every other key, whole
        // fields and other parts alike, gets a dotted bottom line.
        if (it.key().contains(QLatin1String("_CNP/"))) {
            p.setPen(QPen(Dots, 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        } else {
            dottedLine(p, r.left(), r.right(), r.bottom());
        }
    }
}

// Left and Right sit 4 px beside the box; Stem sits only 1.5 px before it, so the word reads as
// one with the box's ending; Above is left-aligned over the box's left edge; AboveCentre is
// centred over the box.
enum class Side { Left, Stem, Right, Above, AboveCentre };

// page is the page code and box the layout key; text is UTF-8, which is why captions() converts it
// with fromUtf8.
struct Caption
{
    const char *page, *box;
    Side side;
    const char *text;
};

// Printed words next to the text boxes; Stem words are completed by the box right after them.
const Caption Captions[] = {
    {"FATA", "C_ABREVIERE", Side::Left, "Domnul/Doamna"},
    {"FATA", "C_NIVEL_INVATAMANT_L1", Side::Left, "a absolvit"},
    {"FATA", "C_DURATA_CURSURI", Side::Left, "cu durata de"},
    {"FATA", "C_DURATA_CURSURI", Side::Right, "ani, la"},
    {"FATA", "C_LOCALITATEA_PROVENIENTA", Side::Left, "din localitatea"},
    {"FATA", "C_JUDETUL_PROVENIENTA", Side::Left, "judeţul"},
    {"FATA", "C_CNP/1", Side::Left, "CNP"},
    {"FATA", "C_NIVEL_INVATAMANT_2", Side::Left, "şi a promovat"},
    {"FATA", "C_FORMA_ABSOLVIRE_L1", Side::Left, "forma de absolvire"},
    {"FATA", "C_SESIUNEA", Side::Left, "în sesiunea"},
    {"FATA", "C_ANUL_SESIUNII", Side::Left, "anul"},
    {"FATA", "C_SCOALA_ORGANIZATOARE_L1", Side::Left, "organizat la"},
    {"FATA", "C_LOCALITATEA_SCOALA_ORGANIZATOARE", Side::Left, "în localitatea"},
    {"FATA", "C_JUDETUL_SCOALA_ORGANIZATOARE", Side::Left, "judeţul"},
    {"FATA", "C_ARTICOL", Side::Stem, "absolvent"},
    {"FATA", "C_ARTICOL_1", Side::Stem, "calificat"},
    {"FATA", "C_MESERIA", Side::Left, "meseria"},
    {"FATA", "C_PRESEDINTE_COMISIE", Side::Left, "Preşedintele comisiei"},
    {"FATA", "D_ABREVIERE", Side::Above, "Domnul/Doamna"},
    {"FATA", "D_NIVEL_INVATAMANT_2", Side::Left, "a absolvit"},
    {"FATA", "D_DURATA_CURSURI", Side::Left, "cu durata de"},
    {"FATA", "D_DURATA_CURSURI", Side::Right, "ani, la"},
    {"FATA", "D_LOCALITATEA_PROVENIENTA", Side::Left, "din localitatea"},
    {"FATA", "D_JUDETUL_PROVENIENTA", Side::Left, "judeţul"},
    {"FATA", "D_CNP/1", Side::Left, "CNP"},
    {"FATA", "D_NIVEL_INVATAMANT_3", Side::Left, "şi a promovat"},
    {"FATA", "D_FORMA_ABSOLVIRE", Side::Left, "forma de absolvire"},
    {"FATA", "D_SESIUNEA", Side::Left, "în sesiunea"},
    {"FATA", "D_ANUL_SESIUNII", Side::Left, "anul"},
    {"FATA", "D_SCOALA_ORGANIZATOARE", Side::Left, "organizat la"},
    {"FATA", "D_LOCALITATEA_SCOALA_ORGANIZATOARE", Side::Left, "în localitatea"},
    {"FATA", "D_JUDETUL_SCOALA_ORGANIZATOARE", Side::Left, "judeţul"},
    {"FATA", "D_ARTICOL", Side::Stem, "absolvent"},
    {"FATA", "D_ARTICOL_1", Side::Stem, "calificat"},
    {"FATA", "D_MESERIA", Side::Left, "meseria"},
    {"FATA", "D_PRESEDINTE_COMISIE", Side::AboveCentre, "Preşedintele comisiei"},
    {"SPATE", "D_FORMA_ABSOLVIRE", Side::Left, "Forma de absolvire"},
    {"SPATE", "D_SCOALA_ORGANIZATOARE", Side::Left, "organizat la"},
    {"SPATE", "D_LOCALITATEA_SCOALA_ORGANIZATOARE", Side::Left, "în localitatea"},
    {"SPATE", "D_JUDETUL_SCOALA_ORGANIZATOARE", Side::Left, "judeţul"},
    {"SPATE", "D_SESIUNEA", Side::Left, "în sesiunea"},
    {"SPATE", "D_ANUL_SESIUNII", Side::Left, "anul"},
    {"SPATE", "D_PRESEDINTE_COMISIE", Side::AboveCentre, "Preşedintele comisiei"},
    {"SPATE", "D_SECRETAR_COMISIE", Side::AboveCentre, "Secretarul comisiei"},
    {"SPATE", "C_FORMA_ABSOLVIRE", Side::Left, "Forma de absolvire"},
    {"SPATE", "C_SCOALA_ORGANIZATOARE", Side::Left, "organizat la"},
    {"SPATE", "C_LOCALITATEA_SCOALA_ORGANIZATOARE", Side::Left, "în localitatea"},
    {"SPATE", "C_JUDETUL_SCOALA_ORGANIZATOARE", Side::Left, "judeţul"},
    {"SPATE", "C_SESIUNEA", Side::Left, "în sesiunea"},
    {"SPATE", "C_ANUL_SESIUNII", Side::Left, "anul"},
    {"SPATE", "C_PRESEDINTE_COMISIE", Side::Above, "Preşedintele comisiei"},
    {"SPATE", "C_SECRETAR_COMISIE", Side::Left, "Secretarul comisiei"},
};

// A missing key stops the run, so a caption or table part is never drawn at a default position.
QRectF box(const Boxes &boxes, const QString &key)
{
    if (!boxes.contains(key))
        qFatal("The layout has no box %s", qPrintable(key));
    return boxes[key];
}

// Writes a caption where asked, unless its ink would touch a box: then lifts it by up to 2 px,
// then makes it smaller, until it clears every box.
void placeCaption(QPainter &p, const Boxes &boxes, double x, double baseline, Qt::Alignment align,
                  const QString &text, int pixels)
{
    // At most 3 tries per size and one pixel smaller each round; size 7 writes without checking,
    // so the loop ends for any start size of 7 or more. For example, an 11 px caption that touches
    // a box at lifts 0, 1 and 2 is tried again at 10 px.
    for (int size = pixels;; --size) {
        const QFont f = font("Liberation Serif", size);
        const QFontMetricsF metrics(f);
        // The anchor uses the advance width while the overlap test uses only the ink, so side
        // bearings may overlap a box.
        const double left = leftEnd(x, metrics.horizontalAdvance(text), align);
        for (int lift = 0; lift <= 2; ++lift) {
            // tightBoundingRect is relative to the baseline origin, so moving it to (left,
            // baseline - lift) gives the ink's place on the picture.
            const QRectF ink = metrics.tightBoundingRect(text).translated(left, baseline - lift);
            // Every box on the page is tested, the caption's own box included.
            if (size == 7 || std::none_of(boxes.begin(), boxes.end(),
                                          [&](const QRectF &r) { return r.intersects(ink); })) {
                write(p, left, baseline - lift, text, f);
                return;
            }
        }
    }
}

// Only the Captions entries of this page are used; each entry's box must exist, or box() stops the
// run.
void captions(QPainter &p, const QString &page, const Boxes &boxes)
{
    for (const Caption &c : Captions) {
        if (page != QLatin1String(c.page))
            continue;
        const QString key = QString::fromLatin1(c.box);
        const QRectF r = box(boxes, key);
        // Counterfoil keys (C_) get 10 px captions and certificate keys 11 px, matching the
        // smaller counterfoil layout.
        const int pixels = key.startsWith(QLatin1String("C_")) ? 10 : 11;
        const QString text = QString::fromUtf8(c.text);
        switch (c.side) {
        // The baseline sits 3 px above the box's bottom edge, the same height as the dotted line
        // drawn later by fieldLines.
        case Side::Left: placeCaption(p, boxes, r.left() - 4, r.bottom() - 3, Qt::AlignRight, text, pixels); break;
        case Side::Stem: placeCaption(p, boxes, r.left() - 1.5, r.bottom() - 3, Qt::AlignRight, text, pixels); break;
        case Side::Right: placeCaption(p, boxes, r.right() + 4, r.bottom() - 3, Qt::AlignLeft, text, pixels); break;
        // Baseline 3 px above the box's top edge, starting at its left edge.
        case Side::Above: placeCaption(p, boxes, r.left(), r.top() - 3, Qt::AlignLeft, text, pixels); break;
        case Side::AboveCentre:
            placeCaption(p, boxes, r.center().x(), r.top() - 4, Qt::AlignHCenter, text, pixels);
            break;
        }
    }
}

// Results table: a header row holding the examination line, one row per test, then the final average.
void resultsTable(QPainter &p, const Boxes &boxes, const QString &prefix)
{
    // prefix selects the certificate (D_) or counterfoil (C_) set of boxes; any missing part stops
    // the run.
    const auto b = [&](const QString &name) { return box(boxes, prefix + name); };
    const bool counterfoil = prefix == QLatin1String("C_");
    const QRectF exam = b(QStringLiteral("FORMA_ABSOLVIRE_1"));
    const QRectF proba = b(QStringLiteral("PROBA_1"));
    const QRectF nota = b(QStringLiteral("NOTA_1/cifre"));
    // The frame reaches 6 px beyond the test and grade boxes; the column split lies halfway
    // between the test box's right edge and the grade box's left edge.
    const double left = proba.left() - 6, right = nota.right() + 6, split = (proba.right() + nota.left()) / 2;

    // rows ends up with 6 lines: the top edge 6 px above the exam line, a separator before each of
    // the 3 tests, one before the average, and the bottom edge.
    QList<double> rows{exam.top() - 6};
    double previousBottom = exam.bottom();
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        const QRectF test = b(QStringLiteral("PROBA_") + n);
        const QRectF digits = b(QStringLiteral("NOTA_") + n + QStringLiteral("/cifre"));
        const QRectF words = b(QStringLiteral("NOTA_") + n + QStringLiteral("/litere"));
        // A separator lies midway between the previous row's lowest ink and this row's highest
        // box; for example, a bottom of 300 and a top of 320 put it at 310.
        rows.append((previousBottom + std::min(test.top(), digits.top())) / 2);
        // The grade in words lies under the digits, so the row ends at whichever is lower, the
        // test box or the words box.
        previousBottom = std::max(test.bottom(), words.bottom());
    }
    const QRectF average = b(QStringLiteral("MEDIA_ABSOLVIRE/cifre"));
    rows.append((previousBottom + average.top()) / 2);
    rows.append(b(QStringLiteral("MEDIA_ABSOLVIRE/litere")).bottom() + 5);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Accent, 0.6));
    // Only the inner lines are drawn here; the first and last rows become the outer rectangle
    // drawn below in a heavier pen.
    for (int i = 1; i < rows.size() - 1; ++i)
        p.drawLine(QPointF(left, rows[i]), QPointF(right, rows[i]));
    // The split runs the full height, the header row included.
    p.drawLine(QPointF(split, rows.first()), QPointF(split, rows.last()));
    p.setPen(QPen(Accent, 1.2));
    p.drawRect(QRectF(QPointF(left, rows.first()), QPointF(right, rows.last())));

    const QFont head = font("Liberation Serif", counterfoil ? 10 : 12, true);
    write(p, left + 6, exam.bottom() - 3, QStringLiteral("Proba"), head);
    const double middle = (split + right) / 2;
    // Both header lines sit above rows[1], the line closing the header, at 17 and 5 px above it.
    write(p, middle, rows[1] - 17, QStringLiteral("Nota obţinută"), head, Qt::AlignHCenter);
    write(p, middle, rows[1] - 5, QStringLiteral("(cifre / litere)"),
          font("Liberation Serif", counterfoil ? 8 : 10, false, true), Qt::AlignHCenter);
    // Right-aligned 6 px before the split, on the average row's baseline.
    write(p, split - 6, average.bottom() - 3, QStringLiteral("Media de absolvire"), head, Qt::AlignRight);
}

// A faint mesh of waves over the whole sheet, as on security paper.
void background(QPainter &p)
{
    // Two passes, with phases 0 and pi, draw mirrored waves that cross into a mesh.
    p.fillRect(QRect(0, 0, Width, Height), Paper);
    p.setPen(QPen(Pattern, 0.7));
    p.setBrush(Qt::NoBrush);
    for (double phase : {0.0, std::numbers::pi}) {
        // Rows start 10 px above the sheet and end 10 px below it, so waves with an amplitude of
        // 3.2 px still cover the edges; y0 / 41 shifts each row's phase.
        for (int y0 = -10; y0 < Height + 10; y0 += 7) {
            const auto wave = [&](double x) { return QPointF(x, y0 + 3.2 * std::sin(x / 19.0 + phase + y0 / 41.0)); };
            QPainterPath path(wave(0));
            for (int x = 3; x <= Width; x += 3)
                path.lineTo(wave(x));
            p.drawPath(path);
        }
    }
}

// Flower of overlapping ellipses, the classic guilloche rosette.
void rosette(QPainter &p, QPointF centre, double radius, int petals, const QColor &color)
{
    // save and restore keep the translation and the rotations from leaking into later drawing.
    p.save();
    p.translate(centre);
    p.setPen(QPen(color, 0.6));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < petals; ++i) {
        // The rotation adds up over the loop, so the petals are spread evenly; 12 petals are 30°
        // apart.
        p.rotate(360.0 / petals);
        // Each petal spans from the centre out to the radius, and is a fifth of the radius high.
        p.drawEllipse(QPointF(radius / 2, 0), radius / 2, radius / 5);
    }
    p.drawEllipse(QPointF(), radius, radius);
    p.restore();
}

// Two interlaced waves along a straight segment, the braid of the certificate frame.
void braid(QPainter &p, QPointF from, QPointF to)
{
    // from and to must differ, since the direction is divided by the length.
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF along = d / length, across(-along.y(), along.x());
    for (double phase : {0.0, std::numbers::pi}) {
        // Two waves half a period apart, each 3.2 px on either side of the segment, with a period
        // of 12 px and a sample every pixel.
        QPainterPath path(from + across * 3.2 * std::sin(phase));
        for (double t = 1; t <= length; t += 1)
            path.lineTo(from + along * t + across * 3.2 * std::sin(t * 2 * std::numbers::pi / 12 + phase));
        p.drawPath(path);
    }
}

void certificateFrame(QPainter &p, const QRectF &outer)
{
    // The braid runs 6 px inside the outer rule, halfway to the inner rule 12 px in; its 3.2 px
    // amplitude keeps it between the two rules.
    const QRectF band = outer.adjusted(6, 6, -6, -6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Accent, 1.8));
    p.drawRect(outer);
    p.setPen(QPen(Accent, 0.8));
    p.drawRect(outer.adjusted(12, 12, -12, -12));
    p.setPen(QPen(Braid, 0.7));
    braid(p, band.topLeft(), band.topRight());
    braid(p, band.bottomLeft(), band.bottomRight());
    braid(p, band.topLeft(), band.bottomLeft());
    braid(p, band.topRight(), band.bottomRight());
    for (const QPointF corner : {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()})
        rosette(p, corner, 9, 12, Accent);
}

void counterfoilFrame(QPainter &p, const QRectF &outer)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Accent, 1.0));
    p.drawRect(outer);
    p.setPen(QPen(Accent, 0.5));
    p.drawRect(outer.adjusted(4, 4, -4, -4));
}

void cutLine(QPainter &p, double x)
{
    QPen pen(Dots, 0.8);
    pen.setDashPattern({6, 4});
    p.setPen(pen);
    p.drawLine(QPointF(x, 8), QPointF(x, Height - 8));
    p.save();
    p.translate(x - 4, Height / 2.0);
    // After the -90° turn the text reads bottom to top, and its letters stand to the left of x -
    // 4, clear of the line.
    p.rotate(-90);
    write(p, 0, 0, QStringLiteral("se taie pe această linie"), font("Liberation Sans", 8, false, true),
          Qt::AlignHCenter, Dots);
    p.restore();
}

// Place of the school's stamp.
void stampPlace(QPainter &p, QPointF centre)
{
    QPen pen(Ink, 0.7);
    pen.setDashPattern({3, 3});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Baseline 5 px below the centre puts the 13 px "L.S." roughly in the middle of the circle.
    p.drawEllipse(centre, 24, 24);
    write(p, centre.x(), centre.y() + 5, QStringLiteral("L.S."), font("Liberation Serif", 13, true),
          Qt::AlignHCenter);
}

// A field filled in by hand, not by the program.
void handField(QPainter &p, double left, double right, double baseline, const QString &label, const QFont &f)
{
    // Label baseline 3 px above the dots; the dots start 4 px after the label's end.
    write(p, left, baseline - 3, label, f);
    dottedLine(p, left + QFontMetricsF(f).horizontalAdvance(label) + 4, right, baseline);
}

void front(QPainter &p, const Boxes &boxes)
{
    // Counterfoil on the left and certificate on the right; the cut line at x 470 falls in the gap
    // between them (456 to 484).
    const QRectF counterfoil(16, 16, 440, Height - 32), certificate(484, 16, 668, Height - 32);
    counterfoilFrame(p, counterfoil);
    certificateFrame(p, certificate);
    cutLine(p, 470);

    // c and d are the horizontal anchors of the centred texts on the counterfoil and the
    // certificate.
    const double c = 250;
    write(p, c, 52, QStringLiteral("ROMÂNIA"), font("Liberation Sans", 13, true, false, 2), Qt::AlignHCenter);
    write(p, c, 69, QStringLiteral("MINISTERUL EDUCAŢIEI"), font("Liberation Sans", 10, false, false, 1),
          Qt::AlignHCenter);
    write(p, c, 150, QStringLiteral("COTOR"), font("Liberation Serif", 26, true, false, 5), Qt::AlignHCenter, Accent);
    write(p, c, 176, QStringLiteral("CERTIFICAT DE ABSOLVIRE"), font("Liberation Serif", 15, true),
          Qt::AlignHCenter, Accent);
    handField(p, c - 110, c - 20, 210, QStringLiteral("Seria"), font("Liberation Serif", 12));
    handField(p, c - 5, c + 110, 210, QStringLiteral("Nr."), font("Liberation Serif", 12));
    write(p, c, 238, QStringLiteral("(se păstrează în registrul unităţii de învăţământ)"),
          font("Liberation Serif", 10, false, true), Qt::AlignHCenter);
    stampPlace(p, QPointF(405, 650));

    const double d = 755;
    write(p, d, 50, QStringLiteral("ROMÂNIA"), font("Liberation Sans", 16, true, false, 3), Qt::AlignHCenter);
    write(p, d, 69, QStringLiteral("MINISTERUL EDUCAŢIEI"), font("Liberation Sans", 12, false, false, 1.5),
          Qt::AlignHCenter);
    rosette(p, QPointF(d, 122), 34, 36, Accent);
    write(p, d, 212, QStringLiteral("CERTIFICAT DE ABSOLVIRE"), font("Liberation Serif", 30, true, false, 1),
          Qt::AlignHCenter, Accent);
    handField(p, d - 130, d - 20, 262, QStringLiteral("Seria"), font("Liberation Serif", 14));
    handField(p, d, d + 130, 262, QStringLiteral("Nr."), font("Liberation Serif", 14));
    rosette(p, QPointF(1088, 414), 44, 48, Watermark);
    // The signature note goes 16 px under the president's box, so the front page needs that box.
    const QRectF president = box(boxes, QStringLiteral("D_PRESEDINTE_COMISIE"));
    write(p, president.center().x(), president.bottom() + 16, QStringLiteral("(numele, prenumele şi semnătura)"),
          font("Liberation Serif", 9, false, true), Qt::AlignHCenter);
    stampPlace(p, QPointF(880, 680));
}

void back(QPainter &p, const Boxes &boxes)
{
    // The back mirrors the front: certificate on the left, counterfoil on the right, and the cut
    // line at 699 between 685 and 713.
    const QRectF certificate(17, 16, 668, Height - 32), counterfoil(713, 16, 440, Height - 32);
    certificateFrame(p, certificate);
    counterfoilFrame(p, counterfoil);
    cutLine(p, 699);

    write(p, 384, 90, QStringLiteral("REZULTATELE EXAMENULUI DE ABSOLVIRE"),
          font("Liberation Serif", 18, true, false, 1), Qt::AlignHCenter, Accent);
    rosette(p, QPointF(81, 414), 44, 48, Watermark);
    resultsTable(p, boxes, QStringLiteral("D_"));
    stampPlace(p, QPointF(300, 650));
    write(p, 384, 770, QStringLiteral("Certificatul nu este valabil dacă prezintă ştersături sau modificări."),
          font("Liberation Serif", 10, false, true), Qt::AlignHCenter);

    write(p, 876, 62, QStringLiteral("COTOR"), font("Liberation Serif", 16, true, false, 3), Qt::AlignHCenter, Accent);
    write(p, 876, 88, QStringLiteral("REZULTATELE EXAMENULUI"), font("Liberation Serif", 12, true),
          Qt::AlignHCenter, Accent);
    resultsTable(p, boxes, QStringLiteral("C_"));
    stampPlace(p, QPointF(800, 560));
    write(p, 740, 640, QStringLiteral("Am primit certificatul,"), font("Liberation Serif", 10));
    handField(p, 740, 1010, 672, QStringLiteral("Semnătura titularului"), font("Liberation Serif", 10));
}

} // namespace

// QGuiApplication must exist before any font metrics or painting; wrong arguments give exit code
// 2.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s <certificat.tsv> <output folder>\n", argv[0]);
        return 2;
    }
    const Layout layout = readLayout(QString::fromLocal8Bit(argv[1]));
    for (const Page &page : layout.pages) {
        QImage image(Width, Height, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A page with no zona rows gets an empty set here, and then the box lookups in its artwork
        // stop the run.
        const Boxes &boxes = layout.boxes[page.code];
        background(p);
        // Any page code other than "FATA" gets the back artwork.
        page.code == QLatin1String("FATA") ? front(p, boxes) : back(p, boxes);
        // Drawing order matters: later layers go over earlier ones, so the dotted lines and cells
        // are drawn over the page art and the captions.
        captions(p, page.code, boxes);
        fieldLines(p, boxes);
        // Ending the painter before saving makes sure all drawing is in the image.
        p.end();
        // The file name is the picture column of the pagina row; an image that cannot be saved
        // stops the run.
        const QString out = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + page.picture;
        if (!image.save(out, "JPEG", 90))
            qFatal("Cannot write %s", qPrintable(out));
    }
    return 0;
}
