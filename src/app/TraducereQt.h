#pragma once

#include <QTranslator>

// Romanian for the texts Qt itself puts on screen in this program: the standard
// buttons of message boxes, the context menus of text boxes and scroll bars, and
// the widget file dialog. Qt ships no Romanian catalogue, so the table is ours;
// its contexts and source texts are those of Qt's own sources.
class TTraducereQt : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
