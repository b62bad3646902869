// The pairing dialogue's reading of bluetoothctl's output, fed in two pieces
// split anywhere: whatever the terminal sends, a passkey is digits with no
// more typed than there are, a question asking to confirm carries digits,
// and a failure names bluetoothd's error.
#include "keyboard/bluetoothctl_output.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using keyferry::PairingEvent;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = size ? data[0] % (size + 1) : 0;
    keyferry::PairingOutputReader reader("AA:BB:CC:DD:EE:01");
    for (const std::string_view piece : {text.substr(0, split), text.substr(split)}) {
        for (const PairingEvent& event : reader.feed(piece)) {
            const bool digitsOnly = event.digits.find_first_not_of("0123456789") == std::string::npos;
            if (event.kind == PairingEvent::Kind::Passkey &&
                (event.digits.empty() || !digitsOnly || event.typed < 0 ||
                 event.typed > static_cast<int>(event.digits.size())))
                std::abort();
            if (event.kind == PairingEvent::Kind::Question &&
                event.question == PairingEvent::Question::ConfirmPasskey &&
                (event.digits.empty() || !digitsOnly))
                std::abort();
            if (event.kind == PairingEvent::Kind::Failed && event.error.empty())
                std::abort();
        }
    }
    (void)keyferry::parseDeviceInfo(text);
    return 0;
}
