// Waiting on a 32-bit word in shared memory.
#pragma once

#include <chrono>
#include <cstdint>

namespace trevo {

// Sleeps while *word equals expected, until woken or the time-out passes.
void futexWait(std::uint32_t* word, std::uint32_t expected, std::chrono::milliseconds timeout);
// Wakes every sleeper on the word, in any process.
void futexWakeAll(std::uint32_t* word);

}  // namespace trevo
