#pragma once

class TPrintMerovat;

// "Tipareste": prints the texts of the preview's active page on the printer
// that was calibrated, after the user has put the sheet in and confirmed the
// margins.
void TiparesteFormular(TPrintMerovat& fereastra);
