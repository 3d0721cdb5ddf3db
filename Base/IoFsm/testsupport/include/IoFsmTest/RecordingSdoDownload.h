// Test support: an SDO download that keeps each block download and
// answers with the result given.
#ifndef IOFSMTEST_RECORDINGSDODOWNLOAD_H
#define IOFSMTEST_RECORDINGSDODOWNLOAD_H

#include <cstdint>
#include <vector>

#include "ZelBasic/ZelText.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"

namespace fsmtest {

class RecordingSdoDownload : public zel::can_open::ICanOpenSDOClientDownload {
public:
    struct Download {
        std::uint16_t net;
        std::int32_t module;
        std::uint16_t index;
        std::uint8_t subIndex;
        std::uint32_t size;
        std::vector<unsigned char> bytes;
    };

    bool downloadValue(const DbParamOrder&, const zel::can_open::CanOpenClientDictionaryItem&) override
    {
        return false;
    }
    bool expeditedDownload(std::uint16_t, std::int32_t, std::uint16_t, std::uint8_t, const unsigned char*,
                           std::int32_t) override
    {
        return false;
    }
    bool segmentedDownloadItem(const DbParamOrder&, const zel::can_open::CanOpenClientDictionaryItem&) override
    {
        return false;
    }
    bool segmentedDownload(std::uint16_t, std::int32_t, std::uint16_t, std::uint8_t, const unsigned char*,
                           std::int32_t) override
    {
        return false;
    }
    bool downloadFile(const DbParamOrder&, const zel::can_open::CanOpenClientDictionaryItem&) override
    {
        return false;
    }
    bool blockDownload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                       ZelText& source, const std::uint32_t* size) override
    {
        Download download{net, module, index, subIndex, size != nullptr ? *size : 0U, {}};
        char c = 0;
        while (source.readChar(c)) {
            download.bytes.push_back(static_cast<unsigned char>(c));
        }
        downloads.push_back(download);
        return result;
    }
    bool blockDownload(std::uint16_t, std::int32_t, std::uint16_t, std::uint8_t, ZelText&, IDbLinearScaling*,
                       const std::uint32_t*, bool, Crc16&) override
    {
        return false;
    }
    void setDownloadTimeout(std::uint32_t) override {}
    void resetDownloadTimeout() override {}

    bool result = true;
    std::vector<Download> downloads;
};

} // namespace fsmtest

#endif
