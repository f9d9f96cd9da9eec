#pragma once

class KvSNMPRequest2Controls;

// Refreshes a synchronous binding the way the windows' own small bindings are read: a
// read that fails raises KvException with the error's text and code instead of going to
// the binding's status target or a message box. A read that could not start because the
// binding is busy raises nothing.
void ReadOrRaise(KvSNMPRequest2Controls& binding);
