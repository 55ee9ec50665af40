#pragma once

#include <cstdint>
#include <functional>

// Told after each row of a long run over a list: rows done so far and rows in all.
using ListProgress = std::function<void(int64_t done, int64_t total)>;
