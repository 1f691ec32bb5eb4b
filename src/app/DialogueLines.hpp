#pragma once

#include <string_view>

#include "app/ConstantText.hpp"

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
// question.
inline constexpr std::string_view billShown = "The total bill of the table is ";
inline constexpr std::string_view payment = "How much will be paid from the total bill?\n";
// What follows the amount: the bill line's end and the question, one piece
// on the way of every payment.
inline constexpr std::string_view lineEnd = "\n";
inline constexpr std::string_view afterTheBill = joinedText<lineEnd, payment>;

inline constexpr std::string_view notARequest = "Please enter a valid request id\n";
inline constexpr std::string_view notANumber = "Please enter a valid number\n";
inline constexpr std::string_view outOfRange = "This count would take the table out of range\n";
inline constexpr std::string_view tooManyLeaving =
    "Number of leaving people cannot exceed number of people in the table\n";
inline constexpr std::string_view badPayment =
    "The partial pay neither exceed the total bill nor be negative\n";

// The refusal of everybody leaving names the request that ends the session.
inline constexpr std::string_view everybodyLeavingBefore = "You should select option ";
inline constexpr std::string_view everybodyLeavingAfter = " if everybody in the table is leaving\n";
template <int checkRequest>
inline constexpr std::string_view everybodyLeaving =
    joinedText<everybodyLeavingBefore, decimalText<checkRequest>, everybodyLeavingAfter>;

}  // namespace lines
