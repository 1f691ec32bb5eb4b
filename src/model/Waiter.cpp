/*
 * Passes a waiter's actions on to the table it points to, so waiters given the same table see each
 * other's changes, while each keeps its own tip.
 */
#include "model/Waiter.hpp"

#include <utility>

#include "console/TextWriter.hpp"
#include "model/Table.hpp"

Waiter::Waiter(Table* sharedTable, std::string nameOfWaiter)
    : table(sharedTable), name(std::move(nameOfWaiter)) {}

void Waiter::addPerson(int n) {
    table->addPeople(n);
}

void Waiter::removePerson(int n, double partialPay) {
    table->removePeople(n);
    table->payPartial(partialPay);
}

void Waiter::addOrder(int n) {
    table->addOrders(n);
    // One per request, whatever n is: addOrder(5) raises the tip by 1.
    ++tip;
}

void Waiter::cancelOrder(int n) {
    table->cancelOrders(n);
    --tip;
}

void Waiter::displayTip(OutputBuffer& output) const {
    TextWriter(output).text("Tip of waiter ").text(name).text(": ").count(tip).text("\n");
}

// Zeroes the table's three figures but leaves the tip as it stands.
void Waiter::requestCheck(OutputBuffer& output) {
    TextWriter(output).text("Total bill is charged from the table\n");
    table->setNumberOfOrdersServed(0);
    table->setTotalBill(0.0);
    table->setNumberOfPeople(0);
}
