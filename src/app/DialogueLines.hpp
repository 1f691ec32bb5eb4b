#pragma once

#include <string_view>

// Every line the dialogue writes, each in this one place: the prompts after
// which it waits for an answer, and its refusals. The menu is made from the
// requests (Requests.hpp); the table's and the waiters' lines are the
// model's own.
namespace lines {

inline constexpr std::string_view firstName = "Please enter the name of the first waiter\n";
inline constexpr std::string_view secondName = "Please enter the name of the second waiter\n";
inline constexpr std::string_view peopleAdded = "How many people will be added to the table\n";
inline constexpr std::string_view peopleRemoved =
    "How many people will be removed from the table\n";
inline constexpr std::string_view ordersAdded =
    "Enter the number of orders that will be added to the table\n";
inline constexpr std::string_view ordersCancelled =
    "Enter the number of orders that will be canceled from the table\n";

// The payment's prompt: the bill's line, its amount after this, then the
// line's end and the question, one piece on the way of every payment.
inline constexpr std::string_view billShown = "The total bill of the table is ";
inline constexpr std::string_view afterTheBill = "\nHow much will be paid from the total bill?\n";
inline constexpr std::string_view payment = afterTheBill.substr(1);

inline constexpr std::string_view notARequest = "Please enter a valid request id\n";
inline constexpr std::string_view notANumber = "Please enter a valid number\n";
inline constexpr std::string_view outOfRange = "This count would take the table out of range\n";
inline constexpr std::string_view tooManyLeaving =
    "Number of leaving people cannot exceed number of people in the table\n";
inline constexpr std::string_view badPayment =
    "The partial pay neither exceed the total bill nor be negative\n";

// The refusal of everybody leaving names the request that ends the session,
// 7, which Requests.cpp holds it to.
inline constexpr std::string_view everybodyLeaving =
    "You should select option 7 if everybody in the table is leaving\n";

}  // namespace lines
