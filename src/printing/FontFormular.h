#pragma once

#include <QObject>
#include <QString>
#include <vector>

class TFormularTextArea;

// A font of a printable layout, its size in millimetres. It knows the areas that
// use it, repaints them when it changes and lets them go when it is destroyed.
class TFontFormular : public QObject {
    Q_OBJECT
public:
    explicit TFontFormular(QObject* parent = nullptr);
    ~TFontFormular() override;

    const QString& FontName() const { return fontName_; }
    int CodePage() const { return codePage_; }
    int CharSet() const { return charSet_; }
    double Size() const { return size_; }
    bool Bold() const { return bold_; }
    bool Italic() const { return italic_; }
    QString DescrierePentruEditor;

    void SetFontName(const QString& valoare);
    void SetCodePage(int valoare);
    void SetCharSet(int valoare);
    void SetSize(double valoare);
    void SetBold(bool valoare);
    void SetItalic(bool valoare);

    // The label of this font in the customisation dialog.
    QString Descriere() const;

    void Inregistreaza(TFormularTextArea* zona);
    void Scoate(TFormularTextArea* zona);

private:
    void Schimbat();

    QString fontName_ = QStringLiteral("Arial");
    int codePage_ = 1250;
    int charSet_ = 238;
    double size_ = 3.0;
    bool bold_ = false;
    bool italic_ = false;
    std::vector<TFormularTextArea*> zone_;
};
