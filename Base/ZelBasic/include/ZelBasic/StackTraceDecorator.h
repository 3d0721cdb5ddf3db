// An exception decorated with the call stack of the place that raised it.
#ifndef ZELBASIC_STACKTRACEDECORATOR_H
#define ZELBASIC_STACKTRACEDECORATOR_H

#include <cstddef>
#include <string>

namespace zel::exception {

namespace detail {
// Stores up to maxFrames return addresses of the calling thread's stack,
// innermost first, leaving out the capture itself; returns how many.
// Allocates nothing.
std::size_t captureStackTrace(void** frames, std::size_t maxFrames) noexcept;
// One line per frame: "\n#<i> <address> <function>" (the function when the
// symbol is known).
std::string formatStackTrace(void* const* frames, std::size_t count);
} // namespace detail

// E: an exception type with a virtual what() (derived from std::exception).
// The decorator is a copy of the inner exception that adds the trace taken
// at its construction. what() gives the inner text, " Stack trace = " and the
// trace; the text is built on the first call and kept. Should building it
// fail, what() gives the inner text.
template <class E>
class StackTraceDecorator : public E {
public:
    static constexpr std::size_t kMaxFrames = 100;

    explicit StackTraceDecorator(const E& inner)
        : E(inner), m_frameCount(detail::captureStackTrace(m_frames, kMaxFrames))
    {
    }

    const char* what() const noexcept override
    {
        if (!m_textBuilt) {
            try {
                std::string text(E::what());
                text += " Stack trace = ";
                text += detail::formatStackTrace(m_frames, m_frameCount);
                m_text.swap(text);
                m_textBuilt = true;
            } catch (...) {
                return E::what();
            }
        }
        return m_text.c_str();
    }

    std::size_t getFrameCount() const { return m_frameCount; }

private:
    void* m_frames[kMaxFrames];
    std::size_t m_frameCount;
    mutable std::string m_text;
    mutable bool m_textBuilt = false;
};

} // namespace zel::exception

#endif
