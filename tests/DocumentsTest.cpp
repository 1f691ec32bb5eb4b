// The README and the manual page say what the program does: its opening
// table and price, its requests, and the lines of their examples. A change of
// the program fails here until the documents say the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "InProcessRun.hpp"
#include "Transcript.hpp"
#include "app/CommandLine.hpp"
#include "app/ExitStatus.hpp"
#include "app/Requests.hpp"
#include "model/Table.hpp"

namespace {

// The document's bytes, as the source tree holds them.
std::string fileText(const std::string& name) {
    std::ifstream file(std::string(TABLE_SERVICE_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The document's text with each run of blanks and line ends made one blank,
// so that a sentence is found wherever its lines break.
std::string documentText(const std::string& name) {
    return std::regex_replace(fileText(name), std::regex(R"([ \t\r\n]+)"), " ");
}

// The numbers the pattern's groups match in the text; none where it does not.
std::vector<std::string> numbersIn(const std::string& text, const std::string& pattern) {
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(pattern))) {
        return {};
    }
    std::vector<std::string> numbers;
    for (std::size_t group = 1; group < found.size(); ++group) {
        numbers.push_back(found[group].str());
    }
    return numbers;
}

std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

const std::string requestCount = std::to_string(requests.size());

// Fails the test with the message alone, made of the pieces given, which
// names the document and what it misses, where the text does not hold the
// piece.
template <typename... Pieces>
void expectHolds(const std::string& text, const std::string& piece, const Pieces&... failure) {
    if (text.find(piece) == std::string::npos) {
        testing::Message message;
        (message << ... << failure);
        ADD_FAILURE() << message;
    }
}

TEST(ReadmeTest, SaysTheOpeningTableAndThePrice) {
    EXPECT_EQ(numbersIn(documentText("README.md"),
                        "The table starts with (\\d+) people, (\\d+) orders and a bill of "
                        "(\\d+); every order costs (\\d+)\\."),
              (std::vector<std::string>{
                  std::to_string(Table::initialPeople), std::to_string(Table::initialOrders),
                  number(Table::initialBill), std::to_string(Table::pricePerOrder)}))
        << "README.md, in Using it: \"The table starts with P people, O orders and a bill of B; "
           "every order costs C.\"";
}

// The number of each entry the pattern finds in the text, in order, each
// followed by a blank; and the requests' numbers, the same way.
std::string entryNumbers(const std::string& text, const std::regex& entry) {
    std::string numbers;
    for (std::sregex_iterator found(text.begin(), text.end(), entry);
         found != std::sregex_iterator(); ++found) {
        numbers += (*found)[1].str() + " ";
    }
    return numbers;
}

std::string requestNumbers() {
    std::string numbers;
    for (const Request& request : requests) {
        numbers += std::to_string(request.number) + " ";
    }
    return numbers;
}

TEST(ReadmeTest, ListsEveryRequest) {
    const std::string text = documentText("README.md");
    EXPECT_EQ(numbersIn(text, "asks for a request, 1 to (\\d+):"),
              std::vector<std::string>{requestCount})
        << "README.md, in Using it: \"asks for a request, 1 to N:\"";
    EXPECT_EQ(numbersIn(text, "a request that is not one of 1 to (\\d+) gets"),
              std::vector<std::string>{requestCount})
        << "README.md, in Using it: \"a request that is not one of 1 to N gets\"";
    // The table of requests: a row for each, numbered in order, and no more;
    // its rows alone, up to the sentence after it.
    const std::size_t tableFrom = text.find("| request | what it does |");
    const std::string table =
        tableFrom == std::string::npos
            ? std::string()
            : text.substr(tableFrom, text.find("The table starts with", tableFrom) - tableFrom);
    EXPECT_EQ(entryNumbers(table, std::regex(R"(\| (\d+) \| )")), requestNumbers())
        << "README.md, the table of requests in Using it: a row \"| N | what it does |\" for "
           "each request, in order";
}

// English for the counts a menu may have.
std::string countInWords(std::size_t count) {
    constexpr std::array<const char*, 13> words{"no",   "one",    "two",   "three", "four",
                                                "five", "six",    "seven", "eight", "nine",
                                                "ten",  "eleven", "twelve"};
    return count < words.size() ? words.at(count) : std::to_string(count);
}

TEST(ManualPageTest, SaysTheOpeningTableAndThePrice) {
    const std::string text = documentText("doc/table-service.1.in");
    EXPECT_EQ(numbersIn(text,
                        "The table starts with (\\d+) people, (\\d+) orders served and a "
                        "bill of (\\d+)\\."),
              (std::vector<std::string>{std::to_string(Table::initialPeople),
                                        std::to_string(Table::initialOrders),
                                        number(Table::initialBill)}))
        << "doc/table-service.1.in, in DESCRIPTION: \"The table starts with P people, O orders "
           "served and a bill of B.\"";
    EXPECT_EQ(numbersIn(text, "add orders \\(each costs (\\d+)\\)"),
              std::vector<std::string>{std::to_string(Table::pricePerOrder)})
        << "doc/table-service.1.in, in DESCRIPTION: \"add orders (each costs C)\"";
}

TEST(ManualPageTest, ListsEveryRequest) {
    const std::string text = documentText("doc/table-service.1.in");
    const std::string menuSentence =
        "shows a menu of " + countInWords(requests.size()) + " numbered requests";
    expectHolds(text, menuSentence, "doc/table-service.1.in, in DESCRIPTION: \"", menuSentence,
                "\"");
    EXPECT_EQ(numbersIn(text, "a request that is not one of 1 to (\\d+)"),
              std::vector<std::string>{requestCount})
        << "doc/table-service.1.in, in DIAGNOSTICS: \"a request that is not one of 1 to N\"";
    // An entry for each, in order, between the menu's sentence and the table's.
    const std::size_t menuFrom = text.find("numbered requests");
    const std::string menu = text.substr(menuFrom, text.find("The table starts with") - menuFrom);
    EXPECT_EQ(entryNumbers(menu, std::regex(R"(\.TP \.B (\d+) )")), requestNumbers())
        << "doc/table-service.1.in, in DESCRIPTION: an entry \".TP .B N\" for each request";
}

// An example's input, and the lines it says the program writes.
struct Example {
    std::string input;
    std::vector<std::string> lines;
};

// The example of the section: its command, the first there that pipes
// `printf 'INPUT\n'` into the program, and the lines of the block after
// "Among the lines".
Example exampleIn(const std::string& document, const std::string& section,
                  const std::string& blockStart, const std::string& blockEnd) {
    const std::string whole = fileText(document);
    const std::size_t sectionFrom = whole.find(section);
    if (sectionFrom == std::string::npos) {
        return {};
    }
    const std::string text = whole.substr(sectionFrom);
    Example example;
    std::smatch found;
    if (std::regex_search(text, found, std::regex(R"(printf '([^'\\]*)\\e?n' \|)"))) {
        example.input = found[1].str();
    }
    const std::size_t among = text.find("Among the lines");
    const std::size_t from = text.find(blockStart, among);
    const std::size_t to = text.find(blockEnd, from + blockStart.size());
    if (among == std::string::npos || from == std::string::npos || to == std::string::npos) {
        return example;
    }
    std::istringstream block(text.substr(from + blockStart.size(), to - from - blockStart.size()));
    for (std::string line; std::getline(block, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) {
            example.lines.push_back(line.substr(first));
        }
    }
    return example;
}

void expectWrittenByTheProgram(const std::string& document, const Example& example) {
    ASSERT_FALSE(example.input.empty()) << document << ": no example input";
    ASSERT_FALSE(example.lines.empty()) << document << ": no example lines";
    const InProcessRun run = runLoop(example.input + "\n", always(1));
    for (const std::string& line : example.lines) {
        expectHolds("\n" + run.output, "\n" + line + "\n", document,
                    ", its example: the program does not write \"", line, "\"");
    }
}

TEST(ReadmeTest, ExampleLinesAreWhatTheProgramWrites) {
    expectWrittenByTheProgram("README.md",
                              exampleIn("README.md", "## An example", "writes:\n", "\n\n"));
}

TEST(ManualPageTest, ExampleLinesAreWhatTheProgramWrites) {
    expectWrittenByTheProgram("doc/table-service.1.in",
                              exampleIn("doc/table-service.1.in", ".SH EXAMPLES", ".EX\n", ".EE"));
}

// The messages the README quotes are the program's own.
TEST(ReadmeTest, QuotesTheProgramsRefusals) {
    const InProcessRun run = runLoop("Ann Bob 0 1 x 1 2147483647 7", always(1));
    for (const std::string& line :
         {transcript::invalidRequest, transcript::invalidNumber, transcript::outOfRange}) {
        const std::string message = line.substr(0, line.size() - 1);
        expectHolds(documentText("README.md"), "`" + message + "`",
                    "README.md does not quote the program's line \"", message, "\"");
        expectHolds(run.output, line, "the program does not write \"", message, "\"");
    }
}

// Text with roff's escaped hyphens and unbreakable blanks made plain, and
// its marks of words not to hyphenate dropped.
std::string withoutRoffEscapes(const std::string& text) {
    const std::string plainHyphens = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    return std::regex_replace(std::regex_replace(plainHyphens, std::regex(R"(\\ )"), " "),
                              std::regex(R"(\\%)"), "");
}

// Each document's entry for each exit status: the usage's lines "  N  ...",
// the README's table rows "| N | ... |", the manual page's ".B N" entries of
// EXIT STATUS; roff's escapes made plain.
std::map<int, std::string> statusEntries(const std::string& text, const std::regex& entry) {
    std::map<int, std::string> entries;
    for (std::sregex_iterator found(text.begin(), text.end(), entry);
         found != std::sregex_iterator(); ++found) {
        entries[std::stoi((*found)[1].str())] = std::regex_replace(
            withoutRoffEscapes((*found)[2].str()), std::regex(R"([ \t\r\n]+)"), " ");
    }
    return entries;
}

// The usage, the README and the manual page give every exit status and each
// of its causes; a document that leaves one out is named with the entry.
TEST(ExitStatusDocumentsTest, AgreeOnEveryStatusAndItsCauses) {
    const std::string manual = fileText("doc/table-service.1.in");
    const std::string statusSection = manual.substr(manual.find(".SH EXIT STATUS"));
    const std::string readme = fileText("README.md");
    const std::string readmeStatuses = readme.substr(readme.find("## Exit status"));
    const std::map<std::string, std::map<int, std::string>> documents{
        {"--help", statusEntries(usage(), std::regex(R"(\n  (\d)  ((?:[^\n]|\n     )*))"))},
        {"README.md", statusEntries(readmeStatuses.substr(0, readmeStatuses.find("\n## ", 1)),
                                    std::regex(R"(\| (\d) \| ([^|\n]*)\|)"))},
        {"doc/table-service.1.in",
         statusEntries(statusSection.substr(0, statusSection.find(".SH", 1)),
                       std::regex(R"(\.B (\d)\n((?:[^.\n][^\n]*\n|\.B[R]? [^\n]*\n)*))"))},
    };
    const std::map<int, std::vector<std::string>> causes{
        {exitStatus::success, {"check", "-h", "--help", "--version"}},
        {exitStatus::inputUnusable, {"ended", "name too long", "memory ran out"}},
        {exitStatus::badCommandLine, {"command line"}},
        {exitStatus::outputFailed, {"standard output", "could not be written"}},
    };
    for (const auto& [document, entries] : documents) {
        EXPECT_EQ(entries.size(), causes.size()) << document << " gives another set of statuses";
        for (const auto& [status, words] : causes) {
            const auto entry = entries.find(status);
            ASSERT_NE(entry, entries.end()) << document << " gives no status " << status;
            for (const std::string& word : words) {
                expectHolds(entry->second, word, document, ", status ", status, ": no \"", word,
                            "\" in \"", entry->second, "\"");
            }
        }
    }
}

// The one-line examples of what a newcomer would guess otherwise: each input
// the document pipes into the program, and the line it says is written.
std::vector<std::pair<std::string, std::string>> oneLineExamples(const std::string& text,
                                                                 const std::regex& example) {
    std::vector<std::pair<std::string, std::string>> examples;
    for (std::sregex_iterator found(text.begin(), text.end(), example);
         found != std::sregex_iterator(); ++found) {
        examples.emplace_back(withoutRoffEscapes((*found)[1].str()),
                              withoutRoffEscapes((*found)[2].str()));
    }
    return examples;
}

void expectOneLineExamplesWritten(
    const std::string& document, const std::vector<std::pair<std::string, std::string>>& examples) {
    EXPECT_EQ(examples.size(), 4U) << document << ": the four examples for a newcomer";
    for (const auto& [input, line] : examples) {
        const InProcessRun run = runLoop(input + "\n", always(1));
        expectHolds(run.output, line + "\n", document, ": printf '", input, "' does not write \"",
                    line, "\"");
    }
}

TEST(ReadmeTest, NewcomersExamplesAreWhatTheProgramWrites) {
    expectOneLineExamplesWritten(
        "README.md", oneLineExamples(documentText("README.md"),
                                     std::regex(R"(`printf '([^']*)\\n' \| table-service` [^`]*)"
                                                R"(writes `([^`]*)`)")));
}

TEST(ManualPageTest, NewcomersExamplesAreWhatTheProgramWrites) {
    expectOneLineExamplesWritten(
        "doc/table-service.1.in",
        oneLineExamples(fileText("doc/table-service.1.in"),
                        std::regex(R"re(\.EX\nprintf '([^\n]*?)\\en' \| table\\-service\n\.EE\n)re"
                                   R"re([^.]*writes\n\.BR? "([^"]*)")re")));
}

// The example of a bill shown rounded, which a new price or opening table
// makes false: the bill it names is the one its input leaves, and a payment
// of up to the amount it names is taken, but no more: the whole bill.
void expectBillExampleHolds(const std::string& document, const std::string& text) {
    const std::size_t claim = text.find(" for a bill of ");
    const std::size_t command = text.rfind("printf '", claim);
    ASSERT_NE(command, std::string::npos)
        << document << ": no example \"printf '...' | table-service ... for a bill of\"";
    const std::size_t inputFrom = command + std::string("printf '").size();
    std::string input = text.substr(inputFrom, text.find('\'', inputFrom) - inputFrom);
    input = std::regex_replace(input, std::regex(R"(\\e?n$)"), "");
    const std::vector<std::string> amounts = numbersIn(
        text.substr(claim), R"(^ for a bill of ([0-9,.]+), and a payment of up to ([0-9,.]+) is )"
                            R"(taken)");
    ASSERT_EQ(amounts.size(), 2U) << document
                                  << ": no \"for a bill of B, and a payment of up to A is taken\"";
    const std::string sentence = document + ": \"for a bill of " + amounts[0] +
                                 ", and a payment of up to " + amounts[1] +
                                 " is taken\", after \"" + input + "\",";
    const std::string showsAndEnds = " 6 7";
    ASSERT_TRUE(input.ends_with(showsAndEnds)) << sentence << " whose input ends otherwise";
    const std::string before = input.substr(0, input.size() - showsAndEnds.size());
    const auto withoutCommas = [](const std::string& amount) {
        return std::regex_replace(amount, std::regex(","), "");
    };
    const auto paying = [&before, &showsAndEnds](const std::string& amount) {
        return runLoop(before + " 2 1 " + amount + showsAndEnds + "\n", always(1)).output;
    };
    const std::string billPaid = paying(withoutCommas(amounts[0]));
    expectHolds(billPaid, transcript::tableBillShown + "0\n", sentence,
                " leaves another bill than ", amounts[0]);
    expectHolds(paying(withoutCommas(amounts[1])), transcript::tableBillShown + "0\n", sentence,
                " does not take a payment of the whole bill, ", amounts[1]);
    expectHolds(paying(withoutCommas(amounts[1]) + "1"), transcript::badPayment, sentence,
                " takes a payment of more than ", amounts[1]);
}

TEST(ReadmeTest, BillExampleHolds) {
    expectBillExampleHolds("README.md", documentText("README.md"));
}

TEST(ManualPageTest, BillExampleHolds) {
    expectBillExampleHolds("doc/table-service.1.in",
                           withoutRoffEscapes(documentText("doc/table-service.1.in")));
}

// The manual page's section, roff's escapes of hyphens, quotes and blanks
// made plain, and each run of blanks and line ends one blank.
std::string manualSection(const std::string& heading) {
    const std::string manual = fileText("doc/table-service.1.in");
    const std::size_t from = manual.find(".SH " + heading + "\n");
    if (from == std::string::npos) {
        return {};
    }
    const std::string section = manual.substr(from, manual.find("\n.SH ", from + 1) - from);
    return std::regex_replace(
        std::regex_replace(withoutRoffEscapes(section), std::regex(R"(\\\(aq)"), "'"),
        std::regex(R"([ \t\r\n]+)"), " ");
}

// Every piece of every line the program writes to standard error, as the
// one header that holds them spells it.
std::vector<std::string> diagnosticPieces() {
    const std::string header = fileText("src/app/Diagnostics.hpp");
    std::vector<std::string> pieces;
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator found(header.begin(), header.end(), literal);
         found != std::sregex_iterator(); ++found) {
        pieces.push_back(std::regex_replace((*found)[1].str(), std::regex(R"(\\n$)"), ""));
    }
    return pieces;
}

// The README's exit statuses and the manual page's DIAGNOSTICS quote every
// line the program can write to standard error, so that a new one fails here
// until both do.
TEST(ExitStatusDocumentsTest, QuoteEveryDiagnostic) {
    const std::string readme = documentText("README.md");
    const std::size_t statusesFrom = readme.find("## Exit status");
    ASSERT_NE(statusesFrom, std::string::npos) << "README.md has no section Exit status";
    const std::string readmeStatuses =
        readme.substr(statusesFrom, readme.find(" ## ", statusesFrom + 1) - statusesFrom);
    const std::string diagnostics = manualSection("DIAGNOSTICS");
    ASSERT_FALSE(diagnostics.empty()) << "doc/table-service.1.in has no DIAGNOSTICS section";
    const std::vector<std::string> pieces = diagnosticPieces();
    EXPECT_GE(pieces.size(), 2U) << "src/app/Diagnostics.hpp: no diagnostic found";
    for (const std::string& piece : pieces) {
        expectHolds(readmeStatuses, piece, "README.md, Exit status: the diagnostic \"", piece,
                    "\" of src/app/Diagnostics.hpp is not quoted");
        expectHolds(diagnostics, piece, "doc/table-service.1.in, DIAGNOSTICS: the diagnostic \"",
                    piece, "\" of src/app/Diagnostics.hpp is not quoted");
    }
}

// DIAGNOSTICS explains every refusal of the dialogue, so that a new one fails
// here until it does.
TEST(ManualPageTest, DiagnosticsQuoteEveryRefusal) {
    const std::string diagnostics = manualSection("DIAGNOSTICS");
    ASSERT_FALSE(diagnostics.empty()) << "doc/table-service.1.in has no DIAGNOSTICS section";
    for (const std::string& refusal : transcript::refusals) {
        const std::string line = refusal.substr(0, refusal.size() - 1);
        expectHolds(diagnostics, "\"" + line + "\"",
                    "doc/table-service.1.in, DIAGNOSTICS: the refusal \"", line,
                    "\" is not quoted");
    }
}

}  // namespace
