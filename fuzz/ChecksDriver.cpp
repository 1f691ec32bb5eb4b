// Runs the fuzz target's checks without libFuzzer: on every input in the
// corpus folders given, then on seeded random inputs made mostly of the
// dialogue's own words. A broken property aborts, as it does under the fuzzer.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int randomInputs = 400;
constexpr std::uint32_t seed = 13;

// Answers the dialogue takes, refuses, or takes out of range, and blanks.
constexpr std::array<std::string_view, 32> words{
    "Ann",    "Bob", "1",          "2",          "3",           "4",    "5",    "6",
    "7",      "0",   "-1",         "+3",         "007",         "12.5", ".5",   "1e1",
    "1e400",  "-5",  "2147483647", "2147483648", "-2147483648", "x",    "3.5",  "0x10",
    "1e-400", "100", "",           " ",          "\n",          "\t",   "\r\n", "\v"};

void check(const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A number below the bound. The engine's output is the same everywhere, but
// the standard distributions are not, so the inputs come from it directly.
std::size_t below(std::mt19937& random, std::size_t bound) {
    return random() % bound;
}

// The first two bytes are the draw pattern and the room for output; then
// words with blanks between them, now and then a raw byte or a long run of
// one byte (the target's 0x01 K B), longer than a block once in a while.
Bytes randomInput(std::mt19937& random) {
    const auto byte = [&random] { return static_cast<std::uint8_t>(below(random, 256)); };
    Bytes input{byte(), byte()};
    for (std::size_t count = below(random, 61); count > 0; --count) {
        const std::size_t kind = below(random, 100);
        if (kind < 5) {
            input.push_back(byte());
        } else if (kind < 8) {
            constexpr std::array<std::uint8_t, 4> runBytes{'1', 'n', ' ', '7'};
            input.insert(input.end(), {1, static_cast<std::uint8_t>(below(random, 100)),
                                       runBytes.at(below(random, runBytes.size()))});
        } else {
            const std::string_view word = words.at(below(random, words.size()));
            input.insert(input.end(), word.begin(), word.end());
        }
        input.push_back(below(random, 100) < 80 ? ' ' : '\n');
    }
    if (below(random, 2) == 0) {
        input.push_back('7');
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> folders(argv + 1, argv + argc);
    std::size_t corpusInputs = 0;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            files.push_back(entry->path());
        }
        if (error) {
            std::cerr << "request_loop_checks: cannot read " << folder.string() << ": "
                      << error.message() << '\n';
            return 1;
        }
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            check(fileBytes(file));
        }
        corpusInputs += files.size();
    }
    if (corpusInputs == 0) {
        std::cerr << "request_loop_checks: no corpus input found (usage: request_loop_checks "
                     "FOLDER...)\n";
        return 1;
    }
    // The same inputs every run and on every system, so that a failure can be
    // found again.
    std::mt19937 random(seed);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    for (int made = 0; made < randomInputs; ++made) {
        check(randomInput(random));
    }
    std::cout << "every property held on " << corpusInputs << " corpus inputs and " << randomInputs
              << " random ones\n";
    return 0;
}
