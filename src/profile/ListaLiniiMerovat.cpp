/*
 * Defines the built-in certificate profile as a fixed list of field lines, plus the class object
 * through which the program reaches it. The constructor appends one line per AddLinie call, so the
 * call order sets each line's ORDINE. Create builds a fresh list on every call, and Instanta hands
 * out the one class object that is registered at load. A line that points to another field does so
 * in SIMILAR_CU, as text in the form Merovat.PAGINA.CAMP built from the codes declared here.
 */
#include "profile/ListaLiniiMerovat.h"

// The completion certificate with its counterfoil: every printable field of the
// front page FATA and the back page SPATE, in their order. Captions are kept
// exactly as the secretaries know them, irregular spacing and brackets included.
TListaLiniiMerovat::TListaLiniiMerovat()
{
    // Every line belongs to form Merovat, the same prefix that starts each SIMILAR_CU reference
    // and each placeholder in the templates below. Renaming it means changing all of them
    // together.
    const QString f = QStringLiteral("Merovat");
    // Arguments follow AddLinie's order: form, page, field code, editor caption, FORMULA, VIZIBIL,
    // data type, owning table, SIMILAR_CU, suggested width, line code. Every line here passes an
    // empty FORMULA and VIZIBIL "DA", and the owning table is always ELEVI or SCOALA, the two
    // tables TListaLiniiTabelMerovat lists.
    AddLinie(f, "FATA", "C_NIVEL_INVATAMANT",
             "[Scoala provenienta]Nivelul de invatamant absolvit(fata cotor, o linie){cotor, o linie}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    // C_ABREVIERE and C_NUME share line code L55, with suggested widths 40 and 150; C_ARTICOL
    // further down also uses L55. Most other lines pass width 0 and an empty line code.
    AddLinie(f, "FATA", "C_ABREVIERE",
             "[Candidat]Abreviere{cotor}",
             "", "DA", "TEXT", "ELEVI", "", 40, "L55");
    // VerificaLot reports a graduate when every area bound to the code C_NUME is blank. The
    // student-list template below also reads this line.
    AddLinie(f, "FATA", "C_NUME",
             "[Candidat]Nume {cotor}",
             "", "DA", "TEXT", "ELEVI", "", 150, "L55");
    AddLinie(f, "FATA", "C_NIVEL_INVATAMANT_L1",
             "[Scoala provenienta]Nivelul de invatamant absolvit(fata cotor, linia 1){cotor, linia 1}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_NIVEL_INVATAMANT_L2",
             "[Scoala provenienta]Nivelul de invatamant absolvit (fata cotor, linia 2){cotor, linia 2}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_DURATA_CURSURI",
             "[Scoala provenienta]Cu durata de{cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_SCOALA_PROVENIENTA_L1",
             "[Scoala provenienta] Scoala provenienta (cotor, linia 1){cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_SCOALA_PROVENIENTA_L2",
             "[Scoala provenienta]Scoala provenienta ( cotor, linia 2){cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_LOCALITATEA_PROVENIENTA",
             "[Scoala provenienta]Localitatea de provenienta(cotor, localitatea provenienta){cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_JUDETUL_PROVENIENTA",
             "[Scoala provenienta]Judetul de provenienta(cotor, judetul de provenienta){cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    // C_CNP is typed CNP rather than TEXT, so by CaracterePentruTip it keeps 64 characters instead
    // of 256. It is the other code VerificaLot requires and it appears in the student-list
    // template.
    AddLinie(f, "FATA", "C_CNP",
             "[Candidat]CNP{cotor}",
             "", "DA", "CNP", "ELEVI", "", 0, "");
    // This is the first line with a SIMILAR_CU, holding the full code of the line at the top of
    // the list. AddLinie only stores the string, so nothing here catches a reference to a code
    // that is not declared.
    AddLinie(f, "FATA", "C_NIVEL_INVATAMANT_2",
             "[Scoala provenienta]Nivelul de invatamant absolvit{cotor, o linie}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_NIVEL_INVATAMANT", 0, "");
    AddLinie(f, "FATA", "C_FORMA_ABSOLVIRE_L1",
             "[Scoala examinare]Forma absolvire(linia 1, cotor) {cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_FORMA_ABSOLVIRE_L2",
             "[Scoala examinare]Forma absolvire(linia 2, cotor){cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_SESIUNEA",
             "[Scoala examinare]Din sesiunea{cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_ANUL_SESIUNII",
             "[Scoala examinare]Anul sesiunii{cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_SCOALA_ORGANIZATOARE_L1",
             "[Scoala examinare]Organizat la (linia 1, cotor){cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_SCOALA_ORGANIZATOARE_L2",
             "[Scoala examinare]Organizat la (linia 2, cotor){cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_LOCALITATEA_SCOALA_ORGANIZATOARE",
             "[Scoala examinare]Localitatea (Scoala organizatoare) {cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_JUDETUL_SCOALA_ORGANIZATOARE",
             "[Scoala examinare]Judetul (Scoala organizatoare){cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_ARTICOL",
             "[Candidat]Articol (cotor){cotor}",
             "", "DA", "TEXT", "ELEVI", "", 40, "L55");
    AddLinie(f, "FATA", "C_ARTICOL_1",
             "[Candidat]Articol 1 (cotor){cotor}",
             "", "DA", "TEXT", "ELEVI", "Merovat.FATA.C_ARTICOL", 0, "");
    AddLinie(f, "FATA", "C_CALIFICARE",
             "[Scoala examinare]Fiind declarat{cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_MESERIA",
             "[Scoala provenienta]Meseria{cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "C_PRESEDINTE_COMISIE",
             "[Scoala examinare]Presedintele comisiei{cotor}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    // The FATA D_ lines start here. D_NUME points to C_NUME, D_CNP to C_CNP and so on, while
    // D_NIVEL_INVATAMANT_2 and _3 point to C_NIVEL_INVATAMANT. D_FORMA_ABSOLVIRE and
    // D_SCOALA_ORGANIZATOARE have no reference.
    AddLinie(f, "FATA", "D_NIVEL_INVATAMANT",
             "[Scoala]Nivelul de invatamant absolvit{certificat, o linie}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_NIVEL_INVATAMANT", 0, "");
    AddLinie(f, "FATA", "D_ABREVIERE",
             "[Candidat]Abreviere{certificat}",
             "", "DA", "TEXT", "ELEVI", "Merovat.FATA.C_ABREVIERE", 64, "L56");
    // D_NUME suggests width 256 and shares line code L56 with D_ABREVIERE above.
    AddLinie(f, "FATA", "D_NUME",
             "[Candidat]Nume{certificat, o linie}",
             "", "DA", "TEXT", "ELEVI", "Merovat.FATA.C_NUME", 256, "L56");
    AddLinie(f, "FATA", "D_NIVEL_INVATAMANT_2",
             "[Scoala]Unitatea Scolara {certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_NIVEL_INVATAMANT", 0, "");
    AddLinie(f, "FATA", "D_DURATA_CURSURI",
             "[Scoala]Cu durata de {certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_DURATA_CURSURI", 0, "");
    AddLinie(f, "FATA", "D_SCOALA_PROVENIENTA_L1",
             "[Scoala]Scoala provenienta{certificat, linia 1}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_SCOALA_PROVENIENTA_L1", 0, "");
    AddLinie(f, "FATA", "D_SCOALA_PROVENIENTA_L2",
             "[Scoala]Scoala provenienta{certificat, linia 2}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_SCOALA_PROVENIENTA_L2", 0, "");
    AddLinie(f, "FATA", "D_LOCALITATEA_PROVENIENTA",
             "[Scoala]Din localitatea (certificat, localitaeta provenienta){certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_LOCALITATEA_PROVENIENTA", 0, "");
    AddLinie(f, "FATA", "D_JUDETUL_PROVENIENTA",
             "[Scoala]Din judetul(certificat, judetul provenienta}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_JUDETUL_PROVENIENTA", 0, "");
    AddLinie(f, "FATA", "D_CNP",
             "[Candidat]CNP(certificat}",
             "", "DA", "CNP", "ELEVI", "Merovat.FATA.C_CNP", 0, "");
    AddLinie(f, "FATA", "D_NIVEL_INVATAMANT_3",
             "[Scoala]Nivelul de invatamant absolvit{cotor, o linie}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_NIVEL_INVATAMANT", 0, "");
    // D_FORMA_ABSOLVIRE points nowhere itself, but four SPATE lines point to it:
    // D_FORMA_ABSOLVIRE, D_FORMA_ABSOLVIRE_1, C_FORMA_ABSOLVIRE and C_FORMA_ABSOLVIRE_1.
    AddLinie(f, "FATA", "D_FORMA_ABSOLVIRE",
             "[Scoala examinare]Forma absolvire (certificat fata, o linie){certificat fata, o linie}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "D_SESIUNEA",
             "[Scoala]Din sesiunea(certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_SESIUNEA", 0, "");
    AddLinie(f, "FATA", "D_ANUL_SESIUNII",
             "[Scoala]Anul sesiunii(certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_ANUL_SESIUNII", 0, "");
    // SPATE's D_SCOALA_ORGANIZATOARE points here, and SPATE's C_SCOALA_ORGANIZATOARE points to
    // that line, making a two-step chain.
    AddLinie(f, "FATA", "D_SCOALA_ORGANIZATOARE",
             "[Scoala examinare]Organizat la (certificat fata, o linie, scoala organizatoare) {certificat}",
             "", "DA", "TEXT", "SCOALA", "", 0, "");
    AddLinie(f, "FATA", "D_LOCALITATEA_SCOALA_ORGANIZATOARE",
             "[Scoala]Localitatea (Scoala organizatoare){certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_LOCALITATEA_SCOALA_ORGANIZATOARE", 0, "");
    AddLinie(f, "FATA", "D_JUDETUL_SCOALA_ORGANIZATOARE",
             "[Scoala]Judetul (Scoala organizatoare){certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_JUDETUL_SCOALA_ORGANIZATOARE", 0, "");
    // D_ARTICOL and D_ARTICOL_1 have the same caption and the same reference, so only their codes
    // tell them apart.
    AddLinie(f, "FATA", "D_ARTICOL",
             "[Candidat]Articol{certificat fata}",
             "", "DA", "TEXT", "ELEVI", "Merovat.FATA.C_ARTICOL", 0, "");
    AddLinie(f, "FATA", "D_ARTICOL_1",
             "[Candidat]Articol{certificat fata}",
             "", "DA", "TEXT", "ELEVI", "Merovat.FATA.C_ARTICOL", 0, "");
    AddLinie(f, "FATA", "D_CALIFICARE",
             "[Scoala]Fiind declarat(certificat, fata){certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_CALIFICARE", 0, "");
    AddLinie(f, "FATA", "D_MESERIA",
             "[Scoala provenienta]Meseria{certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_MESERIA", 0, "");
    AddLinie(f, "FATA", "D_PRESEDINTE_COMISIE",
             "[Scoala]Presedintele comisiei{certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_PRESEDINTE_COMISIE", 0, "");
    // The SPATE page starts here. D_FORMA_ABSOLVIRE and D_SCOALA_ORGANIZATOARE repeat codes
    // already used on FATA, so their full references differ only in the page part, and every
    // reference must name FATA or SPATE.
    AddLinie(f, "SPATE", "D_FORMA_ABSOLVIRE",
             "[Scoala] Forma absolvire (certificat spate) {certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.D_FORMA_ABSOLVIRE", 0, "");
    AddLinie(f, "SPATE", "D_SCOALA_ORGANIZATOARE",
             "[Scoala] Scoala organizatoare {certificat spate}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.D_SCOALA_ORGANIZATOARE", 0, "");
    AddLinie(f, "SPATE", "D_LOCALITATEA_SCOALA_ORGANIZATOARE",
             "[Scoala] Localitatea  (Scoala organizatoare){certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_LOCALITATEA_SCOALA_ORGANIZATOARE", 0, "");
    AddLinie(f, "SPATE", "D_JUDETUL_SCOALA_ORGANIZATOARE",
             "[Scoala] Judetul (Scoala organizatoare) {certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_JUDETUL_SCOALA_ORGANIZATOARE", 0, "");
    AddLinie(f, "SPATE", "D_SESIUNEA",
             "[Scoala] Sesiunea {certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_SESIUNEA", 0, "");
    AddLinie(f, "SPATE", "D_ANUL_SESIUNII",
             "[Scoala] Anul {certificat spate}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_ANUL_SESIUNII", 0, "");
    AddLinie(f, "SPATE", "D_FORMA_ABSOLVIRE_1",
             "[Scoala] Forma absolvire (certificat spate) {certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.D_FORMA_ABSOLVIRE", 0, "");
    // Exam lines come in pairs that share a line code: the first test and its grade use L13 on
    // both sides, and the second uses L14. The third uses L28 here but L30 on the C_ side below.
    // Grades are typed NOTA, so they keep 64 characters.
    AddLinie(f, "SPATE", "D_PROBA_1",
             "[Merovat]Proba 1 {certificat}",
             "", "DA", "TEXT", "ELEVI", "", 128, "L13");
    AddLinie(f, "SPATE", "D_NOTA_1",
             "[Merovat]Nota obtinuta {certificat}",
             "", "DA", "NOTA", "ELEVI", "", 20, "L13");
    AddLinie(f, "SPATE", "D_PROBA_2",
             "[Merovat]Proba 2 {certificat}",
             "", "DA", "TEXT", "ELEVI", "", 128, "L14");
    AddLinie(f, "SPATE", "D_NOTA_2",
             "[Merovat]Nota obtinuta {certificat}",
             "", "DA", "NOTA", "ELEVI", "", 20, "L14");
    AddLinie(f, "SPATE", "D_PROBA_3",
             "[Merovat]Proba 3 {certificat}",
             "", "DA", "TEXT", "ELEVI", "", 128, "L28");
    AddLinie(f, "SPATE", "D_NOTA_3",
             "[Merovat]Nota obtinuta {certificat}",
             "", "DA", "NOTA", "ELEVI", "", 20, "L28");
    // D_MEDIA_ABSOLVIRE is typed NOTA and has no width or line code; C_MEDIA_ABSOLVIRE below
    // points to it.
    AddLinie(f, "SPATE", "D_MEDIA_ABSOLVIRE",
             "[Merovat]Media de absolvire{cotor}",
             "", "DA", "NOTA", "ELEVI", "", 0, "");
    AddLinie(f, "SPATE", "D_PRESEDINTE_COMISIE",
             "[Scoala]Presedinte comisie{certificat spate}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_PRESEDINTE_COMISIE", 0, "");
    // D_SECRETAR_COMISIE points nowhere, but the final line, C_SECRETAR_COMISIE, points to it. It
    // is the only SCOALA line with a suggested width (256) and a line code (L27).
    AddLinie(f, "SPATE", "D_SECRETAR_COMISIE",
             "[Scoala examinare]Secretar comisie {certificat spate}",
             "", "DA", "TEXT", "SCOALA", "", 256, "L27");
    // Every C_ line on SPATE points somewhere. The form, place, session and president lines point
    // to FATA lines, while the organising school, test, grade, average and secretary lines point
    // to SPATE's own D_ lines.
    AddLinie(f, "SPATE", "C_FORMA_ABSOLVIRE",
             "[Scoala] Forma de absolvire {cotor spate}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.D_FORMA_ABSOLVIRE", 0, "");
    AddLinie(f, "SPATE", "C_SCOALA_ORGANIZATOARE",
             "[Scoala] Scoala organizatoare {certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.SPATE.D_SCOALA_ORGANIZATOARE", 0, "");
    AddLinie(f, "SPATE", "C_LOCALITATEA_SCOALA_ORGANIZATOARE",
             "[Scoala] Localitatea (scoala organizatoare) {certificat}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_LOCALITATEA_SCOALA_ORGANIZATOARE", 0, "");
    AddLinie(f, "SPATE", "C_JUDETUL_SCOALA_ORGANIZATOARE",
             "[Scoala] Judetul (Scoala organizatoare) {spate, cotor}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_JUDETUL_SCOALA_ORGANIZATOARE", 0, "");
    AddLinie(f, "SPATE", "C_SESIUNEA",
             "[Scoala] Sesiunea {cotor}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_SESIUNEA", 0, "");
    AddLinie(f, "SPATE", "C_ANUL_SESIUNII",
             "[Scoala] Anul {spate cotor}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_ANUL_SESIUNII", 0, "");
    AddLinie(f, "SPATE", "C_FORMA_ABSOLVIRE_1",
             "[Scoala] Forma absolvire (spate cotor) {cotor}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.D_FORMA_ABSOLVIRE", 0, "");
    // The C_ test lines suggest width 256 where their D_ targets suggest 128; the grades keep 20.
    AddLinie(f, "SPATE", "C_PROBA_1",
             "[Merovat]Proba 1 {cotor}",
             "", "DA", "TEXT", "ELEVI", "Merovat.SPATE.D_PROBA_1", 256, "L13");
    AddLinie(f, "SPATE", "C_NOTA_1",
             "[Merovat]Nota obtinuta {cotor}",
             "", "DA", "NOTA", "ELEVI", "Merovat.SPATE.D_NOTA_1", 20, "L13");
    AddLinie(f, "SPATE", "C_PROBA_2",
             "[Merovat]Proba 2 {cotor}",
             "", "DA", "TEXT", "ELEVI", "Merovat.SPATE.D_PROBA_2", 256, "L14");
    AddLinie(f, "SPATE", "C_NOTA_2",
             "[Merovat]Nota obtinuta {cotor}",
             "", "DA", "NOTA", "ELEVI", "Merovat.SPATE.D_NOTA_2", 20, "L14");
    AddLinie(f, "SPATE", "C_PROBA_3",
             "[Merovat]Proba 3 {cotor}",
             "", "DA", "TEXT", "ELEVI", "Merovat.SPATE.D_PROBA_3", 256, "L30");
    AddLinie(f, "SPATE", "C_NOTA_3",
             "[Merovat]Nota obtinuta {cotor}",
             "", "DA", "NOTA", "ELEVI", "Merovat.SPATE.D_NOTA_3", 20, "L30");
    AddLinie(f, "SPATE", "C_MEDIA_ABSOLVIRE",
             "[Merovat]Media de absolvire{cotor}",
             "", "DA", "NOTA", "ELEVI", "Merovat.SPATE.D_MEDIA_ABSOLVIRE", 0, "");
    AddLinie(f, "SPATE", "C_PRESEDINTE_COMISIE",
             "[Scoala]Presedinte comisie {cotor}",
             "", "DA", "TEXT", "SCOALA", "Merovat.FATA.C_PRESEDINTE_COMISIE", 0, "");
    // As the 79th call, this line gets ORDINE 79.
    AddLinie(f, "SPATE", "C_SECRETAR_COMISIE",
             "[Scoala]Secretar comisie{cotor}",
             "", "DA", "TEXT", "SCOALA", "Merovat.SPATE.D_SECRETAR_COMISIE", 0, "");
}

// This name appears in the registry's error if another profile tries to register after this one.
QString TClasaListaLiniiMerovat::ClassName() const { return QStringLiteral("TListaLiniiMerovat"); }

// Each call builds a new list that the caller owns, rerunning all 79 AddLinie calls.
std::unique_ptr<TListaLiniiProfilDiploma> TClasaListaLiniiMerovat::Create() const
{
    return std::make_unique<TListaLiniiMerovat>();
}

QString TClasaListaLiniiMerovat::NumeBazaDate() const { return QStringLiteral("Merovat2006"); }

// This overrides the base version, which throws EMerovat. Each placeholder names a line declared
// above, C_NUME twice and C_CNP once, in the Formular.PAGINA.CAMP shape the base message asks for.
QString TClasaListaLiniiMerovat::ListaCampuriElev() const
{
    return QStringLiteral("{Merovat.FATA.C_NUME} / {Merovat.FATA.C_NUME} ({Merovat.FATA.C_CNP})");
}

// This also overrides a throwing base version. It names the two school-of-origin lines, and the
// trailing space after the second is part of the returned text.
QString TClasaListaLiniiMerovat::ListaCampuriGeneric() const
{
    return QStringLiteral("{Merovat.FATA.C_SCOALA_PROVENIENTA_L1} {Merovat.FATA.C_SCOALA_PROVENIENTA_L2} ");
}

// The function-local static is built on the first call and lives until exit, so the address kept
// by InregistreazaProfil stays valid for the whole run.
const TClasaListaLiniiMerovat& TClasaListaLiniiMerovat::Instanta()
{
    static const TClasaListaLiniiMerovat clasa;
    return clasa;
}
