#pragma once

#include "app/FunctionRef.hpp"
#include "console/InputBuffer.hpp"
#include "console/OutputBuffer.hpp"

// How the dialogue ended. Where the output failed, that failure is what
// ended it, whatever this says.
enum class SessionEnding { checkRequested, inputEnded, nameTooLong };

// The dialogue from the name prompts to the check, or until it cannot go on.
// Each call of the generator gives the next number the waiter on duty is
// drawn from, never negative.
[[nodiscard]] SessionEnding runRequestLoop(InputBuffer& input, OutputBuffer& output,
                                           const FunctionRef<int()>& generator);
