// zel::can_open::CanOpenSDOClientProcess: the process "CANOpenSDOClient"
// (logical number -9: its id is the process map's for this module type;
// priority 31, stack 16384, 200 mails) that runs the client dictionary's
// transfers. It builds the dictionary's maps, subscribes to
// every key item and then, for each change mail (DbParamOrder), starts the
// transfer of the entry the item is the key of (download entries first,
// then upload, then broadcast); the first change after start-up of each
// entry is skipped.
//
//     download   type 1 with long, float, bool, word, dword  -> value
//                type 2 with text, 16-bit text, dword, double -> segmented
//                type 3 with a text (the file name)         -> block
//                then 1 (done) or 2 (failed) into the control item
//     upload     type 1 (data item long ... dword), type 2 (text, 16-bit
//                text, double): the value into the data item; a failure
//                sends GeneralStatusMail 2 to the
//                CANopen proxy process (logical number -11)
//                type 3 (control item a text): 1 or 2 into the data item
//     broadcast  type 4 with a text: 1 or 2 into the control item
//
// Other pairs are failed checks ("CanOpenSDOClientProcess", lines 117,
// 132, 144, 148; 176, 195, 207, 211; 325, 329) that write no result; so is
// a mail that is no change mail (line 93), which is dropped. Without a
// broadcast engine broadcast entries are reported at line 329.
//
// The process is created held and starts with all other processes; like
// every process it lives to the end of the program, and so must the
// dictionary, the engines and the database it is given.
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOCLIENTPROCESS_H
#define ZELGENERAL_CANOPEN_CANOPENSDOCLIENTPROCESS_H

#include <cstdint>

#include "ZelGeneral/process/ZelProcess.h"

class DbParamOrder;
class ZelDataBase;

namespace zel::can_open {

class CanOpenBroadcastDictionaryItem;
class CanOpenClientDictionaryItem;
class ICanOpenClientDictionary;
class ICanOpenSDOClientBroadcastLoad;
class ICanOpenSDOClientDownload;
class ICanOpenSDOClientUpload;

class CanOpenSDOClientProcess : public ZelProcess {
public:
    static constexpr std::int32_t kLogicalNumber = -9;
    static constexpr ProcessSetup kSetup{TaskPriority::kCanOpenSDOClientProcess, StackSize{0x4000}, MailboxSize{200}};
    // The logical number of the CANopen proxy process, told of failed
    // value uploads.
    static constexpr std::int32_t kProxyLogicalNumber = -11;
    static constexpr std::int32_t kUploadFailedStatus = 2;

    // The broadcast engine may be null; a null database takes the
    // program's.
    CanOpenSDOClientProcess(ICanOpenClientDictionary& dictionary, ICanOpenSDOClientDownload& download,
                            ICanOpenSDOClientUpload& upload, ICanOpenSDOClientBroadcastLoad* broadcast,
                            ZelDataBase* database = nullptr);

    void run() override;

private:
    void handle(const DbParamOrder& order);
    void download(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry);
    void upload(const CanOpenClientDictionaryItem& entry);
    void broadcast(const DbParamOrder& order, const CanOpenBroadcastDictionaryItem& entry);
    void reportUploadFailure();

    ICanOpenClientDictionary& m_dictionary;
    ICanOpenSDOClientDownload& m_download;
    ICanOpenSDOClientUpload& m_upload;
    ICanOpenSDOClientBroadcastLoad* m_broadcast;
    ZelDataBase* m_database;
};

} // namespace zel::can_open

#endif
