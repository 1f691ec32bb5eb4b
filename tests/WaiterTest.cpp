/*
 * Checks what waiters do to a table they share and to the tip each keeps for itself. Requests go
 * through a waiter, and the effect is read back from the table's getters or from the text that the
 * waiter or table writes. A last test drives the tip past the 32-bit range.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "Transcript.hpp"
#include "WrittenText.hpp"
#include "model/Table.hpp"
#include "model/Waiter.hpp"

namespace {

std::string tipLineOf(const Waiter& waiter) {
    return writtenText([&waiter](OutputBuffer& output) { waiter.displayTip(output); });
}

// The waiters hold the table's address, so the table is declared before them: it is built first
// and destroyed last.
class WaiterTest : public testing::Test {
  protected:
    Table table = transcript::openingTable();
    Waiter ann{&table, "Ann"};
    Waiter bob{&table, "Bob"};
};

TEST_F(WaiterTest, FreshWaiterHasNoTip) {
    EXPECT_EQ(tipLineOf(ann), transcript::tipLine("Ann", "0"));
}

TEST_F(WaiterTest, TipCountsOrderRequestsNotOrders) {
    // Five added and two cancelled leave three more orders, yet the tip is 1 - 1 = 0.
    ann.addOrder(5);
    ann.cancelOrder(2);
    EXPECT_EQ(tipLineOf(ann), transcript::tipLine("Ann", "0"));
    EXPECT_EQ(table.getNumberOfOrdersServed(), Table::initialOrders + 3);
    EXPECT_EQ(table.getTotalBill(), Table::initialBill + 3 * Table::pricePerOrder);

    // A request for zero orders still moves the tip by one.
    ann.addOrder(0);
    EXPECT_EQ(tipLineOf(ann), transcript::tipLine("Ann", "1"));
    bob.cancelOrder(0);
    EXPECT_EQ(tipLineOf(bob), transcript::tipLine("Bob", "-1"));
}

TEST_F(WaiterTest, PeopleLeaveAgainstAPartialPayment) {
    ann.removePerson(1, 20.0);
    EXPECT_EQ(table.getNumberOfPeople(), Table::initialPeople - 1);
    EXPECT_EQ(table.getTotalBill(), Table::initialBill - 20.0);
    ann.addPerson(2);
    EXPECT_EQ(table.getNumberOfPeople(), Table::initialPeople + 1);
}

TEST_F(WaiterTest, CheckChargesAndEmptiesTheTable) {
    EXPECT_EQ(writtenText([this](OutputBuffer& output) { bob.requestCheck(output); }),
              transcript::charge);
    // Read after the check, since requesting it is what clears the table.
    EXPECT_EQ(writtenText([this](OutputBuffer& output) { table.displayDetails(output); }),
              transcript::details("0", "0", "0"));
}

TEST_F(WaiterTest, BothWaitersServeTheSameTable) {
    ann.addOrder(3);
    // Bob pays for the orders Ann added, which brings the bill to exactly zero; the tip for them
    // stays hers.
    bob.removePerson(2, Table::initialBill + 3 * Table::pricePerOrder);
    EXPECT_EQ(table.getNumberOfPeople(), Table::initialPeople - 2);
    EXPECT_EQ(table.getTotalBill(), 0.0);
    EXPECT_EQ(tipLineOf(ann), transcript::tipLine("Ann", "1"));
    EXPECT_EQ(tipLineOf(bob), transcript::tipLine("Bob", "0"));
}

// Beyond the 32-bit range both ways: each request counts, however many. The
// two directions run at once, each on a table of its own.
TEST(WaiterTipTest, CountsPastThe32BitRange) {
    // 2147483649 is two past the largest 32-bit int, and its negative is one past the smallest, so
    // both directions leave the range.
    constexpr long long requests = 2147483648LL + 1;
    // Each request passes 0, as the table's order count is an int and would overflow long before
    // the loop ends.
    const auto tipAfterRequests = [](void (Waiter::*request)(int)) {
        Table table = transcript::openingTable();
        Waiter waiter(&table, "Ann");
        for (long long made = 0; made < requests; ++made) {
            (waiter.*request)(0);
        }
        return tipLineOf(waiter);
    };
    // The async policy forces a second thread; the default one could put this run off until get(),
    // after the other had finished.
    auto cancelled = std::async(std::launch::async, tipAfterRequests, &Waiter::cancelOrder);
    EXPECT_EQ(tipAfterRequests(&Waiter::addOrder), transcript::tipLine("Ann", "2147483649"));
    EXPECT_EQ(cancelled.get(), transcript::tipLine("Ann", "-2147483649"));
}

}  // namespace
