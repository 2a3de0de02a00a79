#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class TDm;
class TEtichetaEditor;

// The base of every field editor: a caption over an input control, bound to one
// field of the profile and to the record whose value it edits. 36 pixels high.
class TEditorGeneric : public QWidget {
    Q_OBJECT
public:
    explicit TEditorGeneric(TDm& dm, QWidget* parent = nullptr);

    QString CodFormular;
    QString CodPagina;
    QString CodCamp;
    QString AsociatCu;
    int IdElev = -1;
    int IdEntitate = -1;
    int IdRand = -1;
    int LatimeSugerata = 0;

    TEtichetaEditor* Eticheta() const { return eticheta_; }

    // Binds the editor to its field and loads its value (inside the caller's Tr).
    virtual void Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                         const QString& asociatCu, int idElev, int idEntitate);
    // Whether the value may be saved; an editor that refuses has told the user why.
    virtual bool PotSalva();
    // Writes the value for the record chosen from the arguments (inside the caller's Tr).
    virtual void Salveaza(int idElev, int idEntitate, const QString& asociatCu);
    // Called once when the hosting dialog is first shown.
    virtual void LaAfisare();

    // The record id that keys a value: the graduate for ELEVI, the other record otherwise.
    static int RandPentru(int idElev, int idEntitate, const QString& asociatCu);

protected:
    // Places the input control under the caption.
    void SeteazaControl(QWidget* control);
    TDm& dm_;

private:
    TEtichetaEditor* eticheta_;
};

// An ordered list of editors that does not own them (they are child widgets).
using TListaEditorGeneric = std::vector<TEditorGeneric*>;
