#pragma once

#include <QMainWindow>

class TAjutorF1;
class TDm;
class TListaElevi;

// The main window "Merovat": the menu around the student list.
class TMerovatMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMerovatMain(TDm& dm, QWidget* parent = nullptr);

    TListaElevi* ListaElevi;
    TAjutorF1* Ajutor;  // F1 and "Ghid de utilizare"

    void Configurarediploma1Click();
    void Configurarescoala1Click();
    void Formatnote1Click();
    void Configurareimprimanta3Click();
    void ImportdinExcel2Click();
    void Despreaplicatie1Click();
    void Desprenoi1Click();
    // Restores a backup chosen by the user and shows the restored graduates.
    void RestaureazaClick();
    // "Conexiune baza de date…": chooses the database and switches to it.
    void ConexiuneClick();

private:
    void ConstruiesteMeniul();
    TDm& dm_;
};
