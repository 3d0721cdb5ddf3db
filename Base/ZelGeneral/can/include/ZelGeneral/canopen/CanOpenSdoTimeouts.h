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

#include <cstdint>

namespace zel {
namespace can_open {

class CanOpenSdoTimeouts {
public:
    static constexpr std::uint32_t kClientUpload = 3000;
    static constexpr std::uint32_t kCompressedUpload = 100000;
    static constexpr std::uint32_t kClientDownload = 5000;
    static constexpr std::uint32_t kServer = 3000;
    static constexpr std::uint32_t kBroadcast = 3000;
    static constexpr std::uint32_t kBlockRetryPause = 1000;
    static constexpr std::uint32_t kSegmentPause = 1;

    static std::uint32_t getClientUpload();
    static void setClientUpload(std::uint32_t milliseconds);
    static std::uint32_t getCompressedUpload();
    static void setCompressedUpload(std::uint32_t milliseconds);
    static std::uint32_t getClientDownload();
    static void setClientDownload(std::uint32_t milliseconds);
    static std::uint32_t getServer();
    static void setServer(std::uint32_t milliseconds);
    static std::uint32_t getBroadcast();
    static void setBroadcast(std::uint32_t milliseconds);
    static std::uint32_t getBlockRetryPause();
    static void setBlockRetryPause(std::uint32_t milliseconds);

    // Every setting back to the values above.
    static void restoreDefaults();
};

} // namespace can_open
} // namespace zel

#endif
