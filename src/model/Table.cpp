/*
 * Keeps a table's people, orders and bill as running sums. Orders move their count and the bill
 * together, while payments and the setters touch one field alone, so the bill need not equal the
 * price of the orders.
 */
#include "model/Table.hpp"

#include <cstdint>

#include "console/TextWriter.hpp"

namespace {

// Exact in 64 bits for every int count, so no product can overflow.
double priceOf(int numberOfOrders) {
    return static_cast<double>(std::int64_t{numberOfOrders} * Table::pricePerOrder);
}

}  // namespace

Table::Table(int people, double bill, int ordersServed) {
    setNumberOfPeople(people);
    setTotalBill(bill);
    setNumberOfOrdersServed(ordersServed);
}

void Table::setNumberOfPeople(int people) {
    numberOfPeople = people;
}

void Table::setTotalBill(double bill) {
    totalBill = bill;
}

void Table::setNumberOfOrdersServed(int ordersServed) {
    numberOfOrdersServed = ordersServed;
}

void Table::addPeople(int n) {
    numberOfPeople += n;
}

void Table::removePeople(int n) {
    numberOfPeople -= n;
}

void Table::addOrders(int n) {
    numberOfOrdersServed += n;
    totalBill += priceOf(n);
}

// Takes off the price addOrders put on: from a bill of 50, adding 3 orders gives 80 and cancelling
// them gives 50 again.
void Table::cancelOrders(int n) {
    numberOfOrdersServed -= n;
    totalBill -= priceOf(n);
}

void Table::payPartial(double amount) {
    totalBill -= amount;
}

void Table::displayDetails(OutputBuffer& output) const {
    // The temporary writer lasts until this statement ends, then commits its text to the buffer.
    TextWriter(output)
        .text("Number of person in the table: ")
        .count(numberOfPeople)
        .text("\nNumber of orders served to the table: ")
        .count(numberOfOrdersServed)
        .text("\nTotal bill of the table: ")
        .general(totalBill)
        .text("\n");
}
