/*
 * Supplies Romanian for Qt's own interface texts from a fixed table keyed by Qt context and exact
 * English source text. Anything not in the table gets an empty string, which makes Qt fall back to
 * its English text. The table is turned into a hash on first use and shared by all later lookups.
 * Disambiguation and plural count are ignored, so a match depends on context and source alone.
 */
#include "app/TraducereQt.h"

#include <QHash>
#include <QLatin1StringView>

namespace {

// One table entry. All the strings are plain ASCII and are read as Latin-1 when the hash is built
// and when a lookup key is made.
struct TTraducere {
    // The Qt class name under which the text is translated; the same English text can appear under
    // several contexts.
    const char* context;
    // Must match Qt's text character for character, including ampersands and trailing spaces such
    // as "Show ", or the lookup misses.
    const char* sursa;
    // An & here again marks the accelerator letter, now in the Romanian word.
    const char* text;
};

// Key sequences ("Alt+Left") are left alone: a translated one would stop working.
constexpr TTraducere Traduceri[] = {
    // Standard buttons of message boxes and button boxes.
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "&Yes", "&Da"},
    {"QPlatformTheme", "&No", "&Nu"},
    {"QPlatformTheme", "Yes to &All", "Da la &toate"},
    {"QPlatformTheme", "N&o to All", "N&u la toate"},
    {"QPlatformTheme", "Cancel", "Renunt"},
    {"QPlatformTheme", "Close", "Inchide"},
    {"QPlatformTheme", "Save", "Salveaza"},
    {"QPlatformTheme", "Save All", "Salveaza tot"},
    {"QPlatformTheme", "Open", "Deschide"},
    {"QPlatformTheme", "Apply", "Aplica"},
    {"QPlatformTheme", "Reset", "Reinitializeaza"},
    {"QPlatformTheme", "Restore Defaults", "Valori implicite"},
    {"QPlatformTheme", "Help", "Ajutor"},
    {"QPlatformTheme", "Discard", "Nu salva"},
    {"QPlatformTheme", "Abort", "Intrerupe"},
    {"QPlatformTheme", "Retry", "Reincearca"},
    {"QPlatformTheme", "Ignore", "Ignora"},

    // Context menus of one-line and multi-line text boxes.
    {"QLineEdit", "&Undo", "&Anulare"},
    {"QLineEdit", "&Redo", "&Refacere"},
    {"QLineEdit", "Cu&t", "&Decupare"},
    {"QLineEdit", "&Copy", "&Copiere"},
    {"QLineEdit", "&Paste", "&Lipire"},
    {"QLineEdit", "Delete", "&Stergere"},
    {"QLineEdit", "Select All", "Selectare &totala"},
    {"QWidgetTextControl", "&Undo", "&Anulare"},
    {"QWidgetTextControl", "&Redo", "&Refacere"},
    {"QWidgetTextControl", "Cu&t", "&Decupare"},
    {"QWidgetTextControl", "&Copy", "&Copiere"},
    {"QWidgetTextControl", "&Paste", "&Lipire"},
    {"QWidgetTextControl", "Delete", "&Stergere"},
    {"QWidgetTextControl", "Select All", "Selectare &totala"},
    {"QWidgetTextControl", "Copy &Link Location", "Copiere adresa &legaturii"},

    // Context menu of scroll bars, scroll buttons of tab bars.
    {"QScrollBar", "Scroll here", "Deruleaza aici"},
    {"QScrollBar", "Left edge", "Marginea din stanga"},
    {"QScrollBar", "Top", "Sus de tot"},
    {"QScrollBar", "Right edge", "Marginea din dreapta"},
    {"QScrollBar", "Bottom", "Jos de tot"},
    {"QScrollBar", "Page left", "O pagina la stanga"},
    {"QScrollBar", "Page up", "O pagina in sus"},
    {"QScrollBar", "Page right", "O pagina la dreapta"},
    {"QScrollBar", "Page down", "O pagina in jos"},
    {"QScrollBar", "Scroll left", "Deruleaza la stanga"},
    {"QScrollBar", "Scroll up", "Deruleaza in sus"},
    {"QScrollBar", "Scroll right", "Deruleaza la dreapta"},
    {"QScrollBar", "Scroll down", "Deruleaza in jos"},
    {"QTabBar", "Scroll Left", "Deruleaza la stanga"},
    {"QTabBar", "Scroll Right", "Deruleaza la dreapta"},

