#pragma once

// Creates the module's SNMP session once per test program (boot counter in a temporary
// directory) and keeps its event pump running. Call it before changing SessionDefaults:
// the first call resets them.
void EnsureTestSession();
