// zel::can_open::CanOpenSDOServerUpLoad: the upload half of the SDO server
// of one net: expedited and segmented uploads of database items, block
// uploads of files, and the same for objects served by an actor. Used only
// by its server task, on the task's thread.
//
// Answers (function code 11 from the own module):
//
//     expedited upload         0x43 (4 bytes), 0x4B (2 bytes, length 6), 0x4F (1 byte, length 5)
//     segmented initiate       0x41, object, size
//     upload segment           toggle, last: | ((7 - n) << 1) | 1; bytes behind
//                              the data keep their previous contents
//     block initiate           0xC0 | 0x02 (size, sizeIndicated) | 0x04 (CRC)
//     block segments           1 ... blksize, bit 7 on the last, 1 ms apart
//     end block upload         0xC1 | ((7 - n) << 2), CRC
//
// Requests for an entry of the wrong item kind, and failures before the
// first answer, are not answered. Failed checks name the source
// "CanOpenSDOServerUpLoad".
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOSERVERUPLOAD_H
#define ZELGENERAL_CANOPEN_CANOPENSDOSERVERUPLOAD_H

#include <cstdint>
#include <memory>

#include "ZelBasic/Crc16.h"
#include "ZelGeneral/canopen/SdoFwd.h"
#include "ZelGeneral/file/FileSelector.h"

namespace zel::can_open {

class CanOpenSDOServerUpLoad {
public:
    // None is owned; a null database takes the program's, a null OS shell
    // the process-wide one.
    CanOpenSDOServerUpLoad(zel::can::ICanService& service, std::uint16_t net, std::int32_t ownModule,
                           ZelDataBase* database, zel::hw::IOsShell* osShell);
    ~CanOpenSDOServerUpLoad();
    CanOpenSDOServerUpLoad(const CanOpenSDOServerUpLoad&) = delete;
    CanOpenSDOServerUpLoad& operator=(const CanOpenSDOServerUpLoad&) = delete;

    // Command specifier 2: expedited for an entry of transfer type 1, else
    // segmented.
    void uploadInitiate(const CanMail& request, const CanOpenServerDictionaryItem& entry);
    // Command specifier 5; true when the end was acknowledged.
    bool blockUpload(const CanMail& request, const CanOpenServerDictionaryItem& entry);

private:
    void expedited(const CanOpenServerDictionaryItem& entry);
    void segmented(const CanOpenServerDictionaryItem& entry);
    bool sendBlocks(const CanMail& request, const CanOpenServerDictionaryItem& entry, ZelText& source,
                    std::uint32_t size);
    bool blockUploadFromFile(const CanMail& request, const CanOpenServerDictionaryItem& entry);

    std::unique_ptr<SdoLink> m_answer;
    ZelDataBase* m_database;
    zel::hw::IOsShell* m_osShell;
    FileSelector m_fileSelector;
    Crc16 m_crc;
};

} // namespace zel::can_open

#endif
