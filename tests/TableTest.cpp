/*
 * Checks the table's arithmetic and its printed details. One parameterized suite applies a single
 * change to a fresh opening table and compares the people, orders and bill that result; another
 * prints tables with chosen bills and compares the whole text. Expected figures are built from the
 * table's own constants, so they follow a change of the opening values. Each row's label names its
 * test case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "LabelledRows.hpp"
#include "Transcript.hpp"
#include "WrittenText.hpp"
#include "model/Table.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

std::string detailsOf(const Table& table) {
    return writtenText([&table](OutputBuffer& output) { table.displayDetails(output); });
}

TEST(TableTest, DisplaysItsThreeDetailLines) {
    EXPECT_EQ(detailsOf(transcript::openingTable()), transcript::initialDetails);
}

// One row: a change to make, and the three figures the table must show after it.
struct TableChange {
    const char* label;
    std::function<void(Table&)> change;
    int people;
    int orders;
    double bill;
};

class TableChangeTest : public testing::TestWithParam<TableChange> {};

// Out-of-range arguments are applied as plain arithmetic: removing -2 people adds two, and paying
// 10 more than the bill leaves -10.
TEST_P(TableChangeTest, AppliesItsArgumentUnchecked) {
    Table table = transcript::openingTable();
    GetParam().change(table);
    EXPECT_EQ(table.getNumberOfPeople(), GetParam().people);
    EXPECT_EQ(table.getNumberOfOrdersServed(), GetParam().orders);
    // The bill is compared exactly, with no tolerance, so a rounding error in the price of a huge
    // order count fails the row.
    EXPECT_EQ(table.getTotalBill(), GetParam().bill);
}

// Each change of the opening table, in its figures.
constexpr int people = Table::initialPeople;
constexpr int orders = Table::initialOrders;
constexpr double bill = Table::initialBill;
constexpr double price = Table::pricePerOrder;

// The expected -price after cancelling orders + 1 relies on the opening bill being exactly the
// opening orders times the price; changing one of those constants alone breaks that row.
INSTANTIATE_TEST_SUITE_P(
    StartTable, TableChangeTest,
    testing::Values(
        TableChange{"addTwoOrders", [](Table& table) { table.addOrders(2); }, people, orders + 2,
                    bill + 2 * price},
        TableChange{"addThenCancelTwo",
                    [](Table& table) {
                        table.addOrders(2);
                        table.cancelOrders(2);
                    },
                    people, orders, bill},
        TableChange{"cancelMoreThanServed", [](Table& table) { table.cancelOrders(orders + 1); },
                    people, -1, -price},
        TableChange{"addNoOrder", [](Table& table) { table.addOrders(0); }, people, orders, bill},
        TableChange{"payPartOfTheBill", [](Table& table) { table.payPartial(12.5); }, people,
                    orders, bill - 12.5},
        TableChange{"payMoreThanTheBill", [](Table& table) { table.payPartial(bill + 10.0); },
                    people, orders, -10.0},
        TableChange{"removeNegativePeople", [](Table& table) { table.removePeople(-2); },
                    people + 2, orders, bill},
        TableChange{"addPeople", [](Table& table) { table.addPeople(3); }, people + 3, orders,
                    bill},
        TableChange{"priceOfMostOrdersIsExact",
                    [](Table& table) { table.addOrders(INT_MAX - orders); }, people, INT_MAX,
                    bill + price*(INT_MAX - orders)},
        TableChange{"priceOfMostCancelledIsExact",
                    [](Table& table) {
                        // Starting from -1 keeps the count in range: -1 - INT_MIN is 2147483647,
                        // which is INT_MAX, while a start of 0 would overflow. The setter leaves
                        // the bill alone, so the row expects the opening bill plus 2147483648
                        // prices, a factor written as a double because it does not fit an int.
                        table.setNumberOfOrdersServed(-1);
                        table.cancelOrders(INT_MIN);
                    },
                    people, INT_MAX, bill + price * 2147483648.0}),
    labelOf);

struct BillFormat {
    const char* label;
    double bill;
    const char* shown;
};

class BillFormatTest : public testing::TestWithParam<BillFormat> {};

TEST_P(BillFormatTest, ShowsTheBillInDefaultFloatingPointFormat) {
    // The constructor takes the bill second, while the expected details take it last, after people
    // and orders.
    const Table table(-3, GetParam().bill, 0);
    EXPECT_EQ(detailsOf(table), transcript::details("-3", "0", GetParam().shown));
}

// The default format keeps six significant digits and drops trailing zeros: 50.0 gives 50 and a
// third gives 0.333333. At 21474836470 the exponent, 10, is past those six digits, so it switches
// to 2.14748e+10.
INSTANTIATE_TEST_SUITE_P(Bills, BillFormatTest,
                         testing::Values(BillFormat{"whole", 50.0, "50"},
                                         BillFormat{"half", 72.5, "72.5"},
                                         BillFormat{"third", 1.0 / 3.0, "0.333333"},
                                         BillFormat{"zero", 0.0, "0"},
                                         BillFormat{"negative", -10.0, "-10"},
                                         BillFormat{"large", 21474836470.0, "2.14748e+10"}),
                         labelOf);

}  // namespace
