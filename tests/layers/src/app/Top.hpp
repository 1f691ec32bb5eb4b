#pragma once
#include "app/Other.hpp"    // allowed: its own layer
#include "model/Table.hpp"  // allowed
