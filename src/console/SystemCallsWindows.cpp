#include <fcntl.h>
#include <io.h>
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <cstddef>

#include "console/CallSize.hpp"
#include "console/SystemCalls.hpp"

// Standard input stays in text mode, so that a typed Ctrl-Z ends it and CRLF
// arrives as a line end.
IoResult readSome(int descriptor, std::span<char> into) {
    const int got = _read(descriptor, into.data(), callSize(into.size()));
    return got < 0 ? IoResult{0, errno} : IoResult{static_cast<std::size_t>(got), 0};
}

IoResult writeSome(int descriptor, std::string_view bytes) {
    const int written = _write(descriptor, bytes.data(), callSize(bytes.size()));
    return written < 0 ? IoResult{0, errno} : IoResult{static_cast<std::size_t>(written), 0};
}

// Standard input is in text mode, where byte offsets do not match the bytes
// read: the unused input is not given back.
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
    DWORD mode = 0;
    return characterSetOfErrors(
        {.outputIsConsole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0,
         .errorsIsConsole = GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0,
         .consoleInputCodePage = GetConsoleCP(),
         .consoleOutputCodePage = GetConsoleOutputCP(),
         .ansiCodePage = GetACP()});
}
