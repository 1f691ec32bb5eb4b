#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/Table.hpp"

// The program's lines as the tests and the fuzzer expect them, written out by
// hand: the one copy on this side, kept apart from the program's on purpose,
// so that a line changed by mistake is caught. Builders of the expected
// output, so that a test states only what a request answers.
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

inline const std::string firstNamePrompt = "Please enter the name of the first waiter\n";
inline const std::string secondNamePrompt = "Please enter the name of the second waiter\n";
inline const std::string seatPrompt = "How many people will be added to the table\n";
inline const std::string leavePrompt = "How many people will be removed from the table\n";
inline const std::string orderPrompt =
    "Enter the number of orders that will be added to the table\n";
inline const std::string cancelPrompt =
    "Enter the number of orders that will be canceled from the table\n";
inline const std::string payPrompt = "How much will be paid from the total bill?\n";

inline const std::string firstScreen = firstNamePrompt + secondNamePrompt + menu;

inline const std::string invalidRequest = "Please enter a valid request id\n";
inline const std::string invalidNumber = "Please enter a valid number\n";
inline const std::string outOfRange = "This count would take the table out of range\n";
inline const std::string tooManyLeaving =
    "Number of leaving people cannot exceed number of people in the table\n";
inline const std::string everybodyLeaving =
    "You should select option 7 if everybody in the table is leaving\n";
inline const std::string badPayment =
    "The partial pay neither exceed the total bill nor be negative\n";

// The lines that refuse an answer, each of which the manual page explains.
inline const std::vector<std::string> refusals{invalidRequest, invalidNumber,    outOfRange,
                                               tooManyLeaving, everybodyLeaving, badPayment};

inline const std::string charge = "Total bill is charged from the table\n";

// The lines that end with a figure, up to it.
inline const std::string billShown = "The total bill of the table is ";
inline const std::string peopleShown = "Number of person in the table: ";
inline const std::string ordersShown = "Number of orders served to the table: ";
inline const std::string tableBillShown = "Total bill of the table: ";
inline const std::string tipShown = "Tip of waiter ";  // then the name, ": " and the tip
// Of those, the ones a count ends, and the ones an amount ends.
inline const std::vector<std::string> countShown{peopleShown, ordersShown};
inline const std::vector<std::string> amountShown{tableBillShown, billShown};

// Every line above that the program writes whole, each without its line end:
// for checks that take any line of the program's.
inline std::vector<std::string> wholeLines() {
    std::vector<std::string> lines;
    std::string whole = menu + firstNamePrompt + secondNamePrompt + seatPrompt + leavePrompt +
                        orderPrompt + cancelPrompt + payPrompt + charge;
    for (const std::string& refusal : refusals) {
        whole += refusal;
    }
    std::istringstream text(whole);
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The diagnostics on standard error.
inline const std::string inputEnded = "table-service: input ended before the check was requested\n";
inline const std::string nameTooLong =
    "table-service: a waiter's name may be at most 65536 bytes long\n";
inline const std::string cannotWriteStart = "table-service: cannot write to standard output: ";
inline std::string cannotWrite(std::string_view reason) {
    return cannotWriteStart + std::string(reason) + "\n";
}
inline std::string cannotRead(std::string_view reason) {
    return "table-service: cannot read standard input: " + std::string(reason) + "\n";
}
inline const std::string memoryExhausted = "table-service: memory exhausted\n";
// A refused command line: the argument as the terminal shows it, then the
// line that points to the usage.
inline const std::string tryHelp = "Try 'table-service --help' for more information.\n";
inline std::string unrecognized(std::string_view shown) {
    return "table-service: unrecognized argument '" + std::string(shown) + "'\n" + tryHelp;
}
inline std::string extraOperand(std::string_view shown) {
    return "table-service: extra operand '" + std::string(shown) + "'\n" + tryHelp;
}

// Where the usage sends a reader for the rest: Windows has no reader of
// manual pages, and its download has the manual as a web page.
#ifdef _WIN32
inline const std::string manualNamed = "table-service.html, beside the bin folder";
#else
inline const std::string manualNamed = "man table-service";
#endif

// The usage, as -h and --help write it.
inline const std::string usage =
    "Usage: table-service [-h | --help | --version] [--]\n"
    "\n"
    "Simulates one restaurant table served by two waiters. Reads the two\n"
    "waiters' names, then numbered requests and their answers, from standard\n"
    "input, one word each, and writes the dialogue to standard output. A word\n"
    "may be at most 65536 bytes long.\n"
    "\n"
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "      --         end the options; the session runs\n"
    "\n"
    "Exit status:\n"
    "  0  the check was requested (or -h, --help, --version answered)\n"
    "  1  the input ended, failed or held a name too long, before the check;\n"
    "     or memory ran out\n"
    "  2  the command line was not understood\n"
    "  3  standard output could not be written\n"
    "\n"
    "The full reference is the manual page: " +
    manualNamed + "\n";

// Each request's answer followed by the menu again.
inline std::string afterEach(std::initializer_list<std::string_view> answers) {
    std::string text;
    for (const std::string_view answer : answers) {
        text += answer;
        text += menu;
    }
    return text;
}

// The first screen, then each request's answer followed by the menu again.
inline std::string session(std::initializer_list<std::string_view> answers) {
    return firstScreen + afterEach(answers);
}

inline std::string billIs(std::string_view bill) {
    return billShown + std::string(bill) + "\n";
}

inline std::string details(std::string_view people, std::string_view orders,
                           std::string_view bill) {
    return peopleShown + std::string(people) + "\n" + ordersShown + std::string(orders) + "\n" +
           tableBillShown + std::string(bill) + "\n";
}

inline std::string tipLine(std::string_view name, std::string_view tip) {
    return tipShown + std::string(name) + ": " + std::string(tip) + "\n";
}

// The opening table's bill and details, as every session starts them: taken
// from the table's own figures, so that only a test about a bill depends on
// the price.
inline const std::string initialBill = std::to_string(Table::initialOrders * Table::pricePerOrder);
// The table the program opens with, for the tests of the model.
inline Table openingTable() {
    return {Table::initialPeople, Table::initialBill, Table::initialOrders};
}

inline const std::string initialDetails = details(
    std::to_string(Table::initialPeople), std::to_string(Table::initialOrders), initialBill);

// The bill, as a line shows it, of a table that has served the orders and
// been paid the amount: for the tests whose point is not the bill.
inline std::string billAfter(int ordersServed, double paid = 0.0) {
    std::ostringstream shown;
    shown << ordersServed * Table::pricePerOrder - paid;
    return shown.str();
}

// The tips of Ann and Bob, the names most sessions use.
inline std::string tips(std::string_view first, std::string_view second) {
    return tipLine("Ann", first) + tipLine("Bob", second);
}

}  // namespace transcript
