#pragma once

class TPrintMerovat;

// "Tipareste": prints the texts of the preview's active page on the current
// printer, after the user has put the sheet in and confirmed the margins.
void TiparesteFormular(TPrintMerovat& fereastra);
