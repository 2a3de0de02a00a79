#pragma once

// What a printing device reports of its sheet, in device pixels and millimetres.
struct TFiguriDispozitiv {
    int PHYSICALWIDTH = 0;    // the whole sheet, pixels
    int PHYSICALHEIGHT = 0;
    int PHYSICALOFFSETX = 0;  // unprintable margin at the left and top, pixels
    int PHYSICALOFFSETY = 0;
    int HORZRES = 0;          // printable area, pixels
    int VERTRES = 0;
    int HORZSIZE = 0;         // printable area, millimetres
    int VERTSIZE = 0;
};
