#pragma once

class TFormularTextArea;
class TVedereZona;

// Opens "Informatii camp" for the area (making its record when it has none)
// and saves the list of customisations afterwards, whatever the dialog's end.
// vedere: the area's view the user clicked, if any (its hot state is cleared).
void EditeazaParticularizare(TFormularTextArea& zona, TVedereZona* vedere = nullptr);
