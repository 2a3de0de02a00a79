#pragma once

#include <QLabel>

// An editor's caption. Narrower than its text, it ends in "…" instead of
// being cut inside a letter, and its tooltip shows the whole text.
class TEtichetaEditor : public QLabel {
    Q_OBJECT
public:
    explicit TEtichetaEditor(QWidget* parent = nullptr);

    // What the caption shows at its present width.
    QString TextAfisat() const;
    // Any width will do: the text is shortened to fit.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
