// Usage: merovat_porneste_dm <program folder> [backup file]
// With a backup file, restores it over the working database once started and
// prints "restaurat".
#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/RestaurareBaza.h"

#include <QDateTime>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3)
        return 64;
    try {
        TDm dm(QString::fromLocal8Bit(argv[1]));
        dm.DataModuleCreate();
        if (argc == 3) {
            RestaureazaBazaDeLucru(dm, QString::fromLocal8Bit(argv[2]), QDateTime::currentDateTime(), nullptr);
            std::printf("restaurat\n");
        }
    } catch (const EMerovat& e) {
        std::printf("%s\n", e.Mesaj().toUtf8().constData());
        return 2;
    }
    return 0;
}
