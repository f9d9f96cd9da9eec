#include "ReadOrRaise.h"

#include "KvSNMPRequest2Controls.h"
#include "platform/KvException.h"

#include <optional>

void ReadOrRaise(KvSNMPRequest2Controls& binding)
{
    std::optional<KvSNMPError> failure;
    binding.SetReadErrorHandler([&failure](KvSNMPRequest2Controls&, const KvSNMPError& error) {
        if (error.Code != 0)
            failure = error;
    });
    bool ok = false;
    try {
        ok = binding.ReadVariables();
    } catch (...) {
        binding.SetReadErrorHandler({});
        throw;
    }
    binding.SetReadErrorHandler({});
    if (!ok && failure)
        throw KvException(failure->Message, failure->Code);
}
