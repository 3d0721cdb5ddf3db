#include "ZelBasic/StackTraceDecorator.h"

#include <cstdio>

#include <boost/stacktrace/frame.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

namespace zel::exception::detail {

std::size_t captureStackTrace(void** frames, std::size_t maxFrames) noexcept
{
    // The dump ends with a null frame, so it needs one slot more.
    constexpr std::size_t kRoom = 101;
    boost::stacktrace::frame::native_frame_ptr_t dump[kRoom] = {};
    const std::size_t limit = maxFrames < kRoom - 1 ? maxFrames : kRoom - 1;
    const std::size_t dumped = boost::stacktrace::safe_dump_to(1, dump, (limit + 1) * sizeof dump[0]);
    std::size_t stored = 0;
    for (std::size_t i = 0; i < dumped && i < limit && dump[i] != nullptr; ++i) {
        frames[stored++] = const_cast<void*>(dump[i]);
    }
    return stored;
}

std::string formatStackTrace(void* const* frames, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char head[48];
        std::snprintf(head, sizeof head, "\n#%zu %p", i, frames[i]);
        text += head;
        const std::string name = boost::stacktrace::frame(frames[i]).name();
        if (!name.empty()) {
            text += ' ';
            text += name;
        }
    }
    return text;
}

} // namespace zel::exception::detail
