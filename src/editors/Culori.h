#pragma once

#include <QColor>

// Colours shared by the data-entry screens.
namespace Culori {
inline const QColor Panou{247, 246, 245};  // every background that is not white
}
