#pragma once

class TButonFormular;
class TDm;

// The print button's action: builds its form's preview window once, fills it
// with the selected graduate's values and shows it.
void PregatesteFormular(TButonFormular& buton, TDm& dm);
