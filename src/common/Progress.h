#pragma once

#include <cstdint>
#include <functional>

// Told during a long run: the steps done so far and the steps in all (rows, pages, bytes or
// files, whichever the run counts). Every long run of the program reports through this one type.
using Progress = std::function<void(int64_t done, int64_t total)>;
