#pragma once

class OutputBuffer;

// The one restaurant table both waiters serve. It validates nothing: the
// requests' handlers (app/Requests.cpp) decide what reaches it.
class Table {
  public:
    static constexpr int pricePerOrder = 10;
    // The table as a session opens it; its bill is the price of its orders.
    static constexpr int initialPeople = 4;
    static constexpr int initialOrders = 5;
    static constexpr double initialBill = initialOrders * pricePerOrder;

    Table(int people, double bill, int ordersServed);

    void setNumberOfPeople(int people);
    void setTotalBill(double bill);
    void setNumberOfOrdersServed(int ordersServed);

    [[nodiscard]] int getNumberOfPeople() const { return numberOfPeople; }
    [[nodiscard]] double getTotalBill() const { return totalBill; }
    [[nodiscard]] int getNumberOfOrdersServed() const { return numberOfOrdersServed; }

    void addPeople(int n);
    void removePeople(int n);
    void addOrders(int n);
    void cancelOrders(int n);
    void payPartial(double amount);

    void displayDetails(OutputBuffer& output) const;

  private:
    int numberOfPeople = 0;
    double totalBill = 0.0;
    int numberOfOrdersServed = 0;
};
