// The least a C++ program can do to show what the program shows when the
// check is requested first: the same lines, each ended by a flush, and no
// input. The start-up measure compares the program with this.
#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    for (const char* line :
         {"Please enter the name of the first waiter", "Please enter the name of the second waiter",
          "", "Please enter the request from the waiter ", "1 - Add new person to the table",
          "2 - Remove person from the table", "3 - Add order to the table",
          "4 - Cancel order from the table", "5 - Display tip of the waiters",
          "6 - Display table details", "7 - Request check", "",
          "Total bill is charged from the table"}) {
        std::cout << line << std::endl;
    }
    return 0;
}
