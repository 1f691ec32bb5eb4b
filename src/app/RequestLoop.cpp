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

// The number of the request read; notARequest for a word that is none.
int requestNumber(WordRead read, const CountScan& requestWord) {
    return read == WordRead::tooLong ? notARequest : requestWord.number().value_or(notARequest);
}

// One draw for every request read, whatever it asks: the generator's number
// modulo 2 picks the waiter (taken unsigned, which costs less: it is never
// negative).
Waiter& drawWaiter(const RequestContext& context, const FunctionRef<int()>& generator) {
    return static_cast<unsigned>(generator()) % 2 == 0 ? context.waiter1 : context.waiter2;
}

// The menu, a request and its answer, again and again, until the check or
// the end of the input. Called once, from the hot function below, so that the
// compiler makes it part of that function; kept apart as a hot function of
// its own, it shares the word reader's code with the names' reading, out of
// line, which every request pays for (doc/performance-log.md).
SessionEnding serveRequests(RequestContext& context, const FunctionRef<int()>& generator) {
    Dialogue& dialogue = context.dialogue;
    for (;;) {
        dialogue.write(menuText);
        CountScan requestWord;
        const WordRead read = dialogue.readRequest(requestWord);
        if (read == WordRead::none) {
            return SessionEnding::inputEnded;
        }
        const int number = requestNumber(read, requestWord);
        Waiter& waiterOnDuty = drawWaiter(context, generator);
        const Request* const request = findRequest(number);
        if (request == nullptr) {
            dialogue.write(lines::notARequest);
        } else if (request->handler(context, waiterOnDuty) == AfterRequest::sessionOver) {
            return SessionEnding::checkRequested;
        }
        if (dialogue.inputEnded()) {
            return SessionEnding::inputEnded;
        }
    }
}

}  // namespace

// The names, then the requests.
TABLE_SERVICE_HOT SessionEnding runRequestLoop(InputBuffer& input, OutputBuffer& output,
                                               const FunctionRef<int()>& generator) {
    Dialogue dialogue(input, output);
    SessionEnding ending = SessionEnding::inputEnded;
    const auto nameOfWaiter1 = askName(dialogue, lines::firstName, ending);
    if (!nameOfWaiter1) {
        return ending;
    }
    const auto nameOfWaiter2 = askName(dialogue, lines::secondName, ending);
    if (!nameOfWaiter2) {
        return ending;
    }
    Table sharedTable(Table::initialPeople, Table::initialBill, Table::initialOrders);
    Waiter waiter1(&sharedTable, *nameOfWaiter1);
    Waiter waiter2(&sharedTable, *nameOfWaiter2);
    RequestContext context{dialogue, sharedTable, waiter1, waiter2};
    return serveRequests(context, generator);
}
