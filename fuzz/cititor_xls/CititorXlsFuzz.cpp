// The .xls reader (compound file, BIFF8 records, number formats) over hostile bytes, as
// a file named registru.xls. The seeds are small valid workbooks.
#include "ParcurgeRegistru.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ParcurgeRegistru(ScrieFisier(QStringLiteral("registru.xls"), data, size));
    return 0;
}
