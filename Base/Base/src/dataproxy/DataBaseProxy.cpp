#include "Base/dataproxy/DataBaseProxy.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/canftp/CanFtpClientAccess.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace {

constexpr const char* kDataBaseProxySource = "Base\\Base\\Source\\DataBaseProxy";

std::int32_t dataBaseProxyOwnModule() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber(); }

// The file transfer on CAN sends the local file to the same file on the
// module.
std::int32_t dataBaseProxyCopyOverCan(const ZelFileInfo& file, std::int32_t module)
{
    return CanFtpClientAccess().download(file, file, module);
}

// The program's proxy, as Singleton<T> builds it.
struct ProgramDataBaseProxy : DataBaseProxy {
    ProgramDataBaseProxy()
        : DataBaseProxy(dataBaseProxyOwnModule() == 0 ? std::unique_ptr<DataBaseData>(new DataBaseDataPersistent())
                                                      : std::unique_ptr<DataBaseData>(new DataBaseDataBin()),
                        dataBaseProxyOwnModule() == 0, &dataBaseProxyCopyOverCan)
    {
    }
};

} // namespace

DataBaseProxy* DataBaseProxy::instance() { return Singleton<ProgramDataBaseProxy>::getInstance(); }

DataBaseProxy* DataBaseProxy::existing() { return Singleton<ProgramDataBaseProxy>::peekInstance(); }

DataBaseProxy::DataBaseProxy(std::unique_ptr<DataBaseData> data, bool persistent, FileCopy copy)
    : DataProxyBase(kProxyId),
      m_dataMutex("DataBaseProxy"),
      m_persistent(persistent),
      m_copyFile(FILE_TYPE_RAM, DISK_NONE, ZelString(kCopyFileName), FORMAT_STANDARD, false),
      m_data(std::move(data)),
      m_copy(std::move(copy))
{
}

DataBaseProxy::~DataBaseProxy() = default;

bool DataBaseProxy::load(const ZelFileInfo& file)
{
    std::shared_ptr<ZelFile> text = ZelFileFactory().create(file);
    std::lock_guard<ZelMutex> lock(m_dataMutex);
    return text && m_data->load(*text);
}

bool DataBaseProxy::save(const ZelFileInfo& file)
{
    std::shared_ptr<ZelFile> text = ZelFileFactory().create(file);
    std::lock_guard<ZelMutex> lock(m_dataMutex);
    return text && m_data->save(*text);
}

void DataBaseProxy::start()
{
    if (m_persistent) {
        announce();
    }
}

void DataBaseProxy::orderCompleted(const DataProxyOrder&) {}

void DataBaseProxy::sendOrder(const DataProxyOrder& order, const ProcessIdent&)
{
    if (order.kind != DataProxyOrder::kLoad) {
        DebugInfo::reportAssertValue(kDataBaseProxySource, __LINE__, order.kind);
        return;
    }
    save(m_copyFile);
    copyToModules();
    ZelFileFactory().create(m_copyFile)->remove();
}

void DataBaseProxy::receiveOrder(const DataProxyOrder& order, const ProcessIdent&, bool forward)
{
    if (order.kind != DataProxyOrder::kLoad) {
        DebugInfo::reportAssertValue(kDataBaseProxySource, __LINE__, order.kind);
        return;
    }
    load(m_copyFile);
    countChange();
    if (forward) {
        copyToModules();
    }
    ZelFileFactory().create(m_copyFile)->remove();
}

void DataBaseProxy::copyToModules()
{
    const HwModuleList modules = getModules();
    for (std::int32_t module : modules) {
        if (!m_copy || m_copy(m_copyFile, module) == 0) {
            continue;
        }
        DebugInfo::reportAssertValue(kDataBaseProxySource, __LINE__, module);
        char entry[160];
        std::snprintf(entry, sizeof entry, "DPXBase ERROR: Can't copy file: %d/%s to %s",
                      static_cast<int>(m_copyFile.getDisk()), m_copyFile.getName().c_str(),
                      ModuleInfoProvider::instance()->getModuleInfo()->getModuleName(module).c_str());
        writeDeveloperLogKind0(ZelString(entry), 0);
    }
}

void DataBaseProxy::setText(long number, const ZelString& text)
{
    {
        std::lock_guard<ZelMutex> lock(m_dataMutex);
        m_data->setText(number, text);
    }
    countChange();
    announce();
}

ZelString& DataBaseProxy::getText(long number, ZelString& out) const
{
    std::lock_guard<ZelMutex> lock(m_dataMutex);
    return m_data->getText(number, out);
}

bool DataBaseProxy::importTexts(ZelText& in)
{
    bool read = false;
    {
        std::lock_guard<ZelMutex> lock(m_dataMutex);
        read = m_data->importTexts(in);
    }
    countChange();
    announce();
    return read;
}

bool DataBaseProxy::exportTexts(ZelText& out) const
{
    std::lock_guard<ZelMutex> lock(m_dataMutex);
    m_data->exportTexts(out);
    return true;
}
