// Turns the program's recorded output (standard input) into the floor's
// replay script (standard output): each line is prefixed with 'r' when the
// program reads an answer right after writing it, and with '-' otherwise.
#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "app/DialogueLines.hpp"
#include "app/Requests.hpp"

namespace {

// A prompt's line, without its line end.
constexpr std::string_view lineOf(std::string_view prompt) {
    return prompt.substr(0, prompt.find('\n'));
}
// The menu ends in its last request's line, then an empty line.
constexpr std::string_view lastMenuItem = [] {
    const std::string_view lines = menuText.substr(0, menuText.size() - 2);
    return lines.substr(lines.rfind('\n') + 1);
}();

// The lines after which the program waits for an answer, but the menu's.
constexpr std::array prompts{lines::firstName,     lines::secondName,  lines::peopleAdded,
                             lines::peopleRemoved, lines::ordersAdded, lines::ordersCancelled,
                             lines::payment};

// The lines after which the program waits for an answer: its prompts, and
// the menu's closing empty line, recognised by the line before it.
bool isPrompt(std::string_view line) {
    return std::any_of(prompts.begin(), prompts.end(),
                       [line](std::string_view prompt) { return lineOf(prompt) == line; });
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string previous;
    std::string line;
    while (std::getline(std::cin, line)) {
        const bool readsNext = isPrompt(line) || (line.empty() && previous == lastMenuItem);
        std::cout << (readsNext ? 'r' : '-') << line << '\n';
        previous = std::move(line);
    }
    return 0;
}
