/*
 * Holds the expected screens as shared strings and assembles whole sessions from them, so a change
 * of wording in the program is matched in one place. Tests join the pieces with + and compare the
 * result byte for byte.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Builders of the program's expected output, so a test states only what a
// request answers.
namespace transcript {

inline const std::string menu =
    "\n"
    "Please enter the request from the waiter \n"
    "1 - Add new person to the table\n"
    "2 - Remove person from the table\n"
    "3 - Add order to the table\n"
    "4 - Cancel order from the table\n"
    "5 - Display tip of the waiters\n"
    "6 - Display table details\n"
    "7 - Request check\n"
    "\n";

// Must stay below menu, which it copies during initialization.
inline const std::string firstScreen =
    "Please enter the name of the first waiter\n"
    "Please enter the name of the second waiter\n" +
    menu;

inline const std::string charge = "Total bill is charged from the table\n";

// The first screen, then each request's answer followed by the menu again.
inline std::string session(std::initializer_list<std::string_view> answers) {
    // With no answers this is the first screen alone. The closing request is followed by no menu,
    // so its text is appended by the caller: session({}) + charge.
    std::string text = firstScreen;
    for (const std::string_view answer : answers) {
        text += answer;
        text += menu;
    }
    return text;
}

inline std::string details(std::string_view people, std::string_view orders,
                           std::string_view bill) {
    return "Number of person in the table: " + std::string(people) +
           "\nNumber of orders served to the table: " + std::string(orders) +
           "\nTotal bill of the table: " + std::string(bill) + "\n";
}

// Fits only sessions whose input names the waiters Ann and Bob, in that order.
inline std::string tips(std::string_view first, std::string_view second) {
    return "Tip of waiter Ann: " + std::string(first) +
           "\nTip of waiter Bob: " + std::string(second) + "\n";
}

}  // namespace transcript
