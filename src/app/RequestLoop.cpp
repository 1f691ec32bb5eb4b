#include "app/RequestLoop.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/AnswerParsing.hpp"
#include "app/Dialogue.hpp"
#include "console/Inlining.hpp"
#include "console/TextWriter.hpp"
#include "model/Table.hpp"
#include "model/Waiter.hpp"

namespace {

constexpr std::string_view menu =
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

// A word that is not an integer is answered like a number with no request.
constexpr int notARequest = 0;

// Writes the refusal of a change that would take a count of the table outside
// the int range; gives whether it refused.
bool refusedAsOutOfRange(const Dialogue& dialogue, int count, std::int64_t change) {
    const std::int64_t result = count + change;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
        dialogue.write("This count would take the table out of range\n");
        return true;
    }
    return false;
}

// A request that reads one count and has the waiter on duty apply it to the
// table: seating people, adding orders, cancelling orders.
struct CountRequest {
    std::string_view prompt;
    int (Table::*countItChanges)() const;
    int direction;  // +1 when the count is added to it, -1 when taken off
    void (Waiter::*apply)(int);
};

constexpr CountRequest seatPeople{"How many people will be added to the table\n",
                                  &Table::getNumberOfPeople, 1, &Waiter::addPerson};
constexpr CountRequest addOrders{"Enter the number of orders that will be added to the table\n",
                                 &Table::getNumberOfOrdersServed, 1, &Waiter::addOrder};
constexpr CountRequest cancelOrders{
    "Enter the number of orders that will be canceled from the table\n",
    &Table::getNumberOfOrdersServed, -1, &Waiter::cancelOrder};

// One function for each request, so that its table and waiter operations are
// called directly.
template <const CountRequest& request>
void carryOut(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto count = dialogue.askCount(request.prompt);
    if (count && !refusedAsOutOfRange(dialogue, (sharedTable.*request.countItChanges)(),
                                      request.direction * std::int64_t{*count})) {
        (waiterOnDuty.*request.apply)(*count);
    }
}

void removePeople(Dialogue& dialogue, const Table& sharedTable, Waiter& waiterOnDuty) {
    const auto numberOfPeopleToBeRemoved =
        dialogue.askCount("How many people will be removed from the table\n");
    if (!numberOfPeopleToBeRemoved) {
        return;
    }
    const int numberOfPeople = sharedTable.getNumberOfPeople();
    if (*numberOfPeopleToBeRemoved > numberOfPeople) {
        dialogue.write("Number of leaving people cannot exceed number of people in the table\n");
        return;
    }
    if (*numberOfPeopleToBeRemoved == numberOfPeople) {
        dialogue.write("You should select option 7 if everybody in the table is leaving\n");
        return;
    }
    // Fewer than are seated leave at least one: only a negative count can
    // take the table past the range.
    if (*numberOfPeopleToBeRemoved < 0 &&
        refusedAsOutOfRange(dialogue, numberOfPeople, -std::int64_t{*numberOfPeopleToBeRemoved})) {
        return;
    }
    const double totalBill = sharedTable.getTotalBill();
    // The question goes out as the end of the bill's line: one piece less.
    TextWriter(dialogue.output())
        .text("The total bill of the table is ")
        .money(totalBill)
        .text("\nHow much will be paid from the total bill?\n");
    const auto partialPay = dialogue.readPayment();
    if (!partialPay) {
        return;
    }
    if (*partialPay > totalBill || *partialPay < 0) {
        dialogue.write("The partial pay neither exceed the total bill nor be negative\n");
        return;
    }
    waiterOnDuty.removePerson(*numberOfPeopleToBeRemoved, *partialPay);
}

// Writes the prompt and reads a name; gives nothing, and the ending, when the
// run cannot go on.
std::optional<std::string> askName(Dialogue& dialogue, std::string_view prompt,
                                   SessionEnding& ending) {
    dialogue.write(prompt);
    WordReader::WordScan name;
    const WordRead read = dialogue.readName(name);
    if (read != WordRead::word) {
        ending = read == WordRead::tooLong ? SessionEnding::nameTooLong : SessionEnding::inputEnded;
        return std::nullopt;
    }
    return std::string(name.word());
}

}  // namespace

TABLE_SERVICE_HOT SessionEnding runRequestLoop(InputBuffer& input, OutputBuffer& output,
                                               const RandomNumbers& randomNumbers) {
    Dialogue dialogue(input, output);
    Table sharedTable(Table::openingPeople, Table::openingBill, Table::openingOrders);
    SessionEnding ending = SessionEnding::inputEnded;
    const auto nameOfWaiter1 =
        askName(dialogue, "Please enter the name of the first waiter\n", ending);
    if (!nameOfWaiter1) {
        return ending;
    }
    const auto nameOfWaiter2 =
        askName(dialogue, "Please enter the name of the second waiter\n", ending);
    if (!nameOfWaiter2) {
        return ending;
    }
    Waiter waiter1(&sharedTable, *nameOfWaiter1);
    Waiter waiter2(&sharedTable, *nameOfWaiter2);

    for (;;) {
        dialogue.write(menu);
        CountScan request;
        const WordRead read = dialogue.readRequest(request);
        if (read == WordRead::none) {
            return SessionEnding::inputEnded;
        }
        const int requestId =
            read == WordRead::tooLong ? notARequest : request.number().value_or(notARequest);
        // One draw for every request read, whatever it asks: the generator's
        // number modulo 2, plus 1 (taken unsigned, which costs less: it is
        // never negative).
        const int waiterOnDuty = static_cast<int>(static_cast<unsigned>(randomNumbers()) % 2 + 1);
        Waiter& waiter = waiterOnDuty == 1 ? waiter1 : waiter2;
        switch (requestId) {
            case 1:
                carryOut<seatPeople>(dialogue, sharedTable, waiter);
                break;
            case 2:
                removePeople(dialogue, sharedTable, waiter);
                break;
            case 3:
                carryOut<addOrders>(dialogue, sharedTable, waiter);
                break;
            case 4:
                carryOut<cancelOrders>(dialogue, sharedTable, waiter);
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
                return SessionEnding::checkRequested;
            default:
                dialogue.write("Please enter a valid request id\n");
                break;
        }
        if (dialogue.inputEnded()) {
            return SessionEnding::inputEnded;
        }
    }
}
