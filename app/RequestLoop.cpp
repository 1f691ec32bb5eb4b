/*
 * Runs the session: two names, then rounds of menu, request word and waiter draw, until the check
 * is requested or no more can be read. Each handler tests its answers against the shared table and
 * calls the waiter on duty only when all of them pass, so a refused or missing answer just ends
 * the round. serveTheTable says how it stopped with an Ending, which runRequestLoop turns into a
 * message and an exit status.
 */
#include "app/RequestLoop.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "app/AnswerParsing.hpp"
#include "app/Dialogue.hpp"
#include "app/ErrorReport.hpp"
#include "model/Table.hpp"
#include "model/Waiter.hpp"

namespace {

constexpr std::array<std::string_view, 10> menuLines{
    "\n",
    "Please enter the request from the waiter \n",
    "1 - Add new person to the table\n",
    "2 - Remove person from the table\n",
    "3 - Add order to the table\n",
    "4 - Cancel order from the table\n",
    "5 - Display tip of the waiters\n",
    "6 - Display table details\n",
    "7 - Request check\n",
    "\n",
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
    // The sum is made in 64 bits, so it cannot wrap before it is tested: 2147483647 and a change
    // of 1 give 2147483648, which is refused.
    const std::int64_t result = count + change;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
        dialogue.writeLine("This count would take the table out of range\n");
        return false;
    }
    return true;
}

// The table comes in as const, like in the other handlers: it is read for the limits, and the
// change goes through the waiter.
void addPeople(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfPeopleToBeAdded =
        dialogue.askCount("How many people will be added to the table\n");
    if (numberOfPeopleToBeAdded &&
        staysInRange(dialogue, sharedTable.getNumberOfPeople(), *numberOfPeopleToBeAdded)) {
        waiterOnDuty.addPerson(*numberOfPeopleToBeAdded);
    }
}

// A refused count ends the request before the payment is asked for, so the word after it is read
// as a new request. With 4 people seated, the input "2 9 5" is refused at 9, and the 5 then shows
// the tips.
void removePeople(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfPeopleToBeRemoved =
        dialogue.askCount("How many people will be removed from the table\n");
    if (!numberOfPeopleToBeRemoved) {
        return;
    }
    const int numberOfPeople = sharedTable.getNumberOfPeople();
    // With 4 people seated, 5 is refused here, 4 is sent to option 7 below, and 3 goes on to the
    // payment.
    if (*numberOfPeopleToBeRemoved > numberOfPeople) {
        dialogue.writeLine(
            "Number of leaving people cannot exceed number of people in the table\n");
        return;
    }
    if (*numberOfPeopleToBeRemoved == numberOfPeople) {
        dialogue.writeLine("You should select option 7 if everybody in the table is leaving\n");
        return;
    }
    // After the two tests above, only a negative answer can still fail: with 4 people, -2147483645
    // would give 2147483649.
    if (!staysInRange(dialogue, numberOfPeople, -std::int64_t{*numberOfPeopleToBeRemoved})) {
        return;
    }
    // Read once, so that the bill shown and the limit on the payment are the same value.
    const double totalBill = sharedTable.getTotalBill();
    dialogue.output() << "The total bill of the table is " << totalBill << std::endl;
    const auto partialPay = dialogue.askPayment("How much will be paid from the total bill?\n");
    if (!partialPay) {
        return;
    }
    // Both ends are accepted, 0 and exactly the total. A NaN would pass both comparisons, but
    // parsePayment never gives one.
    if (*partialPay > totalBill || *partialPay < 0) {
        dialogue.writeLine("The partial pay neither exceed the total bill nor be negative\n");
        return;
    }
    waiterOnDuty.removePerson(*numberOfPeopleToBeRemoved, *partialPay);
}

void addOrders(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfOrders =
        dialogue.askCount("Enter the number of orders that will be added to the table\n");
    if (numberOfOrders &&
        staysInRange(dialogue, sharedTable.getNumberOfOrdersServed(), *numberOfOrders)) {
        waiterOnDuty.addOrder(*numberOfOrders);
    }
}