    // The file dialog: window titles, labels, buttons, tooltips, menus, questions.
    {"QFileDialog", "Open", "Deschide"},
    {"QFileDialog", "Save As", "Salvare ca"},
    {"QFileDialog", "Find Directory", "Alegeti dosarul"},
    {"QFileDialog", "&Open", "&Deschide"},
    {"QFileDialog", "&Save", "&Salveaza"},
    {"QFileDialog", "&Choose", "&Alege"},
    {"QFileDialog", "Look in:", "Cauta in:"},
    {"QFileDialog", "File &name:", "&Nume fisier:"},
    {"QFileDialog", "Directory:", "Dosar:"},
    {"QFileDialog", "Files of type:", "Fisiere de tipul:"},
    {"QFileDialog", "Files", "Fisiere"},
    {"QFileDialog", "Sidebar", "Bara laterala"},
    {"QFileDialog", "List of places and bookmarks", "Lista locurilor si a semnelor de carte"},
    {"QFileDialog", "Back", "Inapoi"},
    {"QFileDialog", "Go back", "Inapoi"},
    {"QFileDialog", "Forward", "Inainte"},
    {"QFileDialog", "Go forward", "Inainte"},
    {"QFileDialog", "Parent Directory", "Dosarul parinte"},
    {"QFileDialog", "Go to the parent directory", "Mergi la dosarul parinte"},
    {"QFileDialog", "Create New Folder", "Dosar nou"},
    {"QFileDialog", "Create a New Folder", "Creeaza un dosar nou"},
    {"QFileDialog", "List View", "Lista"},
    {"QFileDialog", "Change to list view mode", "Afiseaza ca lista"},
    {"QFileDialog", "Detail View", "Detalii"},
    {"QFileDialog", "Change to detail view mode", "Afiseaza cu detalii"},
    {"QFileDialog", "All Files (*)", "Toate fisierele (*)"},
    {"QFileDialog", "All files (*)", "Toate fisierele (*)"},
    {"QFileDialog", "Directories", "Dosare"},
    {"QFileDialog", "Recent Places", "Locuri recente"},
    {"QFileDialog", "Show ", "Arata "},
    {"QFileDialog", "&Rename", "&Redenumeste"},
    {"QFileDialog", "&Delete", "&Sterge"},
    {"QFileDialog", "Show &hidden files", "Arata fisierele &ascunse"},
    {"QFileDialog", "&New Folder", "Dosar &nou"},
    {"QFileDialog", "New Folder", "Dosar nou"},
    {"QFileDialog", "Remove", "Elimina"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 exista deja.\nDoriti sa il inlocuiti?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFisierul nu a fost gasit.\nVerificati daca numele fisierului este scris corect."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nDosarul nu a fost gasit.\nVerificati daca numele dosarului este scris corect."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' este protejat la scriere.\nDoriti totusi sa il stergeti?"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Sigur doriti sa stergeti '%1'?"},
    {"QFileDialog", "Could not delete directory.", "Dosarul nu a putut fi sters."},
    {"QFileSystemModel", "Name", "Nume"},
    {"QFileSystemModel", "Size", "Marime"},
    {"QFileSystemModel", "Type", "Tip"},
    {"QFileSystemModel", "Date Modified", "Data modificarii"},
    {"QFileSystemModel", "Computer", "Calculator"},
    {"QAbstractFileIconProvider", "Drive", "Unitate"},
    {"QAbstractFileIconProvider", "Folder", "Dosar"},
    {"QAbstractFileIconProvider", "Unknown", "Necunoscut"},
};

// Joins context and source with a separator character that none of the table's strings contain.
// This gives ("QLineEdit", "Delete") and ("QWidgetTextControl", "Delete") distinct keys, and no
// two parts can run together into another pair's key.
QString Cheie(QLatin1StringView context, QLatin1StringView sursa)
{
    return context + QLatin1Char('\x1f') + sursa;
}

// A function-local static set by a lambda: the hash is built on the first call, and C++ guarantees
// the initialisation runs once even with concurrent callers.
const QHash<QString, QString>& Tabel()
{
    static const QHash<QString, QString> tabel = [] {
        QHash<QString, QString> t;
        // insert replaces an existing key, so for a repeated pair the later entry would win.
        for (const TTraducere& x : Traduceri)
            t.insert(Cheie(QLatin1StringView(x.context), QLatin1StringView(x.sursa)), QString::fromLatin1(x.text));
        return t;
    }();
    return tabel;
}

}

// Disambiguation and n are unnamed and not used.
QString TTraducereQt::translate(const char* context, const char* sourceText, const char*, int) const
{
    // A null context or source returns at once, before a QLatin1StringView is made from a null
    // pointer.
    if (!context || !sourceText)
        return QString();
    // value returns an empty QString for a missing key. For example, ("QPlatformTheme", "&Yes")
    // gives "&Da", while ("QLineEdit", "&Yes") gives an empty string and Qt keeps "&Yes".
    return Tabel().value(Cheie(QLatin1StringView(context), QLatin1StringView(sourceText)));
}
