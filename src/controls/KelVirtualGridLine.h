#pragma once

// One line of the virtual grid. The grid holds no cell data: its owner derives its own line
// class, stores there what it needs to answer for the line's cells, and reads it back in the
// grid's callbacks.
class TKelVirtualGridLine {
public:
    virtual ~TKelVirtualGridLine() = default;
};