void cancelOrders(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfOrders =
        dialogue.askCount("Enter the number of orders that will be canceled from the table\n");
    // Widened before it is negated, because the negative of -2147483648 does not fit in an int.
    if (numberOfOrders && staysInRange(dialogue, sharedTable.getNumberOfOrdersServed(),
                                       -std::int64_t{*numberOfOrders})) {
        waiterOnDuty.cancelOrder(*numberOfOrders);
    }
}

// How a run ended, when its output could still be written.
enum class Ending { checkRequested, inputEnded, nameTooLong };

// Reads a name; gives nothing, and the ending, when the run cannot go on.
std::optional<std::string> readName(Dialogue& dialogue, std::string_view prompt, Ending& ending) {
    dialogue.writeLine(prompt);
    auto name = dialogue.readName();
    // Unlike an answer, a name that is too long is not read through to its end: the run stops
    // here, and nothing is read after it.
    if (!name || name->tooLong) {
        // A failed output also arrives as no name and is marked inputEnded. That does no harm,
        // because runRequestLoop tests the output before it looks at the ending.
        ending = name ? Ending::nameTooLong : Ending::inputEnded;
        return std::nullopt;
    }
    return std::move(name->text);
}

// The dialogue from the name prompts to the check, or until it cannot go on.
Ending serveTheTable(Dialogue& dialogue, const WaiterDraw& drawWaiterOnDuty) {
    // Both waiters are given the address of this one table, so it is declared before them and
    // outlives them.
    Table sharedTable(4, 50.0, 5);
    Ending ending = Ending::inputEnded;
    const auto nameOfWaiter1 =
        readName(dialogue, "Please enter the name of the first waiter\n", ending);
    if (!nameOfWaiter1) {
        return ending;
    }
    const auto nameOfWaiter2 =
        readName(dialogue, "Please enter the name of the second waiter\n", ending);
    if (!nameOfWaiter2) {
        return ending;
    }
    Waiter waiter1(&sharedTable, *nameOfWaiter1);
    Waiter waiter2(&sharedTable, *nameOfWaiter2);

    std::ostream& output = dialogue.output();
    for (;;) {
        showMenu(dialogue);
        const auto word = dialogue.readAnswer();
        if (!word) {
            return Ending::inputEnded;
        }
        // Drawn once for each request word, before the word is judged, so an invalid request uses
        // up a draw too. Moving this into the cases would change which waiter serves the later
        // requests.
        const int waiterOnDuty = drawWaiterOnDuty();
        Waiter& waiter = waiterOnDuty == 1 ? waiter1 : waiter2;
        // The whole word must be a number: "7x" becomes 0 and falls to the default case, while
        // "+7" and "07" both request the check.
        const int requestId =
            word->tooLong ? notARequest : parseCount(word->text).value_or(notARequest);
        switch (requestId) {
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
                return Ending::checkRequested;
            default:
                dialogue.writeLine("Please enter a valid request id\n");
                break;
        }
        // Handlers return nothing, so input that ended during their questions is noticed here;
        // otherwise the menu would be written once more. A failed output needs no test of its own:
        // the menu then writes nothing, and readAnswer gives no word.
        if (dialogue.inputEnded()) {
            return Ending::inputEnded;
        }
    }
}

}  // namespace

int runRequestLoop(std::istream& input, std::ostream& output, std::ostream& errors,
                   const WaiterDraw& drawWaiterOnDuty) {
    Dialogue dialogue(input, output);
    const Ending ending = serveTheTable(dialogue, drawWaiterOnDuty);
    // A failed output stops the run at once, whatever it was doing.
    if (dialogue.outputFailed()) {
        return reportOutputFailed(output, errors);
    }
    switch (ending) {
        case Ending::checkRequested:
            return exitStatus::checkRequested;
        case Ending::nameTooLong:
            return reportError(
                errors,
                "a waiter's name may be at most " + std::to_string(maxWordLength) + " bytes long",
                exitStatus::inputUnusable);
        case Ending::inputEnded:
            break;
    }
    // Input that failed for another reason gets this message as well, since a read gives nothing
    // in both cases.
    return reportError(errors, "input ended before the check was requested",
                       exitStatus::inputUnusable);
}
