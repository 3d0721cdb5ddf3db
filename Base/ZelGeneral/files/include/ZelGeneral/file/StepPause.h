// zel::file::StepPause: a pause of 1 ms on the OS shell after every n-th
// step of a long run of writes or copies, so that the run leaves the other
// tasks time; n 0 or below never pauses.
#ifndef ZELGENERAL_FILE_STEPPAUSE_H
#define ZELGENERAL_FILE_STEPPAUSE_H

#include <cstdint>

namespace zel::file {

class StepPause {
public:
    void setInterval(std::int32_t n) { m_interval = n; }
    // Counts a step; true when it paused.
    bool step();

private:
    std::int32_t m_interval = 0;
    std::int32_t m_counter = 0;
};

} // namespace zel::file

#endif
