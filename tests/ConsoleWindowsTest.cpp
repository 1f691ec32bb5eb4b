// The program at a real Windows console, as a user meets it: keys typed into
// the console (WriteConsoleInputW), the screen read back
// (ReadConsoleOutputCharacterW), each standard stream on the console or
// redirected to a file in turn, and the console's two code pages set apart.
// Runs on a console of its own: under Wine, on a pseudo-terminal that its
// test command makes; natively, on the one it has or allocates. Its own
// output must go elsewhere, so that the screen holds only the program's.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "RunProgram.hpp"
#include "Transcript.hpp"
#include "WindowsHandle.hpp"
#include "console/ConsoleText.hpp"

namespace {

using namespace transcript;
using Clock = std::chrono::steady_clock;

// UTF-8 spelled byte by byte.
const std::string lukasz = "\xc5\x81ukasz";       // Łukasz, beyond the console's code page
const std::string li = "\xe6\x9d\x8e";            // 李
const std::string jose = "Jos\xc3\xa9";           // José, whose é code page 437 has
const std::string grinning = "\xf0\x9f\x98\x80";  // U+1F600, beyond the BMP

// UTF-16 of UTF-8 text, for the console's wide calls.
std::wstring wide(std::string_view text) {
    std::wstring units(text.size() + 1, L'\0');
    const int count = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                          units.data(), static_cast<int>(units.size()));
    units.resize(static_cast<std::size_t>(count));
    return units;
}

Handle openConsole(const wchar_t* name) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return Handle(CreateFileW(name, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                              nullptr));
}

