/*
 * Carries out the menu's requests on the one table both waiters share. serveRequests finds a
 * handler through the requests table and calls it with the waiter drawn. A handler that changes
 * the table first asks through the dialogue, then checks the answer against the table's present
 * counts, and only then lets the waiter on duty make the change. An answer that is missing or
 * refused leaves the table as it was, and the menu comes again.
 */
#include "app/Requests.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "app/DialogueLines.hpp"

namespace {

// The refusal of everybody leaving names the request that ends the session:
// its one number is the check's.
constexpr std::size_t optionNamedAt = lines::everybodyLeaving.find_first_of("0123456789");
// Compares a single character, so the number must stay below decimalBase. The npos test comes
// before the indexing, and the second search proves that no other digit follows.
static_assert(checkRequestNumber < decimalBase && optionNamedAt != std::string_view::npos &&
                  lines::everybodyLeaving[optionNamedAt] == '0' + checkRequestNumber &&
                  lines::everybodyLeaving.find_first_of("0123456789", optionNamedAt + 1) ==
                      std::string_view::npos,
              "the refusal of everybody leaving names the request that ends the session");

// Writes the refusal of a change that would take a count of the table outside
// the int range; gives whether it refused.
bool refusedAsOutOfRange(const Dialogue& dialogue, int count, std::int64_t change) {
    // Summed in 64 bits, where two int-sized values cannot overflow: 2147483647 people and 1 more
    // give 2147483648, which is refused.
    const std::int64_t result = count + change;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
        dialogue.write(lines::outOfRange);
        return true;
    }
    return false;
}

}  // namespace

AfterRequest seatPeople(RequestContext& context, Waiter& waiterOnDuty) {
    const auto count = context.dialogue.askCount(lines::peopleAdded);
    if (count &&
        !refusedAsOutOfRange(context.dialogue, context.sharedTable.getNumberOfPeople(), *count)) {
        waiterOnDuty.addPerson(*count);
    }
    return AfterRequest::menuAgain;
}

AfterRequest addOrders(RequestContext& context, Waiter& waiterOnDuty) {
    const auto count = context.dialogue.askCount(lines::ordersAdded);
    if (count && !refusedAsOutOfRange(context.dialogue,
                                      context.sharedTable.getNumberOfOrdersServed(), *count)) {
        waiterOnDuty.addOrder(*count);
    }
    return AfterRequest::menuAgain;
}

AfterRequest cancelOrders(RequestContext& context, Waiter& waiterOnDuty) {
    const auto count = context.dialogue.askCount(lines::ordersCancelled);
    // A cancellation is a change downwards. The count is widened before it is negated, because the
    // lowest int has no positive counterpart in int.
    if (count &&
        !refusedAsOutOfRange(context.dialogue, context.sharedTable.getNumberOfOrdersServed(),
                             -std::int64_t{*count})) {
        waiterOnDuty.cancelOrder(*count);
    }
    return AfterRequest::menuAgain;
}

AfterRequest removePeople(RequestContext& context, Waiter& waiterOnDuty) {
    Dialogue& dialogue = context.dialogue;
    const auto numberOfPeopleToBeRemoved = dialogue.askCount(lines::peopleRemoved);
    if (!numberOfPeopleToBeRemoved) {
        return AfterRequest::menuAgain;
    }
    const int numberOfPeople = context.sharedTable.getNumberOfPeople();
    // With 5 people seated, 6 leaving is refused here and 5 just below, while 4 goes on to the
    // payment.
    if (*numberOfPeopleToBeRemoved > numberOfPeople) {
        dialogue.write(lines::tooManyLeaving);
        return AfterRequest::menuAgain;
    }
    if (*numberOfPeopleToBeRemoved == numberOfPeople) {
        dialogue.write(lines::everybodyLeaving);
        return AfterRequest::menuAgain;
    }
    // Fewer than are seated leave at least one: only a negative count can
    // take the table past the range.
    if (*numberOfPeopleToBeRemoved < 0 &&
        refusedAsOutOfRange(dialogue, numberOfPeople, -std::int64_t{*numberOfPeopleToBeRemoved})) {
        return AfterRequest::menuAgain;
    }
    // Read once, so that the bill given to the prompt is also the limit the payment is held to.
    const double totalBill = context.sharedTable.getTotalBill();
    const auto partialPay = dialogue.askPayment(totalBill);
    if (!partialPay) {
        return AfterRequest::menuAgain;
    }
    // Both ends are allowed: paying nothing or exactly the whole bill is accepted.
    if (*partialPay > totalBill || *partialPay < 0) {
        dialogue.write(lines::badPayment);
        return AfterRequest::menuAgain;
    }
    waiterOnDuty.removePerson(*numberOfPeopleToBeRemoved, *partialPay);
    return AfterRequest::menuAgain;
}

// Shows both waiters' tips, whichever was drawn.
AfterRequest displayTips(RequestContext& context, Waiter& /*waiterOnDuty*/) {
    context.waiter1.displayTip(context.dialogue.output());
    context.waiter2.displayTip(context.dialogue.output());
    return AfterRequest::menuAgain;
}

AfterRequest displayTable(RequestContext& context, Waiter& /*waiterOnDuty*/) {
    context.sharedTable.displayDetails(context.dialogue.output());
    return AfterRequest::menuAgain;
}

// The one handler that gives sessionOver, on which serveRequests returns checkRequested without
// looking at the input again.
AfterRequest requestCheck(RequestContext& context, Waiter& waiterOnDuty) {
    waiterOnDuty.requestCheck(context.dialogue.output());
    return AfterRequest::sessionOver;
}
