// zel::can_open::CanOpenSDOServerDownLoad: the download half of the SDO
// server of one net: expedited and segmented downloads into database items,
// block downloads into files, the broadcast load, and the same for objects
// served by an actor. Used only by its server task, on the task's thread.
//
// Answers (function code 11 from the own module):
//
//     download initiate        0x60, object, length 4
//     download segment         0x20 | toggle, object of the initiate, length 4
//     block initiate           0xA0 (| 0x04 CRC), object, blksize 8
//     block acknowledge        0xA2, last good number, 8
//     end block download       0xA1
//     broadcast initiate       0xE0, object, zeros
//     broadcast acknowledge    0xA2, the acknowledge interval, 8 (every interval-th frame)
//     broadcast end            0xE1, 1 when the frame count matched, else 0
//     broadcast confirm        0xE3
//     abort                    0x80, object, code: 0x05040004 CRC error,
//                              0x08000020 the file could not be expanded or
//                              copied to its place, 0x05040005 a segmented
//                              value above 256 bytes
//
// Requests for an entry of the wrong item kind, and failures before the
// first answer, are not answered. Failed checks name the source
// "CanOpenSDOServerDownLoad". The segments of a segmented download are
// awaited for the server time-out.
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOSERVERDOWNLOAD_H
#define ZELGENERAL_CANOPEN_CANOPENSDOSERVERDOWNLOAD_H

#include <cstdint>
#include <memory>

#include "ZelBasic/Crc16.h"
#include "ZelGeneral/canopen/SdoFwd.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelRamFile.h"

namespace zel::can_open {

class CanOpenSDOServerDownLoad {
public:
    // The RAM file that stages block downloads of entries with viaRamFile.
    static constexpr const char* kRamFileName = "CanOpenServerTmp.Bin";

    // None is owned; a null database takes the program's, a null OS shell
    // the process-wide one.
    CanOpenSDOServerDownLoad(zel::can::ICanService& service, std::uint16_t net, std::int32_t ownModule,
                             ZelDataBase* database, zel::hw::IOsShell* osShell);
    ~CanOpenSDOServerDownLoad();
    CanOpenSDOServerDownLoad(const CanOpenSDOServerDownLoad&) = delete;
    CanOpenSDOServerDownLoad& operator=(const CanOpenSDOServerDownLoad&) = delete;

    // Command specifier 1: expedited when bits 0 and 1 of byte 0 are set,
    // else segmented.
    void downloadInitiate(const CanMail& request, const CanOpenServerDictionaryItem& entry);
    // Command specifier 6; true when the data arrived complete. The entry's
    // observers are told it done before the end answer goes out: a client
    // that has the answer finds the object taken.
    bool blockDownload(const CanMail& request, const CanOpenServerDictionaryItem& entry);
    // Command specifier 7; true when the load ended with the confirm.
    bool broadcast(const CanMail& request, const CanOpenServerDictionaryItem& entry);

private:
    void expedited(const CanMail& request, const CanOpenServerDictionaryItem& entry);
    void segmented(const CanMail& request, const CanOpenServerDictionaryItem& entry);
    void reportFileSize(const unsigned char* text, std::int32_t size, std::int32_t totalItemId);
    bool receiveBlocks(const CanMail& request, const CanOpenServerDictionaryItem& entry, ZelText& target,
                       bool& crcInUse);
    bool checkCrc(const CanOpenServerDictionaryItem& entry, bool crcInUse);
    bool blockDownloadToFile(const CanMail& request, const CanOpenServerDictionaryItem& entry);
    bool makeDirectory(const ZelFileInfo& file, std::int32_t reportLine);
    bool namedFile(const CanOpenServerDictionaryItem& entry, std::int32_t reportLine, ZelFileInfo& named);
    // The file a download into the file the entry's item names (namedFile,
    // at notStringLine) writes, opened for writing once its folder is made
    // (at directoryLine): the RAM file when staged, else the travelling file
    // of the named one. Null when a step fails.
    ZelFile* openTarget(const CanOpenServerDictionaryItem& entry, bool viaRamFile, std::int32_t notStringLine,
                        std::int32_t directoryLine, ZelFileInfo& named);
    // The phases of a broadcast after its initiate: the data frames and the
    // end request, then the confirm.
    enum class BroadcastEnd { DataFailed, EndFailed, Matched };
    BroadcastEnd receiveBroadcastData(const CanMail& request, ZelText& target);
    bool receiveConfirm(std::uint32_t timeout);

    std::unique_ptr<SdoLink> m_answer;
    std::uint16_t m_net;
    ZelDataBase* m_database;
    zel::hw::IOsShell* m_osShell;
    std::uint8_t m_acknowledgeInterval;
    FileSelector m_fileSelector;
    ZelRamFile m_ramFile;
    Crc16 m_crc;
    std::uint16_t m_downloadedCrc;
};

} // namespace zel::can_open

#endif
