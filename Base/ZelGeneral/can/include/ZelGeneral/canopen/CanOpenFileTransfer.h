// zel::can_open::CanOpenFileTransfer: the common base of the file transfer
// classes (ICanOpenDownloadFile, ICanOpenUploadFile, ICanOpenBroadcastFile).
// It holds the CANopen proxy that runs the transfers one at a time and the
// entries looked up in the client dictionary by database item id (not
// owned; null when the lookup failed, which is reported as a failed check
// with the item id).
//
// The objects are made by their users for one transfer and rely on the
// client dictionary having been filled at start-up. Without an installed
// proxy every transfer is a failed check that answers false.
#ifndef ZELGENERAL_CANOPEN_CANOPENFILETRANSFER_H
#define ZELGENERAL_CANOPEN_CANOPENFILETRANSFER_H

#include <cstdint>
#include <initializer_list>

class ZelDataBase;
class ZelFileInfo;

namespace zel {
namespace hw {
class IOsShell;
}

namespace can_open {

class CanOpenBroadcastDictionaryItem;
class CanOpenClientDictionaryItem;
class ICanOpenClientDictionary;
class ICanOpenProxy;

// Where a file transfer object finds its parts; a null member takes the
// program's: the SDO factory's client dictionary, the installed proxy, the
// program's database and the process-wide OS shell.
struct CanOpenFileTransferParts {
    ICanOpenClientDictionary* dictionary = nullptr;
    ICanOpenProxy* proxy = nullptr;
    ZelDataBase* database = nullptr;
    zel::hw::IOsShell* osShell = nullptr;
};

class CanOpenFileTransfer {
public:
    explicit CanOpenFileTransfer(const CanOpenFileTransferParts& parts);
    CanOpenFileTransfer(const CanOpenFileTransfer&) = delete;
    CanOpenFileTransfer& operator=(const CanOpenFileTransfer&) = delete;

protected:
    ~CanOpenFileTransfer() = default;

    // A database item a transfer carries, which must be a string item, and
    // the line of its failed check.
    struct StringItem {
        std::int32_t itemId;
        int line;
    };

    // The proxy that runs a transfer of the items. Null when an item is not
    // a string item (a failed check with its id under the source and its
    // line; the items after it are not looked at) or when no proxy is
    // installed (a failed check under the source and proxyLine).
    ICanOpenProxy* stringTransferProxy(const char* source, std::initializer_list<StringItem> items,
                                       int proxyLine) const;

    // Client dictionary lookups; a failure reports a failed check with the
    // item id under the source and line and answers null.
    CanOpenClientDictionaryItem* lookUpDownload(std::int32_t itemId, const char* source, int line) const;
    CanOpenClientDictionaryItem* lookUpUpload(std::int32_t itemId, const char* source, int line) const;
    CanOpenBroadcastDictionaryItem* lookUpBroadcast(std::int32_t itemId, const char* source, int line) const;

    // A RAM-disk file named from the tick count followed by the suffix,
    // or that name followed by 0, 1 or 2, that does not exist yet; false
    // when all four exist, a failed check under the source and noNameLine.
    bool freeTemporaryFile(const char* suffix, const char* source, int noNameLine, ZelFileInfo& file) const;

private:
    ICanOpenClientDictionary* m_dictionary;
    ICanOpenProxy* m_proxy;
    ZelDataBase* m_database;
    zel::hw::IOsShell* m_osShell;
};

} // namespace can_open
} // namespace zel

#endif
