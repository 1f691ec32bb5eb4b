#pragma once

#include <string>

#include "FakeConsole.hpp"
#include "InProcessRun.hpp"
#include "Transcript.hpp"

// A session that makes every request once, and what it writes: for the
// tests of how the console meets reads, writes and failures of any kind.
inline const std::string everyRequest = "Ann Bob\n1 2\n2 1\n12.5\n3 4\n4 1\n5\n6\n0\n7\n";
inline const std::string everyRequestOutput =
    transcript::session({transcript::seatPrompt,
                         transcript::leavePrompt + transcript::billIs(transcript::initialBill) +
                             transcript::payPrompt,
                         transcript::orderPrompt, transcript::cancelPrompt,
                         transcript::tips("0", "0"),
                         transcript::details("5", "8", transcript::billAfter(8, 12.5)),
                         transcript::invalidRequest}) +
    transcript::charge;

inline InProcessRun runEveryRequest(FakeSystem system) {
    system.input = everyRequest;
    return runInProcess(system, always(2));
}
