#include "app/MemoryExhaustion.hpp"

#include <cstdlib>

#include "app/Diagnostics.hpp"
#include "app/ExitStatus.hpp"

namespace {

// A new-handler takes no arguments: the console it writes out, and the error
// stream it writes to, are set here.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
Console* exhaustedConsole = nullptr;
const WriteCall* exhaustedErrors = nullptr;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

[[noreturn]] void exitOnOutOfMemory() {
    if (exhaustedConsole != nullptr) {
        exhaustedConsole->output().flush();
    }
    if (exhaustedErrors != nullptr) {
        static_cast<void>(writeWhole(*exhaustedErrors, diagnostics::memoryExhausted));
    }
    std::_Exit(exitStatus::memoryExhausted);
}

}  // namespace

MemoryExhaustionExit::MemoryExhaustionExit(Console& console, const WriteCall& errors)
    : previous(std::set_new_handler(exitOnOutOfMemory)) {
    exhaustedConsole = &console;
    exhaustedErrors = &errors;
}

MemoryExhaustionExit::~MemoryExhaustionExit() {
    std::set_new_handler(previous);
    exhaustedConsole = nullptr;
    exhaustedErrors = nullptr;
}
