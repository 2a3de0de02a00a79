#pragma once

#include <QDialog>
#include <vector>

class TDm;
class QTreeWidget;

// One listed profile row.
struct TLinieProfil {
    QString CodFormular;
    QString CodPagina;
    QString CodCamp;
    QString EtichetaEditor;
    QString OnorezSimilar;
    QString AsociatCu;
};
using TListaLiniiTProfil = std::vector<TLinieProfil>;

// "Configurare Diploma": every profile row with how it honours its similar
// field and which table owns it; "Modifica" changes the selected row.
class TConfigurareDiploma : public QDialog {
    Q_OBJECT
public:
    explicit TConfigurareDiploma(TDm& dm, QWidget* parent = nullptr);

    TListaLiniiTProfil Linii;
    QTreeWidget* Lista;

    void Reincarca();
    void Modifica();

private:
    TDm& dm_;
};
