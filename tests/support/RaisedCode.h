#pragma once

#include "platform/KvException.h"

#include <functional>

// The help context of the KvException the call raises, 0 when it raises none.
inline int RaisedCode(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KvException& e) {
        return e.HelpContext();
    }
    return 0;
}
