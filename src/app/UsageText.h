#pragma once

// `trx5500module --help` and `-h`: a short usage text for a person at a terminal. The host
// never passes either; every other argument is a switch of the host's command line.

// Whether an argument is exactly "--help" or "-h".
bool HelpRequested(int argc, const char* const* argv);
// The usage text, ending with a newline.
const char* ModuleUsage();
