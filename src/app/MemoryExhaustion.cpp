#include "app/MemoryExhaustion.hpp"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "app/ExitStatus.hpp"
#include "console/SystemCalls.hpp"

namespace {

// A new-handler takes no arguments: the console it writes out is set here.
Console* exhaustedConsole = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void writeError(std::string_view message) {
    while (!message.empty()) {
        const Transfer written = writeSome(standardErrorDescriptor, message);
        if (written.error != EINTR) {
            if (written.error != 0 || written.count == 0) {
                return;
            }
            message.remove_prefix(written.count);
        }
    }
}

[[noreturn]] void exitForWantOfMemory() {
    if (exhaustedConsole != nullptr) {
        exhaustedConsole->output().writeHeld();
    }
    writeError("table-service: memory exhausted\n");
    std::_Exit(exitStatus::memoryExhausted);
}

}  // namespace

MemoryExhaustionExit::MemoryExhaustionExit(Console& console)
    : previous(std::set_new_handler(exitForWantOfMemory)) {
    exhaustedConsole = &console;
}

MemoryExhaustionExit::~MemoryExhaustionExit() {
    std::set_new_handler(previous);
    exhaustedConsole = nullptr;
}
