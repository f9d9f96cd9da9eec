#pragma once

class LauncherHost;
struct CatalogEntry;

// Opens the generated view of a catalog entry and returns when it has closed:
//   1. the title to the host (the main window's viewTitle); window steps before the binding
//      (SNMPv2c while open);
//   2. the generic view window, captioned with the title, ": " and the agent address;
//   3. per variable list an edit binding over its registered descriptor table, with the
//      list's shape (binding steps: time-out, synchronous, read instead of index);
//   4. the layout: an editor or a list view, or one page per list (Add and Delete from
//      the row-status steps);
//   5. the panel steps (formats, no Edit, port picker, field width, ...), then the window
//      steps (height);
//   6. modal; the window destroyed (it frees its bindings);
//   7. the after-close steps (RMON state), and the SNMP version put back.
// Each step kind is carried out by one function.
void OpenGeneratedView(const CatalogEntry& entry, LauncherHost& host);
