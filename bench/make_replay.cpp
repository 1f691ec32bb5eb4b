// Turns the program's recorded output (standard input) into the floor's
// replay script (standard output): each line is prefixed with 'r' when the
// program reads an answer right after writing it, and with '-' otherwise.
#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "app/Requests.hpp"

namespace {

// The lines after which the program waits for an answer; the menu's closing
// empty line is recognised by the line before it, the menu's last request.
constexpr std::array<std::string_view, 7> prompts{
    "Please enter the name of the first waiter",
    "Please enter the name of the second waiter",
    "How many people will be added to the table",
    "How many people will be removed from the table",
    "Enter the number of orders that will be added to the table",
    "Enter the number of orders that will be canceled from the table",
    "How much will be paid from the total bill?",
};
// The menu ends in its last request's line, then an empty line.
constexpr std::string_view lastMenuItem = [] {
    const std::string_view lines = menuText.substr(0, menuText.size() - 2);
    return lines.substr(lines.rfind('\n') + 1);
}();

bool isPrompt(std::string_view line) {
    return std::find(prompts.begin(), prompts.end(), line) != prompts.end();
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
