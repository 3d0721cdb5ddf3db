// A pause for busy-waiting loops.
#pragma once

namespace trevo {

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace trevo
