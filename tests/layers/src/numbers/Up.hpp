#pragma once
#include "app/Dialogue.hpp"   // upwards
#include "base/Blank.hpp"     // allowed
#include "numbers/Other.hpp"  // allowed: its own layer
