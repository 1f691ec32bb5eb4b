#pragma once

#include <array>
#include <string_view>

// The lines after which the program waits for an answer, each in one place:
// the dialogue writes them from here, and the bench's replay maker knows
// them from here. The menu, which also waits, is made from the requests.
namespace prompts {

inline constexpr std::string_view firstName = "Please enter the name of the first waiter\n";
inline constexpr std::string_view secondName = "Please enter the name of the second waiter\n";
inline constexpr std::string_view peopleAdded = "How many people will be added to the table\n";
inline constexpr std::string_view peopleRemoved =
    "How many people will be removed from the table\n";
inline constexpr std::string_view ordersAdded =
    "Enter the number of orders that will be added to the table\n";
inline constexpr std::string_view ordersCancelled =
    "Enter the number of orders that will be canceled from the table\n";
// Written after the bill's line, whose end it begins with: one piece less
// on the way of every payment.
inline constexpr std::string_view paymentAfterTheBill =
    "\nHow much will be paid from the total bill?\n";

inline constexpr std::array every{firstName,   secondName,      peopleAdded,        peopleRemoved,
                                  ordersAdded, ordersCancelled, paymentAfterTheBill};

}  // namespace prompts
