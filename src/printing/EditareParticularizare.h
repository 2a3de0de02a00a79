#pragma once

class TFormularTextArea;

// Opens "Informatii camp" for the area (making its record when it has none)
// and saves the list of customisations afterwards, whatever the dialog's end.
void EditeazaParticularizare(TFormularTextArea& zona);