// A file of the test's own, removed when done.
class ScratchFile {
  public:
    explicit ScratchFile(const std::string& contents = "") {
        std::array<wchar_t, MAX_PATH> folder{};
        std::array<wchar_t, MAX_PATH> name{};
        GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
        GetTempFileNameW(folder.data(), L"tsc", 0, name.data());
        path = name.data();
        std::ofstream(std::filesystem::path(path), std::ios::binary) << contents;
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ScratchFile(ScratchFile&&) = delete;
    ScratchFile& operator=(ScratchFile&&) = delete;
    ~ScratchFile() { DeleteFileW(path.c_str()); }

    // A handle on it that the child inherits, for reading or for writing.
    [[nodiscard]] Handle open(DWORD access) const {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        return Handle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inherit, access == GENERIC_WRITE ? CREATE_ALWAYS : OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    [[nodiscard]] std::string contents() const {
        std::ifstream file(std::filesystem::path(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

  private:
    std::wstring path;
};

// The console the test runs on, its input and screen opened as a user's.
class WindowsConsoleTest : public testing::Test {
  protected:
    void SetUp() override {
        // Natively a test may start with no console: it takes one of its own.
        if (GetConsoleWindow() == nullptr) {
            AllocConsole();
        }
        input = openConsole(L"CONIN$");
        screen = openConsole(L"CONOUT$");
        ASSERT_NE(input.get(), INVALID_HANDLE_VALUE) << "no console to type into";
        ASSERT_NE(screen.get(), INVALID_HANDLE_VALUE) << "no console to read";
        // The console's default code pages, and an empty screen, whatever an
        // earlier test on the same console left.
        SetConsoleCP(defaultPage);
        SetConsoleOutputCP(defaultPage);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(screen.get(), &info);
        DWORD cleared = 0;
        FillConsoleOutputCharacterW(
            screen.get(), L' ',
            static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y), COORD{0, 0},
            &cleared);
        SetConsoleCursorPosition(screen.get(), COORD{0, 0});
        FlushConsoleInputBuffer(input.get());
    }

    // Types the text as keys, each pressed and released, Enter for "\r".
    void type(std::string_view text) const {
        std::vector<INPUT_RECORD> keys;
        for (const wchar_t unit : wide(text)) {
            for (const BOOL down : {TRUE, FALSE}) {
                INPUT_RECORD key{};
                key.EventType = KEY_EVENT;
                key.Event.KeyEvent.bKeyDown = down;
                key.Event.KeyEvent.wRepeatCount = 1;
                key.Event.KeyEvent.wVirtualKeyCode = unit == L'\r' ? VK_RETURN : 0;
                key.Event.KeyEvent.uChar.UnicodeChar = unit;
                keys.push_back(key);
            }
        }
        DWORD typed = 0;
        ASSERT_NE(
            WriteConsoleInputW(input.get(), keys.data(), static_cast<DWORD>(keys.size()), &typed),
            0);
        ASSERT_EQ(typed, keys.size());
    }

    // What the screen shows, each row as UTF-8 without the blanks after it,
    // up to the cursor's row.
    [[nodiscard]] std::string screenText() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(screen.get(), &info);
        std::string text;
        for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
            std::u16string cells(static_cast<std::size_t>(info.dwSize.X), u' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(screen.get(), reinterpret_cast<wchar_t*>(cells.data()),
                                        static_cast<DWORD>(cells.size()), COORD{0, row}, &read);
            cells.resize(read);
            std::string line = utf8OfUtf16(cells);
            line.erase(line.find_last_not_of(' ') + 1);
            text += line + "\n";
        }
        return text;
    }

    // Waits until the screen shows the text; gives whether it came in time.
    [[nodiscard]] bool shows(std::string_view text) const {
        const auto limit = Clock::now() + std::chrono::seconds(20);
        while (screenText().find(text) == std::string::npos) {
            if (Clock::now() > limit) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // Starts the program with the standard handles given, the console's
    // where none is; gives its process.
    [[nodiscard]] Handle start(const std::string& arguments, HANDLE standardInput,
                               HANDLE standardOutput, HANDLE standardError) const {
        std::wstring commandLine = L"\"" + wide(program) + L"\"" + wide(arguments);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = standardInput;
        startup.hStdOutput = standardOutput;
        startup.hStdError = standardError;
        PROCESS_INFORMATION started{};
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                           &startup, &started) == 0) {
            ADD_FAILURE() << "the program does not start";
            return Handle();
        }
        CloseHandle(started.hThread);
        return Handle(started.hProcess);
    }
    [[nodiscard]] Handle startOnTheConsole(const std::string& arguments = "") const {
        return start(arguments, input.get(), screen.get(), screen.get());
    }

    // Its exit status, once it has exited; -1 if it runs past the limit.
    [[nodiscard]] static int exitStatus(const Handle& process) {
        constexpr DWORD limit = 20000;
        if (WaitForSingleObject(process.get(), limit) != WAIT_OBJECT_0) {
            TerminateProcess(process.get(), 1);
            return -1;
        }
        DWORD status = 0;
        GetExitCodeProcess(process.get(), &status);
        return static_cast<int>(status);
    }

    static constexpr UINT defaultPage = 437;
    Handle input;
    Handle screen;
};

// A session typed at the console: every prompt is on the screen before the
// program waits for its answer, and each name is shown as it was typed,
// whatever the console's code pages.
struct TypedNames {
    const char* label;
    std::string first;
    std::string second;
    UINT inputPage;
    UINT outputPage;
};

class TypedAtTheConsoleTest : public WindowsConsoleTest,
                              public testing::WithParamInterface<TypedNames> {};

TEST_P(TypedAtTheConsoleTest, ShowsEachNameAsTyped) {
    SetConsoleCP(GetParam().inputPage);
    SetConsoleOutputCP(GetParam().outputPage);
    const Handle process = startOnTheConsole();
    ASSERT_TRUE(shows(firstNamePrompt)) << screenText();
    type(GetParam().first + "\r");
    ASSERT_TRUE(shows(secondNamePrompt)) << screenText();
    type(GetParam().second + "\r");
    ASSERT_TRUE(shows("7 - Request check")) << screenText();
    type("5\r");
    ASSERT_TRUE(shows(tipLine(GetParam().second, "0"))) << screenText();
    type("7\r");
    EXPECT_EQ(exitStatus(process), 0);
    const std::string shown = screenText();
    EXPECT_NE(shown.find(tipLine(GetParam().first, "0") + tipLine(GetParam().second, "0")),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find(charge), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(Names, TypedAtTheConsoleTest,
                         testing::Values(TypedNames{"beyondTheCodePage", lukasz, li, 437, 437},
                                         TypedNames{"ofTheCodePage", jose, "Ann", 437, 437},
                                         TypedNames{"codePagesApart", lukasz, li, 850, 65001}),
                         [](const testing::TestParamInfo<TypedNames>& row) {
                             return std::string(row.param.label);
                         });

// Ctrl-Z, then Enter, ends the input: the program says so on the screen and
// exits with status 1.
TEST_F(WindowsConsoleTest, CtrlZThenEnterEndsTheInput) {
    const Handle process = startOnTheConsole();
    ASSERT_TRUE(shows(firstNamePrompt)) << screenText();
    type("\x1a\r");
    EXPECT_EQ(exitStatus(process), 1);
    EXPECT_TRUE(shows(inputEnded)) << screenText();
}

// Standard output redirected while the names are typed at the console: the
// file holds them in UTF-8, a character beyond the BMP among them.
TEST_F(WindowsConsoleTest, OutputToAFileHoldsTheTypedNamesInUtf8) {
    const ScratchFile output;
    {
        const Handle written = output.open(GENERIC_WRITE);
        const Handle process = start("", input.get(), written.get(), screen.get());
        type(lukasz + "\r" + grinning + "\r5\r7\r");
        EXPECT_EQ(exitStatus(process), 0);
    }
    EXPECT_NE(output.contents().find("Tip of waiter " + lukasz + ": 0\r\nTip of waiter " +
                                     grinning + ": 0\r\n"),
              std::string::npos)
        << output.contents();
}

// A character beyond the BMP whose pair the console hands over in two reads,
// the line being longer than one read asks for, arrives whole.
TEST_F(WindowsConsoleTest, PairSplitAcrossReadsArrivesWhole) {
    const std::string name = std::string(TypedText::mostUnits - 1, 'a') + grinning;
    const ScratchFile output;
    {
        const Handle written = output.open(GENERIC_WRITE);
        const Handle process = start("", input.get(), written.get(), screen.get());
        type(name + "\rBob\r5\r7\r");
        EXPECT_EQ(exitStatus(process), 0);
    }
    EXPECT_NE(output.contents().find("Tip of waiter " + name + ": 0\r\n"), std::string::npos)
        << output.contents().substr(0, 300);
}

// Standard input from a file, the output on the console: UTF-8 is shown as
// its characters; a byte that is no UTF-8 as the console's output code page
// shows it (0x82, code page 437's é).
struct InputFile {
    const char* label;
    std::string contents;
    std::string shown;
};

class FileAtTheConsoleTest : public WindowsConsoleTest,
                             public testing::WithParamInterface<InputFile> {};

TEST_P(FileAtTheConsoleTest, IsShownAsTheConsoleTakesIt) {
    const ScratchFile answers(GetParam().contents);
    const Handle read = answers.open(GENERIC_READ);
    const Handle process = start("", read.get(), screen.get(), screen.get());
    EXPECT_EQ(exitStatus(process), 0);
    EXPECT_TRUE(shows(tipLine(GetParam().shown, "0"))) << screenText();
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, FileAtTheConsoleTest,
    testing::Values(InputFile{"utf8", lukasz + " " + li + " 5 7\r\n", lukasz},
                    InputFile{"consolesCodePage", "Jos\x82 Ann 5 7\r\n", jose}),
    [](const testing::TestParamInfo<InputFile>& row) { return std::string(row.param.label); });

// An argument is the command line's own characters: shown as typed at the
// console, and with the ANSI code page's rules where standard error is a
// file, whatever the console's code pages.
TEST_F(WindowsConsoleTest, ArgumentIsShownAsTypedAtTheConsole) {
    const Handle process = startOnTheConsole(
        " --b\xc3\xa4"
        "d");
    EXPECT_EQ(exitStatus(process), 2);
    EXPECT_TRUE(
        shows("table-service: unrecognized argument '--b\xc3\xa4"
              "d'\n"))
        << screenText();
}

TEST_F(WindowsConsoleTest, ArgumentInAFileFollowsTheAnsiCodePage) {
    SetConsoleCP(850);
    SetConsoleOutputCP(65001);
    const ScratchFile errors;
    {
        const Handle written = errors.open(GENERIC_WRITE);
        const Handle process = start(
            " --b\xc3\xa4"
            "d",
            input.get(), screen.get(), written.get());
        EXPECT_EQ(exitStatus(process), 2);
    }
    const std::string shown = GetACP() == 65001 ? "--b\xc3\xa4"
                                                  "d"
                                                : "--b\\303\\244d";
    EXPECT_EQ(errors.contents(), "table-service: unrecognized argument '" + shown + "'\r\n" +
                                     "Try 'table-service --help' for more information.\r\n");
}

// The Windows file's own failures, each with the C runtime's reason as it
// gives it (EBADF both): a read of a standard input that has no handle, and
// a write to a handle open for reading alone.
TEST_F(WindowsConsoleTest, FailedReadGivesItsReason) {
    const Handle process = start("", nullptr, screen.get(), screen.get());
    EXPECT_EQ(exitStatus(process), 1);
    EXPECT_TRUE(shows(cannotRead("Bad file descriptor"))) << screenText();
}

TEST_F(WindowsConsoleTest, FailedWriteGivesItsReason) {
    const ScratchFile output;
    const Handle readOnly = output.open(GENERIC_READ);
    const Handle process = start("", input.get(), readOnly.get(), screen.get());
    EXPECT_EQ(exitStatus(process), 3);
    EXPECT_TRUE(shows(cannotWrite("Bad file descriptor"))) << screenText();
}

}  // namespace
