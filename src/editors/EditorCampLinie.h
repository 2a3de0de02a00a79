#pragma once

#include "editors/EditorCampValoare.h"

#include <QLineEdit>

// A field editor with a one-line text box, accepted as typed. The types that
// need nothing more are the classes below; the CNP editor adds its check.
class TEditorCampLinie : public TEditorCampValoare {
    Q_OBJECT
public:
    explicit TEditorCampLinie(TDm& dm, QWidget* parent = nullptr);

    bool PotSalva() override { return true; }
    QString TextControl() const override { return camp_->text(); }
    void PuneTextStocat(const QString& text) override { camp_->setText(text); }

    QLineEdit* Camp() const { return camp_; }

private:
    QLineEdit* camp_;
};

class TEditorCampCalificativ : public TEditorCampLinie {
    Q_OBJECT
public:
    using TEditorCampLinie::TEditorCampLinie;
};

class TEditorCampCF : public TEditorCampLinie {
    Q_OBJECT
public:
    using TEditorCampLinie::TEditorCampLinie;
};

class TEditorCampSirues : public TEditorCampLinie {
    Q_OBJECT
public:
    using TEditorCampLinie::TEditorCampLinie;
};

class TEditorGenericNotaSauCalificativ : public TEditorCampLinie {
    Q_OBJECT
public:
    using TEditorCampLinie::TEditorCampLinie;
};
