// zel::can_open::ICanOpenProxy: what the file transfer classes ask of the
// CANopen proxy process of remote file access. The proxy runs one transfer
// at a time: it writes the server module into the entry's module item and
// the file name into the item that triggers the SDO client process, waits
// for the outcome and answers true when the transfer succeeded. A time-out
// above 0 (ms) replaces the SDO client's download time-out for the one
// transfer.
//
// The remote file access installs its proxy process at start-up; the file
// transfer classes take the installed one.
#ifndef ZELGENERAL_CANOPEN_ICANOPENPROXY_H
#define ZELGENERAL_CANOPEN_ICANOPENPROXY_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

class ZelFileInfo;

namespace zel::can_open {

class CanOpenBroadcastDictionaryItem;
class CanOpenClientDictionaryItem;

class ICanOpenProxy {
public:
    // The local source file to the destination on the module: the name
    // goes with the first entry, the data with the second.
    virtual bool downloadFile(const CanOpenClientDictionaryItem& nameEntry,
                              const CanOpenClientDictionaryItem& dataEntry, std::int32_t module,
                              const ZelString& destinationFile, const ZelString& sourceFile,
                              std::int32_t timeoutMs) = 0;
    // A RAM-disk file to the module with the one entry.
    virtual bool downloadLocalFile(const CanOpenClientDictionaryItem& entry, std::int32_t module,
                                   const ZelFileInfo& file, std::int32_t timeoutMs) = 0;
    // The source file of the module (named through the download entry)
    // into the local destination file.
    virtual bool uploadFile(const CanOpenClientDictionaryItem& uploadEntry,
                            const CanOpenClientDictionaryItem& downloadEntry, std::int32_t module,
                            const ZelString& destinationFile, const ZelString& sourceFile) = 0;
    // What the module serves with the upload entry into a RAM-disk file.
    virtual bool uploadLocalFile(const CanOpenClientDictionaryItem& uploadEntry, std::int32_t module,
                                 const ZelFileInfo& file) = 0;
    // The local file to the other file on every module.
    virtual bool broadcastFile(const CanOpenBroadcastDictionaryItem& broadcastEntry,
                               const CanOpenClientDictionaryItem& downloadEntry, const ZelString& file,
                               const ZelList<std::int32_t>& modules, const ZelString& otherFile) = 0;

protected:
    ~ICanOpenProxy() = default;
};

// Installs the program's proxy (not owned; null removes it).
void setCanOpenProxy(ICanOpenProxy* proxy);
// Null until installed.
ICanOpenProxy* getCanOpenProxy();

} // namespace zel::can_open

#endif
