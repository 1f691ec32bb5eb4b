// The floor of the program's I/O: it writes the bytes the program wrote, one
// line at a time with a flush after each, and reads one word wherever the
// program read one; but it keeps no table and decides nothing, replaying a
// script made from the program's recorded output (see make_replay.cpp).
// By default it does so through C++ streams at their leanest; with
// --system-calls it writes each line with one write(2) and reads its input
// in large read(2) blocks, the bare limit of a flush after every line; with
// --blocks it copies the lines into 64 KiB blocks, written when full or
// before the input is refilled, the bare limit of output held until the
// program waits.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int usageError = 2;

// Linux can load the whole script before the timing starts; elsewhere its
// pages come in as the replay reaches them.
#ifdef MAP_POPULATE
constexpr int prefault = MAP_POPULATE;
#else
constexpr int prefault = 0;
#endif

// The replay script, mapped read-only so that loading it costs next to nothing.
class MappedFile {
  public:
    explicit MappedFile(const char* path) {
        const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) {
            size = static_cast<std::size_t>(status.st_size);
            void* const mapped =
                mmap(nullptr, size, PROT_READ, MAP_PRIVATE | prefault, descriptor, 0);
            address = mapped == MAP_FAILED ? nullptr : mapped;
        }
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&&) = delete;
    MappedFile& operator=(MappedFile&&) = delete;
    ~MappedFile() {
        if (address != nullptr) {
            munmap(address, size);
        }
    }

    [[nodiscard]] std::string_view text() const {
        return address == nullptr ? std::string_view{}
                                  : std::string_view(static_cast<const char*>(address), size);
    }

  private:
    void* address = nullptr;
    std::size_t size = 0;
};

// Standard output in 64 KiB blocks, written when full or when asked.
class BlockOutput {
  public:
    void add(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t taken = std::min(bytes.size(), block.size() - used);
            std::copy_n(bytes.data(), taken, block.data() + used);
            used += taken;
            bytes.remove_prefix(taken);
            if (used == block.size()) {
                flush();
            }
        }
    }
    void flush() {
        if (used > 0 && write(STDOUT_FILENO, block.data(), used) < 0) {
            return;
        }
        used = 0;
    }

  private:
    std::array<char, 65536> block{};
    std::size_t used = 0;
};

// Standard input in large blocks, from which whole words are taken; before
// each refill it calls the given function.
class BlockInput {
  public:
    template <typename BeforeRefill>
    void skipWord(BeforeRefill beforeRefill) {
        auto fill = [this, &beforeRefill] { return this->fill(beforeRefill); };
        while (fill() && isBlank(block.at(next))) {
            ++next;
        }
        while (fill() && !isBlank(block.at(next))) {
            ++next;
        }
    }

  private:
    static bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

    template <typename BeforeRefill>
    bool fill(BeforeRefill& beforeRefill) {
        if (next == filled) {
            beforeRefill();
            const ssize_t got = read(STDIN_FILENO, block.data(), block.size());
            filled = got > 0 ? static_cast<std::size_t>(got) : 0;
            next = 0;
        }
        return next < filled;
    }

    std::array<char, 65536> block{};
    std::size_t next = 0;
    std::size_t filled = 0;
};

// Calls write(line) for each line, and read() after the lines marked for it.
template <typename Write, typename Read>
void replay(std::string_view script, Write write, Read read) {
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        write(script.substr(1, end));  // without the mark, with the newline
        if (script.front() == 'r') {
            read();
        }
        script.remove_prefix(end + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if ((argc != 2 && argc != 3) || (argc == 3 && mode != "--system-calls" && mode != "--blocks")) {
        std::cerr << "floor: usage: floor [--system-calls | --blocks] REPLAY_SCRIPT\n";
        return usageError;
    }
    const MappedFile script(argv[argc - 1]);
    if (mode == "--blocks") {
        BlockInput input;
        BlockOutput output;
        replay(
            script.text(), [&output](std::string_view line) { output.add(line); },
            [&input, &output] { input.skipWord([&output] { output.flush(); }); });
        output.flush();
        return 0;
    }
    if (argc == 3) {
        BlockInput input;
        replay(
            script.text(),
            [](std::string_view line) { return write(STDOUT_FILENO, line.data(), line.size()); },
            [&input] { input.skipWord([] {}); });
        return 0;
    }
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string word;
    replay(
        script.text(),
        [](std::string_view line) {
            std::cout.write(line.data(), static_cast<std::streamsize>(line.size())).flush();
        },
        [&word] { std::cin >> word; });
    return 0;
}
