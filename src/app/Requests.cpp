#include "app/Requests.hpp"

#include <cstdint>
#include <limits>
#include <string_view>

#include "app/DialogueLines.hpp"

namespace {

// Writes the refusal of a change that would take a count of the table outside
// the int range; gives whether it refused.
bool refusedAsOutOfRange(const Dialogue& dialogue, int count, std::int64_t change) {
    const std::int64_t result = count + change;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
        dialogue.write(lines::outOfRange);
        return true;
    }
    return false;
}

// A request that reads one count and has the waiter on duty apply it to the
// table: seating people, adding orders, cancelling orders.
struct CountRequest {
    std::string_view prompt;
    int (Table::*changedCount)() const;
    int direction;  // +1 when the count is added to it, -1 when taken off
    void (Waiter::*apply)(int);
};

// One function for each such request, so that its table and waiter
// operations are called directly.
template <const CountRequest& request>
AfterRequest handleCount(Service& service, Waiter& waiterOnDuty) {
    const auto count = service.dialogue.askCount(request.prompt);
    if (count &&
        !refusedAsOutOfRange(service.dialogue, (service.sharedTable.*request.changedCount)(),
                             request.direction * std::int64_t{*count})) {
        (waiterOnDuty.*request.apply)(*count);
    }
    return AfterRequest::menuAgain;
}

constexpr CountRequest seating{lines::peopleAdded, &Table::getNumberOfPeople, 1,
                               &Waiter::addPerson};
constexpr CountRequest ordering{lines::ordersAdded, &Table::getNumberOfOrdersServed, 1,
                                &Waiter::addOrder};
constexpr CountRequest cancelling{lines::ordersCancelled, &Table::getNumberOfOrdersServed, -1,
                                  &Waiter::cancelOrder};

}  // namespace

AfterRequest seatPeople(Service& service, Waiter& waiterOnDuty) {
    return handleCount<seating>(service, waiterOnDuty);
}

AfterRequest addOrders(Service& service, Waiter& waiterOnDuty) {
    return handleCount<ordering>(service, waiterOnDuty);
}

AfterRequest cancelOrders(Service& service, Waiter& waiterOnDuty) {
    return handleCount<cancelling>(service, waiterOnDuty);
}

AfterRequest removePeople(Service& service, Waiter& waiterOnDuty) {
    Dialogue& dialogue = service.dialogue;
    const auto numberOfPeopleToBeRemoved = dialogue.askCount(lines::peopleRemoved);
    if (!numberOfPeopleToBeRemoved) {
        return AfterRequest::menuAgain;
    }
    const int numberOfPeople = service.sharedTable.getNumberOfPeople();
    if (*numberOfPeopleToBeRemoved > numberOfPeople) {
        dialogue.write(lines::tooManyLeaving);
        return AfterRequest::menuAgain;
    }
    if (*numberOfPeopleToBeRemoved == numberOfPeople) {
        dialogue.write(lines::everybodyLeaving<checkRequestNumber>);
        return AfterRequest::menuAgain;
    }
    // Fewer than are seated leave at least one: only a negative count can
    // take the table past the range.
    if (*numberOfPeopleToBeRemoved < 0 &&
        refusedAsOutOfRange(dialogue, numberOfPeople, -std::int64_t{*numberOfPeopleToBeRemoved})) {
        return AfterRequest::menuAgain;
    }
    const double totalBill = service.sharedTable.getTotalBill();
    const auto partialPay = dialogue.askPayment(totalBill);
    if (!partialPay) {
        return AfterRequest::menuAgain;
    }
    if (*partialPay > totalBill || *partialPay < 0) {
        dialogue.write(lines::badPayment);
        return AfterRequest::menuAgain;
    }
    waiterOnDuty.removePerson(*numberOfPeopleToBeRemoved, *partialPay);
    return AfterRequest::menuAgain;
}

AfterRequest displayTips(Service& service, Waiter& /*waiterOnDuty*/) {
    service.waiter1.displayTip(service.dialogue.output());
    service.waiter2.displayTip(service.dialogue.output());
    return AfterRequest::menuAgain;
}

AfterRequest displayTable(Service& service, Waiter& /*waiterOnDuty*/) {
    service.sharedTable.displayDetails(service.dialogue.output());
    return AfterRequest::menuAgain;
}

AfterRequest requestCheck(Service& service, Waiter& waiterOnDuty) {
    waiterOnDuty.requestCheck(service.dialogue.output());
    return AfterRequest::sessionOver;
}
