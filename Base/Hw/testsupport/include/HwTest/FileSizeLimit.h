// Test helper: a limit on the size of the files this process writes (the
// soft RLIMIT_FSIZE) for the life of the object, so that a write past it
// fails with EFBIG as a write to a full disk fails with ENOSPC; SIGXFSZ is
// ignored meanwhile. lift() gives the room back before the object ends.
#ifndef HWTEST_FILESIZELIMIT_H
#define HWTEST_FILESIZELIMIT_H

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = m_previous;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        m_set = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (the test cannot show its fault).
    bool isSet() const { return m_set; }

    void lift()
    {
        if (m_set) {
            ::setrlimit(RLIMIT_FSIZE, &m_previous);
            std::signal(SIGXFSZ, m_previousHandler);
            m_set = false;
        }
    }

private:
    struct rlimit m_previous {};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_set = false;
};

#endif
