// The pairing dialogue's reading of one window of terminal output: whatever
// the terminal sends, the digits shown to the user are digits, an answer is
// one of the few the dialogue gives, and a failure says why.
#include "bluetooth.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using keyferry::PairingStep;
    const std::string window(reinterpret_cast<const char*>(data), size);
    const PairingStep step = keyferry::_pairing_step(window);
    if (step.show.find_first_not_of("0123456789") != std::string::npos)
        std::abort();
    if (!step.answer.empty() && step.answer != "yes" && step.answer != step.show)
        std::abort();
    if ((step.kind == PairingStep::Kind::Failed) == step.error.empty())
        std::abort();
    return 0;
}
