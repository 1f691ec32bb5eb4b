#pragma once

#include <cstdint>
#include <string>

class OutputBuffer;
class Table;

// A named waiter acting on the shared table; it keeps a tip counter that
// counts order requests taken minus cancellations taken, in 64 bits so that
// no session can take it past its range.
class Waiter {
  public:
    // The table is not owned and must outlive the waiter.
    Waiter(Table* sharedTable, std::string nameOfWaiter);

    void addPerson(int n);
    void removePerson(int n, double partialPay);
    void addOrder(int n);
    void cancelOrder(int n);
    void displayTip(OutputBuffer& output) const;
    void requestCheck(OutputBuffer& output);

  private:
    Table* table;
    std::string name;
    std::int64_t tip = 0;
};
