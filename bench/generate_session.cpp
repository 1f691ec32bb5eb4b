// Writes a scripted session to standard output: the two names, then the given
// number of requests drawn from a seeded mix of all seven, with refusals and
// words that are not numbers, the last one being the check. A third argument
// names another mix: "orders" (orders added and cancelled, no refusal),
// "leaving" (people seated and leaving against payments, refused ones among
// them), "shown" (tips and the table shown), "refused" (requests that are no
// request, and counts that are no number), "paying" (people seated, orders
// added and people leaving against payments the bill covers), or one request
// alone: "seat", "leave" (after many seated and 500 orders, one at a time
// leaving against a cent), "leave-big" (the same after 500,000 orders, so
// that the bill of about five million is shown in exponent notation),
// "leave-fine" (the same as "leave" against a tenth of a cent, so that the
// bill is no longer in whole cents), "order", "cancel", "tips", "table".
#include <array>
#include <charconv>
#include <cstddef>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

constexpr int usageError = 2;

std::optional<unsigned long> parseArgument(std::string_view text) {
    unsigned long value = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

enum class Mix {
    all,
    orders,
    leaving,
    paying,
    shown,
    refused,
    seat,
    leave,
    leaveBigBill,
    leaveFineBill,
    order,
    cancel,
    tips,
    table
};

constexpr std::array<std::pair<std::string_view, Mix>, 14> mixes{
    {{"all", Mix::all},
     {"orders", Mix::orders},
     {"leaving", Mix::leaving},
     {"paying", Mix::paying},
     {"shown", Mix::shown},
     {"refused", Mix::refused},
     {"seat", Mix::seat},
     {"leave", Mix::leave},
     {"leave-big", Mix::leaveBigBill},
     {"leave-fine", Mix::leaveFineBill},
     {"order", Mix::order},
     {"cancel", Mix::cancel},
     {"tips", Mix::tips},
     {"table", Mix::table}}};

std::optional<Mix> parseMix(std::string_view name) {
    for (const auto& [mixName, mix] : mixes) {
        if (name == mixName) {
            return mix;
        }
    }
    return std::nullopt;
}

class SessionWriter {
  public:
    SessionWriter(unsigned long seed, Mix sessionMix) : random(seed), mix(sessionMix) {}

    // One request other than the check, with its answers, on one line.
    std::string request() {
        ++made;
        switch (mix) {
            case Mix::orders:
                return (pick(2) == 0 ? "3 " : "4 ") + std::to_string(1 + pick(5));
            case Mix::leaving:
                return pick(2) == 0 ? "1 " + std::to_string(1 + pick(3))
                                    : "2 " + std::to_string(1 + pick(6)) + " " + payment();
            case Mix::shown:
                return pick(2) == 0 ? "5" : "6";
            case Mix::refused:
                return pick(2) == 0 ? std::string(unknownRequests.at(pick(unknownRequests.size())))
                                    : std::to_string(1 + pick(4)) + " " +
                                          std::string(notNumbers.at(pick(notNumbers.size())));
            case Mix::paying:
                switch (made % 3) {
                    case 0:
                        return "1 " + std::to_string(1 + pick(3));
                    case 1:
                        return "3 " + std::to_string(1 + pick(5));
                    default:
                        return "2 1 " + std::to_string(pick(10)) + "." + std::to_string(pick(100));
                }
            case Mix::seat:
                return "1 1";
            case Mix::leave:
                return leavingAlone("500", "0.01");
            case Mix::leaveBigBill:
                return leavingAlone("500000", "0.01");
            case Mix::leaveFineBill:
                return leavingAlone("500", "0.001");
            case Mix::order:
                return "3 1";
            case Mix::cancel:
                return "4 1";
            case Mix::tips:
                return "5";
            case Mix::table:
                return "6";
            case Mix::all:
                break;
        }
        const std::size_t roll = pick(100);
        if (roll < 12) {
            return "1 " + std::to_string(1 + pick(3));
        }
        if (roll < 26) {
            return "2 " + std::to_string(1 + pick(6)) + " " + payment();
        }
        if (roll < 46) {
            return "3 " + std::to_string(1 + pick(5));
        }
        if (roll < 58) {
            return "4 " + std::to_string(1 + pick(3));
        }
        if (roll < 70) {
            return "5";
        }
        if (roll < 82) {
            return "6";
        }
        if (roll < 90) {
            return std::string(unknownRequests.at(pick(unknownRequests.size())));
        }
        return std::to_string(1 + pick(4)) + " " +
               std::string(notNumbers.at(pick(notNumbers.size())));
    }

  private:
    static constexpr std::array<std::string_view, 5> unknownRequests{"0", "8", "-1", "abc",
                                                                     "12abc"};
    static constexpr std::array<std::string_view, 4> notNumbers{"x", "2.5", "0x10", "two"};

    // After many people seated and the orders given, one person at a time
    // leaving against the payment.
    [[nodiscard]] std::string leavingAlone(std::string_view orders,
                                           std::string_view payment) const {
        if (made <= 2) {
            return made == 1 ? std::string("1 999999") : "3 " + std::string(orders);
        }
        return "2 1 " + std::string(payment);
    }

    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }

    // Mostly a fair part of a bill, sometimes one that is refused.
    std::string payment() {
        const std::size_t roll = pick(10);
        if (roll == 0) {
            return "-1";
        }
        if (roll == 1) {
            return "1e9";
        }
        return std::to_string(pick(20)) + "." + std::to_string(pick(100));
    }

    std::mt19937_64 random;
    Mix mix;
    unsigned long made = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const bool understood = argc == 3 || argc == 4;
    const unsigned long requests = understood ? parseArgument(argv[1]).value_or(0) : 0;
    const std::optional<unsigned long> seed = understood ? parseArgument(argv[2]) : std::nullopt;
    const std::optional<Mix> mix = argc == 4 ? parseMix(argv[3]) : std::optional<Mix>(Mix::all);
    if (requests == 0 || !seed || !mix) {
        std::cerr << "generate_session: usage: generate_session REQUESTS SEED [";
        std::string_view separator;
        for (const auto& [mixName, each] : mixes) {
            std::cerr << separator << mixName;
            separator = "|";
        }
        std::cerr << "]\n";
        return usageError;
    }
    std::ios::sync_with_stdio(false);
    SessionWriter writer(*seed, *mix);
    std::cout << "Ann Bob\n";
    for (unsigned long written = 1; written < requests; ++written) {
        std::cout << writer.request() << '\n';
    }
    std::cout << "7\n";
    return 0;
}
