#pragma once

#include "common/EMerovat.h"

// A write that met a row another connection (another workstation) changed or
// holds: an update conflict, a deadlock or a lock wait that ran out. Nothing of
// the failed operation is kept; it may be tried again after reading the row anew.
class EConflict : public EMerovat {
public:
    using EMerovat::EMerovat;
};
