#pragma once

#include <QByteArrayView>
#include <QString>

// UTF-8 bytes as text, every character kept: a leading U+FEFF belongs to the
// text (QString::fromUtf8 would take it for a byte-order mark and drop it).
QString DinUtf8(QByteArrayView octeti);
