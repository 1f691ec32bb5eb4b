#include <fcntl.h>
#include <io.h>
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, whose types it takes.
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <memory>
#include <string_view>

#include "console/CallSize.hpp"
#include "console/ConsoleText.hpp"
#include "console/SystemCalls.hpp"

namespace {

// The handle under a descriptor of the C runtime.
HANDLE handleOf(int descriptor) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

// Whether the standard stream is a console, asked once: the program's own
// streams stay what they were at its start.
bool isConsole(int descriptor) {
    const auto asked = [](int stream) {
        DWORD mode = 0;
        return GetConsoleMode(handleOf(stream), &mode) != 0;
    };
    static const std::array<bool, 3> consoles{asked(standardInputDescriptor),
                                              asked(standardOutputDescriptor),
                                              asked(standardErrorDescriptor)};
    return descriptor >= standardInputDescriptor && descriptor <= standardErrorDescriptor &&
           consoles.at(static_cast<std::size_t>(descriptor));
}

// The C runtime's read and write of a descriptor, for runtimeCall.
auto readOf(int descriptor) {
    return [descriptor](char* data, unsigned size) { return _read(descriptor, data, size); };
}
auto writeOf(int descriptor) {
    return [descriptor](const char* data, unsigned size) { return _write(descriptor, data, size); };
}

// Reads what is typed, as UTF-8, a line at most: the console ends a read at
// the line's end. A console call that fails gives no errno: EIO stands for it.
IoResult readConsole(HANDLE console, std::span<char> into) {
    static TypedText typed;
    static std::array<char16_t, TypedText::mostUnits> units;
    const auto asked = static_cast<DWORD>(TypedText::unitsFor(into.size()));
    for (;;) {
        DWORD got = 0;
        if (ReadConsoleW(console, units.data(), asked, &got, nullptr) == 0) {
            return {0, EIO};
        }
        if (got == 0) {
            return {};
        }
        const TypedText::Decoded decoded = typed.decode({units.data(), got}, into);
        if (decoded.inputEnded || decoded.bytes > 0) {
            return {decoded.bytes, 0};
        }
        // Only a high surrogate came, held for its partner: read on.
    }
}

// Writes the bytes, each run of UTF-8 as the characters it holds, with the
// console's wide call, and each run of bytes that are no UTF-8 as they are,
// which the console shows in its output code page. A console call that takes
// part of its units is made again for the rest.
IoResult writeConsole(int descriptor, std::string_view bytes) {
    static std::array<WrittenText, 2> written;  // standard output's and error's
    WrittenText& text = written.at(descriptor == standardErrorDescriptor ? 1 : 0);
    const std::size_t count = bytes.size();
    while (!bytes.empty()) {
        const WrittenText::Piece piece = text.next(bytes);
        for (std::u16string_view units = piece.text; !units.empty();) {
            DWORD took = 0;
            if (WriteConsoleW(handleOf(descriptor), units.data(), static_cast<DWORD>(units.size()),
                              &took, nullptr) == 0 ||
                took == 0) {
                return {0, EIO};
            }
            units.remove_prefix(took);
        }
        for (std::string_view notUtf8 = piece.bytes; !notUtf8.empty();) {
            const IoResult moved = runtimeCall(writeOf(descriptor), notUtf8);
            if (moved.error != 0) {
                return moved;
            }
            notUtf8.remove_prefix(moved.count);
        }
    }
    return {count, 0};
}

}  // namespace

// Standard input that is no console stays in text mode, so that CRLF arrives
// as a line end and a Ctrl-Z ends it.
IoResult readSome(int descriptor, std::span<char> into) {
    if (isConsole(descriptor)) {
        return readConsole(handleOf(descriptor), into);
    }
    return runtimeCall(readOf(descriptor), into);
}

IoResult writeSome(int descriptor, std::string_view bytes) {
    if (isConsole(descriptor)) {
        return writeConsole(descriptor, bytes);
    }
    return runtimeCall(writeOf(descriptor), bytes);
}

// Standard input is in text mode, or a console, where byte offsets do not
// match the bytes read: the unused input is not given back.
void unread(int /*descriptor*/, std::size_t /*count*/) {}

// In binary mode the count a write gives is the count of the bytes it took;
// text mode's CRs would hide from it. The output buffer writes them instead.
LineEnds prepareStandardStreams() {
    static_cast<void>(_setmode(standardOutputDescriptor, _O_BINARY));
    return LineEnds::carriageReturnNewline;
}

// The facts the choice is made of, each named for what it is; the choice
// itself is characterSetOfErrors'.
CharacterSet errorsCharacterSet() {
    return characterSetOfErrors(
        {.errorsIsConsole = isConsole(standardErrorDescriptor), .ansiCodePage = GetACP()});
}

// The wide command line, split as the C runtime splits it into argv; argv
// itself only where that fails.
std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    if (wide == nullptr) {
        return {argv + std::min(argc, 1), argv + argc};
    }
    std::vector<std::string> arguments;
    for (int index = 1; index < count; ++index) {
        arguments.push_back(utf8OfUtf16(reinterpret_cast<const char16_t*>(wide.get()[index])));
    }
    return arguments;
}
