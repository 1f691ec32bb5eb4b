#pragma once

#include <string>
#include <string_view>

#include "console/OutputBuffer.hpp"
#include "console/SystemCalls.hpp"

// What a piece of the program writes into an output buffer, as text.
template <typename Write>
std::string writtenText(Write write) {
    std::string text;
    OutputBuffer output(
        [&text](std::string_view bytes) {
            text += bytes;
            return IoResult{bytes.size(), 0};
        },
        LineEnds::newline);
    write(output);
    output.flush();
    return text;
}
