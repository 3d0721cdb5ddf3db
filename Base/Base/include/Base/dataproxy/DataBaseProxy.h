// DataBaseProxy: the data proxy (id -2) of the database's data block, the
// five texts of DataBaseData, kept the same on every control unit through
// the ring of data proxy processes. Module 0 keeps the block in NV memory
// (DataBaseDataPersistent) and announces it when the ring starts; every
// other module keeps it in RAM (DataBaseDataBin) and takes it from module 0.
//
// The block travels as the RAM-disk file "pxdbcpy.tmp": the unit whose
// order goes out saves the block into it and copies it to every unit of its
// module list; a unit that takes the order loads the block from it. Each
// file is removed again afterwards. A copy that fails is a failed check with
// the module and the developer-log entry "DPXBase ERROR: Can't copy file:
// <disk>/<name> to <module name>"; the order still goes round.
//
// Only the load order (kind -3) is acted on; any other kind is a failed
// check. setText, getText, importTexts and exportTexts may come from any
// thread: they hold the proxy's mutex "DataBaseProxy" while they touch the
// block, and a change is counted and announced after it is released.
#ifndef BASE_DATAPROXY_DATABASEPROXY_H
#define BASE_DATAPROXY_DATABASEPROXY_H

#include <cstdint>
#include <functional>
#include <memory>

#include "Hw/ZelMutex.h"
#include "ZelGeneral/can/DataProxyBase.h"
#include "ZelGeneral/database/DataBaseData.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class ZelText;

class DataBaseProxy : public DataProxyBase {
public:
    static constexpr std::int32_t kProxyId = -2;
    static constexpr const char* kCopyFileName = "pxdbcpy.tmp";

    // Copies the file to the same file on the module; answers the file
    // transfer's result code (0 when done).
    typedef std::function<std::int32_t(const ZelFileInfo& file, std::int32_t module)> FileCopy;

    // The program's proxy, made on first use: persistent on module 0,
    // copying over the file transfer on CAN.
    static DataBaseProxy* instance();
    // The program's proxy once made, else null; makes none.
    static DataBaseProxy* existing();

    // Over the block (owned); persistent: module 0's form, which announces
    // its block when the ring starts.
    DataBaseProxy(std::unique_ptr<DataBaseData> data, bool persistent, FileCopy copy);
    ~DataBaseProxy() override;

    bool load(const ZelFileInfo& file) override;
    bool save(const ZelFileInfo& file) override;
    void start() override;
    void orderCompleted(const DataProxyOrder& order) override;
    void sendOrder(const DataProxyOrder& order, const ProcessIdent& next) override;
    void receiveOrder(const DataProxyOrder& order, const ProcessIdent& next, bool forward) override;

    // Text numbers 1 to 5.
    void setText(long number, const ZelString& text);
    ZelString& getText(long number, ZelString& out) const;
    bool importTexts(ZelText& in);
    bool exportTexts(ZelText& out) const;

    bool isPersistent() const { return m_persistent; }
    const ZelFileInfo& getCopyFile() const { return m_copyFile; }

private:
    void copyToModules();

    mutable ZelMutex m_dataMutex;
    const bool m_persistent;
    const ZelFileInfo m_copyFile;
    std::unique_ptr<DataBaseData> m_data;
    FileCopy m_copy;
};

#endif
