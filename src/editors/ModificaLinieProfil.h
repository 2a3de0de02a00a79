#pragma once

#include <QDialog>

class TDm;
class QComboBox;
class QLineEdit;

// "Modifica linie profil": how one profile row honours its similar field and
// which entity table owns its values.
class TModificaLinieProfil : public QDialog {
    Q_OBJECT
public:
    explicit TModificaLinieProfil(TDm& dm, QWidget* parent = nullptr);

    QString CodFormular;
    QString CodPagina;
    QString CodCamp;
    QComboBox* OnorezSimilar;
    QLineEdit* AsociatCu;

    void IncarcaLinie(const QString& codFormular, const QString& codPagina, const QString& codCamp);
    void Ok();

private:
    TDm& dm_;
};
