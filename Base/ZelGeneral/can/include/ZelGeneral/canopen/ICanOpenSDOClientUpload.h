// zel::can_open::ICanOpenSDOClientUpload: fetches values and files from the
// SDO server of another module. Every operation answers true on success;
// each is one transfer that holds the SDO mutex of (net, module) from its
// first frame to its last. A module of -1 fails at once, without a frame.
#ifndef ZELGENERAL_CANOPEN_ICANOPENSDOCLIENTUPLOAD_H
#define ZELGENERAL_CANOPEN_ICANOPENSDOCLIENTUPLOAD_H

#include <cstdint>

class Crc16;
class IDbLinearScaling;
class ZelText;

namespace zel::can_open {

class CanOpenClientDictionaryItem;

class ICanOpenSDOClientUpload {
public:
    // The expedited upload of the entry's object into a buffer of at least
    // 4 bytes; count receives the bytes (1 ... 4).
    virtual bool uploadValue(const CanOpenClientDictionaryItem& entry, unsigned char* buffer,
                             std::int32_t& count) = 0;
    virtual bool expeditedUpload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                 std::uint8_t subIndex, unsigned char* buffer, std::int32_t& count) = 0;
    virtual bool segmentedUploadItem(const CanOpenClientDictionaryItem& entry, unsigned char* buffer,
                                     std::int32_t room, std::int32_t& count) = 0;
    // A server that sends more than room bytes is refused with an abort.
    virtual bool segmentedUpload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                 std::uint8_t subIndex, unsigned char* buffer, std::int32_t room,
                                 std::int32_t& size) = 0;
    // A block upload into the file that the entry's string control item
    // names.
    virtual bool uploadFile(const CanOpenClientDictionaryItem& entry) = 0;
    // Block uploads into the target; size receives the bytes received.
    virtual bool blockUpload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                             ZelText& target, std::uint32_t& size) = 0;
    virtual bool blockUpload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                             ZelText& target, IDbLinearScaling* progress, std::uint32_t& size, bool crcWanted,
                             Crc16& crc) = 0;

protected:
    ~ICanOpenSDOClientUpload() = default;
};

} // namespace zel::can_open

#endif
