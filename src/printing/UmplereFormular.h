#pragma once

class TDm;
class QObject;
class TFormularTextArea;

// Fills every text area of every page of a printable form (a layout, or a
// window holding one) with a graduate's
// values: each area's binding names a profile field, a text is cut by the
// area's character range, a grade is written by the grade formatter. Works in
// one read-only transaction; any failure ends the filling.
void UmpleFormular(TDm& dm, QObject* formular, int idElev);

// Fills one area (its page's other areas are its grade partners).
void UmpleZona(TDm& dm, TFormularTextArea& zona, int idElev);
