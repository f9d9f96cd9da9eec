#pragma once

#include <functional>

class KvSNMPRequest2Controls;
class KvSNMPRequest2Edits;
struct KvSNMPError;

// Refreshes a binding the way the windows' own small bindings are read, synchronously: a
// read that fails raises KvException with the error's text and code instead of going to
// the binding's status target or a message box. A read that could not start because the
// binding is busy raises nothing.
void ReadOrRaise(KvSNMPRequest2Controls& binding);

// The same read without blocking, for a binding without a status target: it starts at
// once and done runs when it has ended, with the failure's record, or null after a read
// that succeeded (the controls are filled by then; the binding still counts as busy while
// done runs). An error that stops the first send (an invalid address) reaches done the
// same way. Nothing starts, and done never runs, while the binding is busy or its
// request inactive. The binding is asynchronous from then on.
void ReadThen(KvSNMPRequest2Edits& binding, std::function<void(const KvSNMPError* failure)> done);
