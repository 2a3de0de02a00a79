#pragma once

class TButonFormular;

// The print button's action: the preview of its form for the selected graduate.
void PregatesteFormular(TButonFormular& buton);
