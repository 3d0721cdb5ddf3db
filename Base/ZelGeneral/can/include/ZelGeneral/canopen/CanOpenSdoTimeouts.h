// zel::can_open::CanOpenSdoTimeouts: the process-wide time-outs and pauses
// of the SDO transfers, in milliseconds. Any thread may read and set them;
// a transfer reads them when it starts a wait.
//
//     client upload            3000 (a compressed file: 100000)
//     client download          5000 (changed for single transfers through
//                              the download engine, then reset)
//     server                   3000
//     broadcast                3000
//     before a repeated block
//     download of a file       1000
//
// The 1 ms pause after every block segment sent is fixed.
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOTIMEOUTS_H
#define ZELGENERAL_CANOPEN_CANOPENSDOTIMEOUTS_H

#include <atomic>
#include <cstdint>

namespace zel::can_open {

class CanOpenSdoTimeouts {
public:
    // One time-out: its default and the value set last.
    class Setting {
    public:
        constexpr explicit Setting(std::uint32_t standard) : m_standard(standard), m_milliseconds(standard) {}
        Setting(const Setting&) = delete;
        Setting& operator=(const Setting&) = delete;

        std::uint32_t get() const { return m_milliseconds.load(); }
        void set(std::uint32_t milliseconds) { m_milliseconds.store(milliseconds); }
        void restore() { m_milliseconds.store(m_standard); }

    private:
        const std::uint32_t m_standard;
        std::atomic<std::uint32_t> m_milliseconds;
    };

    static constexpr std::uint32_t kSegmentPause = 1;

    static Setting clientUpload;
    static Setting compressedUpload;
    static Setting clientDownload;
    static Setting server;
    static Setting broadcast;
    static Setting blockRetryPause;

    // Every setting back to its default.
    static void restoreDefaults();
};

} // namespace zel::can_open

#endif
