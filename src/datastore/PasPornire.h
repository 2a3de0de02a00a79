#pragma once

#include <functional>

class TDm;

// Runs one step of the start-up (a schema step, an entity-table sub-step, a
// synchronisation) in a transaction of its own that first locks the one row of
// CONFID_DB, and commits it. Programs starting at once on the same server
// database thus run their start-up steps one at a time: the second waits for
// the first, and when the first changed the database meanwhile the step is
// run again in a new transaction that sees that work (and so does nothing
// twice). Tr must not be active.
void PasPornire(TDm& dm, const std::function<void()>& pas);
