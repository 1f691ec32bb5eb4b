#pragma once
#include "console/TextWriter.hpp"        // allowed
#include "console/TextWriterDetail.hpp"  // a file of the console not named
#include "console/WordReader.hpp"        // the same
