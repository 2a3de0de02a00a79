/*
 * Decodes the bytes in one call to a new UTF-8 decoder whose flag keeps a leading BOM as a
 * character.
 */
#include "common/DinUtf8.h"

#include <QStringDecoder>

QString DinUtf8(QByteArrayView octeti)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(octeti);
}
