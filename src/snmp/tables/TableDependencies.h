#pragma once

#include <span>

// Tables whose rows or values refer to rows of another table, by the names they are
// registered under in AllDescriptorTables(). A restore creates the rows referred to
// before the rows and values that refer to them, and destroys them after; a device
// refuses either the other way round (a port's VLAN that does not exist yet, a rule of a
// profile that is gone). Declared here, beside the tables, so that a new table brings its
// order along without touching the restore.
struct TableDependency {
    const char* table;      // the table that refers ...
    const char* refersTo;   // ... to rows of this one
};

std::span<const TableDependency> TableDependencies();

