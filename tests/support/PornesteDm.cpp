// Usage: merovat_porneste_dm <program folder>
#include "common/EMerovat.h"
#include "datastore/Dm.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 64;
    try {
        TDm dm(QString::fromLocal8Bit(argv[1]));
        dm.DataModuleCreate();
    } catch (const EMerovat& e) {
        std::printf("%s\n", e.Mesaj().toUtf8().constData());
        return 2;
    }
    return 0;
}
