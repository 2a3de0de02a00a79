#pragma once

class TDm;

// Copies the built-in definitions into the database at every start.
void SyncTabele(TDm& dm);        // the table list into TABELE
void SyncTipuriDeDate(TDm& dm);  // the data type names into TIPURI_DE_DATE
void SyncProfil(TDm& dm);        // the profile lines into PROFIL_DIPLOMA; the user's ONOREZ_SIMILAR stays
