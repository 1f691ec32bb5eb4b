#include <cstdlib>
#include <iostream>

#include "app/RequestLoop.hpp"

int main() {
    // Every line is flushed anyway; unsynchronised streams make each line one write.
    std::ios::sync_with_stdio(false);
    // The generator is left unseeded on purpose: its default sequence picks the
    // waiters, the same in every run.
    return runRequestLoop(std::cin, std::cout, std::cerr, [] {
        return std::rand() % 2 + 1;  // NOLINT(cert-msc30-c,cert-msc50-cpp)
    });
}
