/*
 * Builds the per-user QSettings in the platform's native format and place.
 */
#include "common/SetariUtilizator.h"

QSettings SetariUtilizator()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelmar"), QStringLiteral("Vardex"));
}
