// The SDO server's transfers: each 9 input bytes are a request frame from
// the client (a length byte, then eight data bytes). The first frame opens
// a transfer as the server task would (by its command specifier and the
// object it names); the frames after it are what the client sends while the
// transfer runs. A transfer that wants a frame when none is left sees its
// time-out. What is left after a transfer opens the next one.
//
// The dictionary holds one object of each transfer type: a text item
// (segmented), a word item (expedited), a file with CRC (block) and a file
// loaded by broadcast.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>

#include "FuzzSupport.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/canopen/CanOpenSDOServerDownLoad.h"
#include "ZelGeneral/canopen/CanOpenSDOServerUpLoad.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "canopen/SdoTestDataBase.h"
#include "file/FileTestSupport.h"

using namespace zel::can_open;

namespace {

constexpr std::uint16_t kNet = 0;
constexpr std::int32_t kOwnModule = 10;
constexpr std::size_t kFrameBytes = 9;

enum FuzzItem : std::int32_t { kText = -401, kFileName = -402, kControl = -403, kWord = -404 };

// The client's frames, handed out one by one; what the server sends is
// dropped.
class ScriptedService : public zel::can::ICanService {
public:
    void push(const CanMail& mail) { m_frames.push_back(mail); }
    bool empty() const { return m_frames.empty(); }
    bool take(CanMail& mail)
    {
        if (m_frames.empty()) {
            return false;
        }
        mail = m_frames.front();
        m_frames.pop_front();
        return true;
    }

    void registerReceiver(const CanMailHeader&) override {}
    void unregisterReceiver(const CanMailHeader&) override {}
    void send(const CanMail&, bool) override {}
    void receive(CanMail& mail) override
    {
        if (!take(mail)) {
            mail = CanMail();
        }
    }
    bool receiveTimeout(CanMail& mail, std::uint32_t) override { return take(mail); }
    bool tryReceive(CanMail& mail) override { return take(mail); }
    bool is29Bit(std::uint16_t) override { return false; }

private:
    std::deque<CanMail> m_frames;
};

class Server {
public:
    Server() : m_upload(m_service, kNet, kOwnModule, &m_database, &m_disks),
               m_download(m_service, kNet, kOwnModule, &m_database, &m_disks)
    {
        add(CanOpenServerDictionaryItem(kSdoSegmented, kNet, 0x2000, 1, ZelString(""), kText, -1));
        add(CanOpenServerDictionaryItem(kSdoExpedited, kNet, 0x2000, 2, ZelString(""), kWord, -1));
        CanOpenServerDictionaryItem file(kSdoBlock, kNet, 0x2000, 0, ZelString(""), kFileName, kControl);
        file.setUseCrc(true);
        add(file);
        add(CanOpenServerDictionaryItem(kSdoBroadcast, kNet, 0x2000, 5, ZelString(""), kFileName, kControl));
        m_dictionary.buildMaps();
    }

    void run(const std::uint8_t* data, std::size_t size)
    {
        m_database.addText(kText, "");
        m_database.addText(kFileName, "DT/S1D/ST/LOAD\\FILE.BIN");
        m_database.addNumber(kControl, DB_KIND_LONG, 0);
        m_database.addNumber(kWord, DB_KIND_WORD, 0);
        for (std::size_t at = 0; at + kFrameBytes <= size; at += kFrameBytes) {
            CanMail mail(CanMailHeader(kNet, 12, false, 20));
            mail.length = data[at] % (CanMail::kMaxData + 1);
            std::memcpy(mail.data, data + at + 1, CanMail::kMaxData);
            m_service.push(mail);
        }
        CanMail request;
        while (m_service.take(request)) {
            serve(request);
        }
    }

private:
    void add(CanOpenServerDictionaryItem entry)
    {
        m_dictionary.addDownloadEntry(entry);
        m_dictionary.addUploadEntry(entry);
    }

    void serve(const CanMail& request)
    {
        const std::uint32_t key = CanOpenServerDictionaryItem::makeKey(
            static_cast<std::uint16_t>(request.data[1] | (request.data[2] << 8)), request.data[3]);
        CanOpenServerDictionaryItem entry;
        switch (request.data[0] >> 5) {
        case 1:
            if (m_dictionary.findDownloadEntry(key, entry)) {
                m_download.downloadInitiate(request, entry);
            }
            return;
        case 2:
            if (m_dictionary.findUploadEntry(key, entry)) {
                m_upload.uploadInitiate(request, entry);
            }
            return;
        case 5:
            if ((request.data[0] & 0x03) == 0 && m_dictionary.findUploadEntry(key, entry)) {
                m_upload.blockUpload(request, entry);
            }
            return;
        case 6:
            if ((request.data[0] & 0x01) == 0 && m_dictionary.findDownloadEntry(key, entry)) {
                m_download.blockDownload(request, entry);
            }
            return;
        case 7:
            if (request.data[0] == 0xE0 && m_dictionary.findDownloadEntry(key, entry)) {
                m_download.broadcast(request, entry);
            }
            return;
        default:
            return;
        }
    }

    ScriptedService m_service;
    TestDisks m_disks;
    sdotest::TestDataBase m_database;
    CanOpenServerDictionary m_dictionary;
    CanOpenSDOServerUpLoad m_upload;
    CanOpenSDOServerDownLoad m_download;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    static Server server;
    server.run(data, size);
    return 0;
}
