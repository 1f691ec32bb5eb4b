#pragma once
#include <array>  // allowed: not the project's

#include "Blank.hpp"  // names no layer
