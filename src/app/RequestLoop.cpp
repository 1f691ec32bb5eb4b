#include "app/RequestLoop.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "app/AnswerScanners.hpp"
#include "app/Dialogue.hpp"
#include "app/DialogueLines.hpp"
#include "app/Requests.hpp"
#include "base/Inlining.hpp"
#include "model/Table.hpp"
#include "model/Waiter.hpp"

namespace {

// A word that is not an integer is answered as a number no request has.
constexpr int notARequest = 0;
static_assert(findRequest(notARequest) == nullptr);

// Writes the prompt and reads a name; gives nothing, and the ending, when the
// run cannot go on.
std::optional<std::string> askName(Dialogue& dialogue, std::string_view prompt,
                                   SessionEnding& ending) {
    dialogue.write(prompt);
    WordReader::WordScan name;
    const WordRead read = dialogue.readName(name);
    if (read != WordRead::word) {
        ending = read == WordRead::tooLong ? SessionEnding::nameTooLong : SessionEnding::inputEnded;
        return std::nullopt;
    }
    return std::string(name.word());
}

}  // namespace

TABLE_SERVICE_HOT SessionEnding runRequestLoop(InputBuffer& input, OutputBuffer& output,
                                               const GeneratorRef& generator) {
    Dialogue dialogue(input, output);
    Table sharedTable(Table::openingPeople, Table::openingBill, Table::openingOrders);
    SessionEnding ending = SessionEnding::inputEnded;
    const auto nameOfWaiter1 = askName(dialogue, lines::firstName, ending);
    if (!nameOfWaiter1) {
        return ending;
    }
    const auto nameOfWaiter2 = askName(dialogue, lines::secondName, ending);
    if (!nameOfWaiter2) {
        return ending;
    }
    Waiter waiter1(&sharedTable, *nameOfWaiter1);
    Waiter waiter2(&sharedTable, *nameOfWaiter2);
    Service service{dialogue, sharedTable, waiter1, waiter2};

    for (;;) {
        dialogue.write(menuText);
        CountScan requestWord;
        const WordRead read = dialogue.readRequest(requestWord);
        if (read == WordRead::none) {
            return SessionEnding::inputEnded;
        }
        const int requestId =
            read == WordRead::tooLong ? notARequest : requestWord.number().value_or(notARequest);
        // One draw for every request read, whatever it asks: the generator's
        // number modulo 2, plus 1 (taken unsigned, which costs less: it is
        // never negative).
        const int waiterOnDuty = static_cast<int>(static_cast<unsigned>(generator()) % 2 + 1);
        Waiter& waiter = waiterOnDuty == 1 ? waiter1 : waiter2;
        const Request* const request = findRequest(requestId);
        if (request == nullptr) {
            dialogue.write(lines::notARequest);
        } else if (request->handler(service, waiter) == AfterRequest::sessionOver) {
            return SessionEnding::checkRequested;
        }
        if (dialogue.inputEnded()) {
            return SessionEnding::inputEnded;
        }
    }
}
