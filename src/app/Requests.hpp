#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/Dialogue.hpp"
#include "model/Table.hpp"
#include "model/Waiter.hpp"
#include "numbers/DecimalDigits.hpp"

// What a request works on: the dialogue, the shared table and both waiters.
struct RequestContext {
    Dialogue& dialogue;
    Table& sharedTable;
    Waiter& waiter1;
    Waiter& waiter2;
};

// Whether the menu comes again after a request, or the session is over.
enum class AfterRequest { menuAgain, sessionOver };

// What a request does, given the waiter drawn for it (whether it uses the
// draw or not).
using RequestHandler = AfterRequest (*)(RequestContext& context, Waiter& waiterOnDuty);

// The requests' handlers, in Requests.cpp.
AfterRequest seatPeople(RequestContext& context, Waiter& waiterOnDuty);
AfterRequest removePeople(RequestContext& context, Waiter& waiterOnDuty);
AfterRequest addOrders(RequestContext& context, Waiter& waiterOnDuty);
AfterRequest cancelOrders(RequestContext& context, Waiter& waiterOnDuty);
AfterRequest displayTips(RequestContext& context, Waiter& waiterOnDuty);
AfterRequest displayTable(RequestContext& context, Waiter& waiterOnDuty);
AfterRequest requestCheck(RequestContext& context, Waiter& waiterOnDuty);

// A request of the menu: the number a person types, the line the menu shows
// after it, and what it does.
struct Request {
    int number;
    std::string_view label;
    RequestHandler handler;
};

// The request that ends the session, which a refusal names.
inline constexpr int checkRequestNumber = 7;

// Every request, in the menu's order. A new request is a row here and its
// handler; the menu, the dispatch and the bench's replay maker follow from
// this table. The tests' transcript, which the fuzzer reads too, is written
// out by hand, on purpose, so that a menu changed by mistake is caught; it,
// the tests of the request, the bench's mix and the documents are changed by
// hand too (HACKING.md names each).
inline constexpr std::array requests{
    Request{1, "Add new person to the table", &seatPeople},
    Request{2, "Remove person from the table", &removePeople},
    Request{3, "Add order to the table", &addOrders},
    Request{4, "Cancel order from the table", &cancelOrders},
    Request{5, "Display tip of the waiters", &displayTips},
    Request{6, "Display table details", &displayTable},
    Request{checkRequestNumber, "Request check", &requestCheck},
};

// Numbered 1, 2, 3 and on in order, so that a number finds its row by index.
static_assert([] {
    for (std::size_t index = 0; index < requests.size(); ++index) {
        if (requests.at(index).number != static_cast<int>(index) + 1) {
            return false;
        }
    }
    return true;
}());

// The row of the number, or nothing for a number no request has.
constexpr const Request* findRequest(int number) {
    const auto index = static_cast<std::size_t>(number) - 1;  // wraps for 0 and below
    return index < requests.size() ? &requests.at(index) : nullptr;
}

namespace menuDetail {

inline constexpr std::string_view heading = "\nPlease enter the request from the waiter \n";
inline constexpr std::string_view separator = " - ";

// Hands the menu to `put` piece by piece: an empty line, the heading (ending
// in a blank), a line for each request ("3 - Add order to the table"), then
// an empty line. Walked once to count its bytes, once to store them.
template <typename Put>
constexpr void putMenu(const Put& put) {
    put(heading);
    for (const Request& request : requests) {
        putDecimal(put, request.number);
        put(separator);
        put(request.label);
        put("\n");
    }
    put("\n");
}

constexpr std::size_t menuSize() {
    std::size_t size = 0;
    putMenu([&size](std::string_view piece) { size += piece.size(); });
    return size;
}

inline constexpr std::array<char, menuSize()> menuBytes = [] {
    std::array<char, menuSize()> bytes{};
    std::size_t at = 0;
    putMenu([&bytes, &at](std::string_view piece) {
        for (const char c : piece) {
            bytes.at(at++) = c;
        }
    });
    return bytes;
}();

}  // namespace menuDetail

// The menu, as it is shown before each request.
inline constexpr std::string_view menuText{menuDetail::menuBytes.data(),
                                           menuDetail::menuBytes.size()};
