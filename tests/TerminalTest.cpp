// The built program at a pseudo-terminal, as at a real console: each prompt
// is out before the program waits, one typed line is one read, and a typed
// end of input is final.
#include <gtest/gtest.h>

#include <string>

#include "Conversation.hpp"
#include "RunProgram.hpp"
#include "Transcript.hpp"

namespace {

using namespace transcript;

constexpr char endOfInput = '\x04';  // Ctrl-D, the terminal's end-of-file character

TEST(TerminalTest, AnswersEachTypedLineBeforeTheNext) {
    ChildProcess child(program, ProgramOptions{.arguments = {}, .terminal = true});
    converse(child, {{"", firstNamePrompt},
                     {"Ann\n", secondNamePrompt},
                     {"Bob\n", menu},
                     {"3\n", orderPrompt},
                     {"2\n", menu},
                     {"6\n", details("4", "7", billAfter(7)) + menu},
                     {"7\n", charge}});
    expectEnd(child, 0, "");
}

// "6", then Ctrl-D twice: the first hands over the 6, the second is the end.
// What is typed after it is never read.
TEST(TerminalTest, EndOfInputIsFinal) {
    ChildProcess child(program, ProgramOptions{.arguments = {}, .terminal = true});
    converse(child, {{"", firstNamePrompt},
                     {"Ann Bob\n", secondNamePrompt + menu},
                     {std::string("6") + endOfInput, ""},
                     {std::string(1, endOfInput), initialDetails + menu}});
    static_cast<void>(child.send("7\n", stepLimit));
    expectEnd(child, 1, inputEnded);
}

}  // namespace
