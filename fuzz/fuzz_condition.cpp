// EvaluateCondition over arbitrary text: a result or the bad-operand error, never a
// crash or a stack overflow.
#include "FuzzSupport.h"

#include "platform/KvException.h"
#include "validation/Evaluator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    try {
        (void)EvaluateCondition(in.RestText());
    } catch (const KvException& e) {
        FuzzCheck(e.HelpContext() == -1, "a condition raises only the bad-operand error");
    }
    return 0;
}
