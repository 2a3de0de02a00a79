#pragma once

class TDm;

// Brings CONFID_DB.VERSIUNE up to the current version, one committed step at a time.
void UpgradeSchema(TDm& dm);

// Makes sure every table listed in TABELE exists with its key, generator, the
// link columns ID_<t> and IDF_<t> of "DATE" and their cascading foreign keys,
// and that "DATE" has its index for finding a value of a field.
void CreateEntityTables(TDm& dm);
