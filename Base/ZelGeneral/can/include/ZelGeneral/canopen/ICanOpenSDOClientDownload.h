// zel::can_open::ICanOpenSDOClientDownload: moves values and files from
// this unit to the SDO server of another module. Every operation answers
// true on success; each is one transfer that holds the SDO mutex of
// (net, module) from its first frame to its last. A module of -1 fails at
// once, without a frame.
//
//     unsigned char value[2] = {0x34, 0x12};
//     download.expeditedDownload(0, 17, 0x2100, 1, value, 2);   // 0x2B ...
#ifndef ZELGENERAL_CANOPEN_ICANOPENSDOCLIENTDOWNLOAD_H
#define ZELGENERAL_CANOPEN_ICANOPENSDOCLIENTDOWNLOAD_H

#include <cstdint>

class Crc16;
class DbParamOrder;
class IDbLinearScaling;
class ZelText;

namespace zel::can_open {

class CanOpenClientDictionaryItem;

class ICanOpenSDOClientDownload {
public:
    // The order's value by its kind (long, float, dword 4 bytes, word 2,
    // bool 1), expedited to the entry's object.
    virtual bool downloadValue(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry) = 0;
    // 1 to 4 bytes.
    virtual bool expeditedDownload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                   std::uint8_t subIndex, const unsigned char* bytes, std::int32_t count) = 0;
    // The order's item as a segmented value: a text or 16-bit text with its
    // terminating zero, every element of a dword item, or a double; at
    // most 256 bytes.
    virtual bool segmentedDownloadItem(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry) = 0;
    // At most 256 bytes.
    virtual bool segmentedDownload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                   std::uint8_t subIndex, const unsigned char* bytes, std::int32_t count) = 0;
    // A block download of the file that the order's string item names.
    virtual bool downloadFile(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry) = 0;
    // Block downloads of the source; size null announces none.
    virtual bool blockDownload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                               ZelText& source, const std::uint32_t* size) = 0;
    // With a progress (null: none) fed the bytes sent, and the CRC asked
    // for and accumulated in crc when the server agrees.
    virtual bool blockDownload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                               ZelText& source, IDbLinearScaling* progress, const std::uint32_t* size,
                               bool crcWanted, Crc16& crc) = 0;

    // The process-wide download answer time-out, and back to 5000 ms.
    virtual void setDownloadTimeout(std::uint32_t milliseconds) = 0;
    virtual void resetDownloadTimeout() = 0;

protected:
    ~ICanOpenSDOClientDownload() = default;
};

} // namespace zel::can_open

#endif
