#pragma once

#include <string>
#include <string_view>

#include "FakeConsole.hpp"
#include "app/TableService.hpp"
#include "console/SystemCalls.hpp"
#include "console/TerminalText.hpp"

// Standard error as a string that each write adds to, shown in the
// character set given.
inline ErrorOutput errorsInto(std::string& errors, CharacterSet characterSet = CharacterSet::utf8) {
    return {[&errors](std::string_view bytes) {
                errors += bytes;
                return IoResult{bytes.size(), 0};
            },
            [characterSet] { return characterSet; }};
}

// Standard error as the fake system's writes, with their faults, shown in
// UTF-8.
inline ErrorOutput errorsOver(FakeSystem& system) {
    return {[&system](std::string_view bytes) { return system.write(bytes); },
            [] { return CharacterSet::utf8; }};
}
