// Runs the whole request loop on arbitrary bytes and checks what it does with
// them: it returns, reads nothing past the check, and writes only the
// program's own lines. The first byte is the pattern of waiter draws, the
// second where a run again on the same input finds its output full. In the
// rest, the byte 0x01 followed by a count K and a byte B stands for B written
// 1 + 1024 K times, so that short inputs reach words and output longer than
// the console's blocks.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "FakeConsole.hpp"
#include "FakeErrors.hpp"
#include "Transcript.hpp"
#include "app/ExitStatus.hpp"
#include "app/Requests.hpp"
#include "app/TableService.hpp"
#include "model/Table.hpp"

namespace {

// The program's lines, as the tests' transcript has them: every line written
// whole, and the empty line.
std::set<std::string> programsWholeLines() {
    std::set<std::string> lines{""};
    for (std::string& line : transcript::wholeLines()) {
        lines.insert(std::move(line));
    }
    return lines;
}
const std::set<std::string> wholeLines = programsWholeLines();

const std::string outputFailedMessage = transcript::cannotWrite("No space left on device");
const std::string readFailedMessage = transcript::cannotRead("Input/output error");
const std::string checkEnding = transcript::menu + transcript::charge;

void require(bool holds, const char* property) {
    if (!holds) {
        static_cast<void>(std::fprintf(stderr, "property broken: %s\n", property));
        std::abort();
    }
}

// A line that is none of the program's: named, and where its copy is kept.
void requireProgramLine(bool holds, std::string_view line) {
    if (!holds) {
        static_cast<void>(std::fprintf(
            stderr,
            "property broken: every line is the program's own: \"%.*s\" is none of the lines "
            "of tests/support/Transcript.hpp (its whole lines, and the starts of those a "
            "count, an amount or a tip ends)\n",
            static_cast<int>(line.size()), line.data()));
        std::abort();
    }
}

// An int as the stream writes it.
bool isCountText(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && std::to_string(value) == text;
}

// The whole text as a double, read as the stream reads it; libc++ has no
// from_chars for doubles.
std::optional<double> doubleOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    double value = 0.0;
    if (!(in >> value) || in.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return value;
}

// A double as the stream writes it by default (six significant digits).
bool isBillText(std::string_view text) {
    const std::optional<double> value = doubleOf(text);
    if (!value) {
        return false;
    }
    std::ostringstream shown;
    shown << *value;
    return shown.str() == text;
}

// A line of the transcript, without its line end.
std::string_view lineOf(const std::string& text) {
    return std::string_view(text).substr(0, text.find('\n'));
}

bool hasPrefix(std::string_view line, std::string_view prefix, std::string_view& rest) {
    if (!line.starts_with(prefix)) {
        return false;
    }
    rest = line.substr(prefix.size());
    return true;
}

// The bytes that separate words, as the program's reader knows them.
constexpr std::string_view blanks = " \t\n\v\f\r";

bool separatesWords(char c) {
    return blanks.find(c) != std::string_view::npos;
}

// Whether the last word of the text is a request for the check (for the
// check numbered 7: "7", "+07"), whose number is the request table's.
bool endsWithCheckRequest(std::string_view text) {
    const std::size_t lastNonBlank = text.find_last_not_of(blanks);
    text = text.substr(0, lastNonBlank == std::string_view::npos ? 0 : lastNonBlank + 1);
    const std::size_t blank = text.find_last_of(blanks);
    std::string_view word = text.substr(blank == std::string_view::npos ? 0 : blank + 1);
    if (word.starts_with('+')) {
        word.remove_prefix(1);
    }
    word.remove_prefix(std::min(word.find_first_not_of('0'), word.size()));
    return word == std::to_string(checkRequestNumber);
}

// Follows the dialogue line by line and checks what any sequence of accepted
// requests keeps true: the two tips add up to the accepted order requests less
// the accepted cancellations, and the bill never exceeds the price of the
// orders served.
class TableInvariants {
  public:
    void follow(std::string_view line) {
        if (pending != 0 && line.empty()) {
            acceptedOrderRequests += pending;
        }
        pending = 0;
        if (line == lineOf(transcript::orderPrompt)) {
            pending = 1;
        } else if (line == lineOf(transcript::cancelPrompt)) {
            pending = -1;
        }
        std::string_view rest;
        if (hasPrefix(line, transcript::ordersShown, rest)) {
            ordersServed = parsed(rest);
        } else if (hasPrefix(line, transcript::tableBillShown, rest)) {
            // The shown bill is rounded to six digits.
            const double limit = Table::pricePerOrder * static_cast<double>(ordersServed);
            require(doubleOf(rest).value_or(0.0) <= limit + std::abs(limit) * 1e-5,
                    "the bill stays within the price of the orders served");
        } else if (line.starts_with(transcript::tipShown)) {
            const auto tip = parsed(line.substr(line.rfind(' ') + 1));
            if (firstTipSeen) {
                require(firstTip + tip == acceptedOrderRequests,
                        "tips add up to the accepted order requests");
            } else {
                firstTip = tip;
            }
            firstTipSeen = !firstTipSeen;
        }
    }

