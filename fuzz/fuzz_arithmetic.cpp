// EvaluateArithmetic over arbitrary text: always a number.
#include "FuzzSupport.h"

#include "validation/Evaluator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    (void)EvaluateArithmetic(in.RestText());
    return 0;
}
