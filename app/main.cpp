#include <cstdlib>
#include <iostream>

#include "app/RequestLoop.hpp"

int main() {
    // Every line is flushed anyway, so the streams need neither stdio's
    // synchronisation nor a flush of the output before each read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    // The generator is left unseeded on purpose: its default sequence picks the
    // waiters, the same in every run.
    return runRequestLoop(std::cin, std::cout, std::cerr, [] {
        return std::rand() % 2 + 1;  // NOLINT(cert-msc30-c,cert-msc50-cpp)
    });
}
