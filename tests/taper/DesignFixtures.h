#pragma once
// The typical rod of the tests, under the name the benchmark includes.
#include "tests/support/TypicalRod.h"
