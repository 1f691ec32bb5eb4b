#pragma once
#include "model/Table.hpp"  // allowed
#include "app/Other.hpp"  // allowed: its own layer
