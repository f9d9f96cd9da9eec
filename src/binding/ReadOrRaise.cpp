/*
 * Runs a binding's read in one of two ways. ReadOrRaise forces a synchronous read, turns a
 * reported read error into a KvException, and restores the binding's previous mode and handler.
 * ReadThen starts an asynchronous read and sends its end to the caller's callback exactly once.
 * That end can come from the after-read hook, the read-error handler or an exception, all working
 * through one shared record.
 */
#include "ReadOrRaise.h"

#include "KvSNMPRequest2Edits.h"
#include "platform/KvException.h"

#include <memory>
#include <optional>

void ReadOrRaise(KvSNMPRequest2Controls& binding)
{
    const bool wasSynchronous = binding.synchronous;
    binding.synchronous = true;
    std::optional<KvSNMPError> failure;
    // The handler records only nonzero errors. The exception is raised only after the handler and
    // the synchronous flag are put back, so the binding is left as it was whether the read
    // succeeds, fails or throws.
    binding.SetReadErrorHandler([&failure](KvSNMPRequest2Controls&, const KvSNMPError& error) {
        if (error.Code != 0)
            failure = error;
    });
    bool ok = false;
    try {
        ok = binding.ReadVariables();
    } catch (...) {
        binding.SetReadErrorHandler({});
        binding.synchronous = wasSynchronous;
        throw;
    }
    binding.SetReadErrorHandler({});
    binding.synchronous = wasSynchronous;
    // A read that failed without recording an error (one that never started) raises nothing.
    if (!ok && failure)
        throw KvException(failure->Message, failure->Code);
}

void ReadThen(KvSNMPRequest2Edits& binding, std::function<void(const KvSNMPError* failure)> done)
{
    if (binding.busy())
        return;
    // One read's end, reached once: through the after-read hook on success, the read-error
    // handler on failure. The handlers stay behind, spent, until the next read replaces
    // them (a handler must not remove itself while it runs).
    struct Read {
        std::function<void(const KvSNMPError*)> done;
        bool ended = false;
        void End(const KvSNMPError* failure)
        {
            if (ended)
                return;
            ended = true;
            done(failure);
        }
    };
    // Both handlers share the record, so it outlives this call. Whichever end arrives first runs
    // done, and the ended flag turns any later end into a no-op.
    const auto read = std::make_shared<Read>(Read{std::move(done)});
    binding.synchronous = false;
    binding.SetAfterReadHook([read] { read->End(nullptr); });
    binding.SetReadErrorHandler([read](KvSNMPRequest2Controls&, const KvSNMPError& error) {
        read->End(error.Code != 0 ? &error : nullptr);
    });
    try {
        binding.ReadVariables();
    } catch (const KvException& e) {
        KvSNMPError failure;
        failure.Code = e.HelpContext();
        failure.Message = e.Message();
        failure.Done = true;
        read->End(&failure);
    }
}