  private:
    static long long parsed(std::string_view text) {
        long long value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    long long acceptedOrderRequests = 0;
    int pending = 0;
    long long ordersServed = Table::initialOrders;
    // The first of a pair of tip lines, until the second comes.
    long long firstTip = 0;
    bool firstTipSeen = false;
};

struct Names {
    std::string first;
    std::string second;
};

bool isProgramLine(std::string_view line, const Names& names) {
    std::string_view rest;
    if (wholeLines.contains(std::string(line))) {
        return true;
    }
    for (const std::string& start : transcript::countShown) {
        if (hasPrefix(line, start, rest)) {
            return isCountText(rest);
        }
    }
    for (const std::string& start : transcript::amountShown) {
        if (hasPrefix(line, start, rest)) {
            return isBillText(rest);
        }
    }
    for (const std::string& name : {names.first, names.second}) {
        if (hasPrefix(line, transcript::tipShown + name + ": ", rest) && isCountText(rest)) {
            return true;
        }
    }
    return false;
}

constexpr char longRunMarker = '\x01';
constexpr std::size_t longRunUnit = 1024;

std::string decoded(std::string_view encoded) {
    std::string input;
    while (!encoded.empty()) {
        if (encoded.front() == longRunMarker && encoded.size() >= 3) {
            const std::size_t units = static_cast<unsigned char>(encoded[1]);
            input.append(1 + units * longRunUnit, encoded[2]);
            encoded.remove_prefix(3);
        } else {
            input += encoded.front();
            encoded.remove_prefix(1);
        }
    }
    return input;
}

struct Run {
    int status = -1;
    std::string output;
    std::string errors;
    std::size_t consumed = 0;
    std::size_t unreadBytes = 0;
};

Run runOn(const std::string& input, unsigned drawPattern, std::size_t room,
          std::size_t bytesPerRead, int errorAtEnd = 0) {
    FakeSystem system;
    system.input = input;
    system.room = room;
    system.bytesPerRead = bytesPerRead;
    system.errorAtEnd = errorAtEnd;
    system.logCalls = false;
    unsigned drawsMade = 0;
    Run run;
    const ErrorOutput errors = errorsInto(run.errors);
    {
        Console console = consoleOver(system);
        run.status = runTableService({}, console, errors, [&drawsMade, drawPattern] {
            const unsigned bit = (drawPattern >> (drawsMade++ % 8U)) & 1U;
            return static_cast<int>(bit);
        });
    }
    run.output = system.written;
    run.consumed = system.consumed;
    run.unreadBytes = system.unreadBytes;
    return run;
}

// Output that fails part way stops the run at once: what was shown is the
// start of the whole run's output, and no more input was read.
void checkOutputFailure(const std::string& input, unsigned drawPattern, const Run& whole,
                        std::size_t capacity, std::size_t bytesPerRead) {
    const Run cut = runOn(input, drawPattern, capacity, bytesPerRead);
    if (capacity >= whole.output.size()) {
        require(cut.status == whole.status && cut.output == whole.output,
                "output with room for it all does not fail");
        return;
    }
    require(cut.status == exitStatus::outputFailed, "failed output ends with status 3");
    require(cut.errors == outputFailedMessage, "failed output is reported");
    require(cut.output == whole.output.substr(0, capacity), "output is cut, not altered");
    require(cut.consumed <= whole.consumed, "nothing more is read once output failed");
    const Run atOnce = runOn(input, drawPattern, FakeSystem::unlimited, FakeSystem::unlimited);
    require(atOnce.status == whole.status && atOnce.output == whole.output &&
                atOnce.errors == whole.errors,
            "input read all at once gives the same run as byte by byte");
}

// A read that fails where the input ends stops the run at the last whole
// word before it: the run shows the start of what it showed when the input
// ended there, and acts on no word the failure cut.
void checkReadFailure(const std::string& input, unsigned drawPattern, const Run& whole) {
    const Run failed = runOn(input, drawPattern, FakeSystem::unlimited, FakeSystem::unlimited, EIO);
    if (failed.status == exitStatus::success || whole.errors == transcript::nameTooLong) {
        require(failed.status == whole.status && failed.output == whole.output &&
                    failed.errors == whole.errors,
                "a failure after what ended the run changes nothing");
        return;
    }
    require(failed.status == exitStatus::inputUnusable, "a failed read ends with status 1");
    require(failed.errors == readFailedMessage, "a failed read is reported");
    require(whole.output.starts_with(failed.output),
            "a failed read cuts the output, never alters it");
    if (input.empty() || separatesWords(input.back())) {
        require(failed.output == whole.output, "a failure after a blank cuts no word");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const unsigned drawPattern = data[0];
    const std::size_t capacity = std::size_t{data[1]} * 16U;
    const std::string encoded(data + 2, data + size);
    const std::string input = decoded(encoded);
    // Byte by byte where that stays quick; a long input in odd-sized pieces.
    const std::size_t bytesPerRead = input.size() <= 4096 ? 1 : 61;
    const Run run = runOn(input, drawPattern, FakeSystem::unlimited, bytesPerRead);
    checkOutputFailure(input, drawPattern, run, capacity, bytesPerRead);
    checkReadFailure(input, drawPattern, run);

    require(run.output.empty() || run.output.back() == '\n', "every line is ended");
    Names names;
    std::istringstream(input) >> names.first >> names.second;
    TableInvariants invariants;
    std::string_view lines = run.output;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        requireProgramLine(isProgramLine(line, names), line);
        invariants.follow(line);
        lines.remove_prefix(line.size() + 1);
    }

    if (run.status == exitStatus::inputUnusable) {
        if (run.errors == transcript::nameTooLong) {
            return 0;
        }
        require(run.errors == transcript::inputEnded, "end of input is reported");
        std::string word;
        std::istringstream rest(input.substr(std::min(run.consumed, input.size())));
        require(!(rest >> word), "input had really ended");
        return 0;
    }
    require(run.status == exitStatus::success, "the run ends with a known status");
    require(run.errors.empty(), "a run to the check writes no error");
    require(run.output.ends_with(checkEnding), "the check ends the dialogue");
    const std::size_t used = run.consumed - run.unreadBytes;
    require(endsWithCheckRequest(input.substr(0, used)) &&
                (used == input.size() || separatesWords(input[used])),
            "the check is the last word used, and what follows it is given back");
    const Run again =
        runOn(input.substr(0, used), drawPattern, FakeSystem::unlimited, bytesPerRead);
    require(again.status == run.status && again.output == run.output,
            "nothing after the check is read");

    return 0;
}
