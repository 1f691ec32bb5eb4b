#include "app/RequestLoop.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string_view>

#include "app/AnswerParsing.hpp"
#include "app/Dialogue.hpp"
#include "model/Table.hpp"
#include "model/Waiter.hpp"

namespace {

constexpr std::array<std::string_view, 10> menuLines{
    "",
    "Please enter the request from the waiter ",
    "1 - Add new person to the table",
    "2 - Remove person from the table",
    "3 - Add order to the table",
    "4 - Cancel order from the table",
    "5 - Display tip of the waiters",
    "6 - Display table details",
    "7 - Request check",
    "",
};

// A word that is not an integer is answered like a number with no request.
constexpr int notARequest = 0;

void showMenu(const Dialogue& dialogue) {
    for (const std::string_view line : menuLines) {
        dialogue.writeLine(line);
    }
}

// Refuses a change that would take a count of the table outside the int range.
bool staysInRange(const Dialogue& dialogue, int count, std::int64_t change) {
    const std::int64_t result = count + change;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
        dialogue.writeLine("This count would take the table out of range");
        return false;
    }
    return true;
}

void addPeople(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfPeopleToBeAdded =
        dialogue.askCount("How many people will be added to the table");
    if (numberOfPeopleToBeAdded &&
        staysInRange(dialogue, sharedTable.getNumberOfPeople(), *numberOfPeopleToBeAdded)) {
        waiterOnDuty.addPerson(*numberOfPeopleToBeAdded);
    }
}

void removePeople(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfPeopleToBeRemoved =
        dialogue.askCount("How many people will be removed from the table");
    if (!numberOfPeopleToBeRemoved) {
        return;
    }
    const int numberOfPeople = sharedTable.getNumberOfPeople();
    if (*numberOfPeopleToBeRemoved > numberOfPeople) {
        dialogue.writeLine("Number of leaving people cannot exceed number of people in the table");
        return;
    }
    if (*numberOfPeopleToBeRemoved == numberOfPeople) {
        dialogue.writeLine("You should select option 7 if everybody in the table is leaving");
        return;
    }
    if (!staysInRange(dialogue, numberOfPeople, -std::int64_t{*numberOfPeopleToBeRemoved})) {
        return;
    }
    const double totalBill = sharedTable.getTotalBill();
    dialogue.output() << "The total bill of the table is " << totalBill << std::endl;
    const auto partialPay = dialogue.askPayment("How much will be paid from the total bill?");
    if (!partialPay) {
        return;
    }
    if (*partialPay > totalBill || *partialPay < 0) {
        dialogue.writeLine("The partial pay neither exceed the total bill nor be negative");
        return;
    }
    waiterOnDuty.removePerson(*numberOfPeopleToBeRemoved, *partialPay);
}

void addOrders(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfOrders =
        dialogue.askCount("Enter the number of orders that will be added to the table");
    if (numberOfOrders &&
        staysInRange(dialogue, sharedTable.getNumberOfOrdersServed(), *numberOfOrders)) {
        waiterOnDuty.addOrder(*numberOfOrders);
    }
}

void cancelOrders(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfOrders =
        dialogue.askCount("Enter the number of orders that will be canceled from the table");
    if (numberOfOrders && staysInRange(dialogue, sharedTable.getNumberOfOrdersServed(),
                                       -std::int64_t{*numberOfOrders})) {
        waiterOnDuty.cancelOrder(*numberOfOrders);
    }
}

int reportInputEnded(std::ostream& errors) {
    errors << "table-service: input ended before the check was requested" << std::endl;
    return exitStatus::inputEnded;
}

}  // namespace

int runRequestLoop(std::istream& input, std::ostream& output, std::ostream& errors,
                   const WaiterDraw& drawWaiterOnDuty) {
    Dialogue dialogue(input, output);
    Table sharedTable(4, 50.0, 5);

    dialogue.writeLine("Please enter the name of the first waiter");
    const auto nameOfWaiter1 = dialogue.readWord();
    if (!nameOfWaiter1) {
        return reportInputEnded(errors);
    }
    dialogue.writeLine("Please enter the name of the second waiter");
    const auto nameOfWaiter2 = dialogue.readWord();
    if (!nameOfWaiter2) {
        return reportInputEnded(errors);
    }
    Waiter waiter1(&sharedTable, *nameOfWaiter1);
    Waiter waiter2(&sharedTable, *nameOfWaiter2);

    for (;;) {
        showMenu(dialogue);
        const auto word = dialogue.readWord();
        if (!word) {
            return reportInputEnded(errors);
        }
        const int waiterOnDuty = drawWaiterOnDuty();
        Waiter& waiter = waiterOnDuty == 1 ? waiter1 : waiter2;
        switch (parseCount(*word).value_or(notARequest)) {
            case 1:
                addPeople(dialogue, sharedTable, waiter);
                break;
            case 2:
                removePeople(dialogue, sharedTable, waiter);
                break;
            case 3:
                addOrders(dialogue, sharedTable, waiter);
                break;
            case 4:
                cancelOrders(dialogue, sharedTable, waiter);
                break;
            case 5:
                waiter1.displayTip(output);
                waiter2.displayTip(output);
                break;
            case 6:
                sharedTable.displayDetails(output);
                break;
            case 7:
                waiter.requestCheck(output);
                return exitStatus::checkRequested;
            default:
                dialogue.writeLine("Please enter a valid request id");
                break;
        }
        if (dialogue.inputEnded()) {
            return reportInputEnded(errors);
        }
    }
}
