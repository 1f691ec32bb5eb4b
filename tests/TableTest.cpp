#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "Transcript.hpp"
#include "WrittenText.hpp"
#include "model/Table.hpp"

namespace {

std::string detailsOf(const Table& table) {
    return writtenText([&table](OutputBuffer& output) { table.displayDetails(output); });
}

TEST(TableTest, DisplaysItsThreeDetailLines) {
    const Table table(4, 50.0, 5);
    EXPECT_EQ(detailsOf(table), transcript::details("4", "5", "50"));
}

struct TableChange {
    const char* label;
    std::function<void(Table&)> change;
    int people;
    int orders;
    double bill;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const TableChange& row, std::ostream* os) {
    *os << row.label;
}

class TableChangeTest : public testing::TestWithParam<TableChange> {};

TEST_P(TableChangeTest, AppliesItsArgumentUnchecked) {
    Table table(4, 50.0, 5);
    GetParam().change(table);
    EXPECT_EQ(table.getNumberOfPeople(), GetParam().people);
    EXPECT_EQ(table.getNumberOfOrdersServed(), GetParam().orders);
    EXPECT_EQ(table.getTotalBill(), GetParam().bill);
}

INSTANTIATE_TEST_SUITE_P(
    StartTable, TableChangeTest,
    testing::Values(
        TableChange{"addTwoOrders", [](Table& table) { table.addOrders(2); }, 4, 7, 70.0},
        TableChange{"addThenCancelTwo",
                    [](Table& table) {
                        table.addOrders(2);
                        table.cancelOrders(2);
                    },
                    4, 5, 50.0},
        TableChange{"cancelMoreThanServed", [](Table& table) { table.cancelOrders(6); }, 4, -1,
                    -10.0},
        TableChange{"addNoOrder", [](Table& table) { table.addOrders(0); }, 4, 5, 50.0},
        TableChange{"payPartOfTheBill", [](Table& table) { table.payPartial(12.5); }, 4, 5, 37.5},
        TableChange{"payMoreThanTheBill", [](Table& table) { table.payPartial(60.0); }, 4, 5,
                    -10.0},
        TableChange{"removeNegativePeople", [](Table& table) { table.removePeople(-2); }, 6, 5,
                    50.0},
        TableChange{"addPeople", [](Table& table) { table.addPeople(3); }, 7, 5, 50.0},
        TableChange{"priceOfMostOrdersIsExact", [](Table& table) { table.addOrders(INT_MAX - 5); },
                    4, INT_MAX, 50.0 + 10.0 * (INT_MAX - 5)},
        TableChange{"priceOfMostCancelledIsExact",
                    [](Table& table) {
                        table.setNumberOfOrdersServed(-1);
                        table.cancelOrders(INT_MIN);
                    },
                    4, INT_MAX, 50.0 + 21474836480.0}),
    [](const testing::TestParamInfo<TableChange>& row) { return row.param.label; });

struct BillFormat {
    const char* label;
    double bill;
    const char* shown;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const BillFormat& row, std::ostream* os) {
    *os << row.label;
}

class BillFormatTest : public testing::TestWithParam<BillFormat> {};

TEST_P(BillFormatTest, ShowsTheBillInDefaultFloatingPointFormat) {
    const Table table(-3, GetParam().bill, 0);
    EXPECT_EQ(detailsOf(table), transcript::details("-3", "0", GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Bills, BillFormatTest,
    testing::Values(BillFormat{"whole", 50.0, "50"}, BillFormat{"half", 72.5, "72.5"},
                    BillFormat{"third", 1.0 / 3.0, "0.333333"}, BillFormat{"zero", 0.0, "0"},
                    BillFormat{"negative", -10.0, "-10"},
                    BillFormat{"large", 21474836470.0, "2.14748e+10"}),
    [](const testing::TestParamInfo<BillFormat>& row) { return row.param.label; });

}  // namespace
