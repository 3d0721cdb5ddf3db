#include "ZelGeneral/canopen/CanOpenSDOClientBroadcastLoad.h"

#include <algorithm>

#include "Hw/OsShell.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/can/GlobalCanServiceFactory.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/canopen/ISDOMutexProvider.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbLinearScaling.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/file/FileSelector.h"
#include "canopen/CanOpenItemKey.h"
#include "canopen/SdoBlockTransfer.h"
#include "canopen/SdoFileSupport.h"
#include "canopen/SdoLink.h"

namespace zel::can_open {
namespace {

const char* const kCanOpenSDOClientBroadcastLoadSource = "CanOpenSDOClientBroadcastLoad";
constexpr std::int32_t kBroadcastLoadCompressCheck = 313;

constexpr std::uint8_t kInitiate = 0xE0;
constexpr std::uint8_t kBroadcastLoadEnd = 0xE1;
constexpr std::uint8_t kConfirm = 0xE3;
constexpr std::uint8_t kBroadcastLoadAcknowledge = 0xA2;
constexpr std::uint8_t kBroadcastLoadLastFrame = 0x80;
constexpr std::uint8_t kBroadcastLoadMaxSequence = 127;
constexpr std::uint8_t kAcknowledgeInterval = 16;
constexpr std::uint32_t kDataPauseMs = 1;
constexpr std::uint32_t kBroadcastLoadBytesPerExtraMs = 100;
constexpr std::int32_t kNoModule = -1;

void printError(int number, std::int32_t module, std::uint8_t command)
{
    printHook("ERROR %d: Module = %ld CMD = %d\n", number, static_cast<long>(module), static_cast<int>(command));
}

} // namespace

CanOpenSDOClientBroadcastLoad::CanOpenSDOClientBroadcastLoad(ISDOMutexProvider& mutexProvider,
                                                             ZelDataBase* database, zel::hw::IOsShell* osShell)
    : m_mutexProvider(mutexProvider),
      m_database(database),
      m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance()),
      m_transferMutex("CanOpenSDOClientBroadcastLoad"),
      m_service(zel::can::GlobalCanServiceFactory::instance()->create("CanOpenSDOClientBroadcastLoad"))
{
}

bool CanOpenSDOClientBroadcastLoad::broadcast(std::uint16_t net, const ZelList<std::int32_t>& modules,
                                              const ZelList<std::uint16_t>& indexes, std::uint8_t subIndex,
                                              ZelText& source)
{
    return broadcast(net, modules, indexes, subIndex, source, nullptr);
}

bool CanOpenSDOClientBroadcastLoad::broadcast(std::uint16_t net, const ZelList<std::int32_t>& modules,
                                              const ZelList<std::uint16_t>& indexes, std::uint8_t subIndex,
                                              ZelText& source, IDbLinearScaling* progress)
{
    m_targets.clear();
    auto index = indexes.getHead();
    for (auto module = modules.getHead(); module != nullptr; module = module->next) {
        if (index == nullptr) {
            DebugInfo::reportAssertValue(kCanOpenSDOClientBroadcastLoadSource, __LINE__, module->value);
            m_targets.clear();
            return false;
        }
        m_targets.push_back(Target{module->value, index->value, kNotServed, false, false});
        index = index->next;
    }
    return run(net, subIndex, source, progress, CanOpenSdoTimeouts::broadcast.get());
}

bool CanOpenSDOClientBroadcastLoad::broadcastFile(const DbParamOrder& order,
                                                  const CanOpenBroadcastDictionaryItem& entry)
{
    m_targets.clear();
    DataBaseAccess database(m_database);
    const DataBaseIdent modulesKey = itemKey(entry.getModulesItemId());
    ZelVector<std::int32_t> modules(std::max<std::int32_t>(database.getNumberOfItems(modulesKey), 0));
    if (!database.getLongVector(modulesKey, modules)) {
        modules = ZelVector<std::int32_t>();
    }
    for (const std::int32_t module : modules) {
        if (module == kNoModule) {
            break;
        }
        m_targets.push_back(Target{module, entry.getIndex(), kNotServed, false, false});
    }
    if (m_targets.empty()) {
        return false;
    }
    ZelFileInfo named;
    if (!readStringFileItem(database, order.getDataBaseIdent(), m_osShell, kCanOpenSDOClientBroadcastLoadSource,
                            __LINE__, named)) {
        return false;
    }
    FileSelector selector;
    if (!compressForSending(selector, named, entry.isCompressed(), kCanOpenSDOClientBroadcastLoadSource,
                            kBroadcastLoadCompressCheck)) {
        return false;
    }
    ZelFile& file = selector.select(travellingFile(named, entry.isCompressed()));
    const std::uint32_t size = file.getSize();
    std::uint32_t confirmTimeout = CanOpenSdoTimeouts::broadcast.get();
    if (entry.isCompressed()) {
        confirmTimeout += size / kBroadcastLoadBytesPerExtraMs;
    }
    if (!file.open(ZelText::BinaryRead)) {
        if (entry.isCompressed()) {
            file.remove();
        }
        return false;
    }
    DbLinearScaling scaling(nullptr, m_database);
    IDbLinearScaling* progress = progressScaling(entry, size, scaling);
    run(entry.getNet(), entry.getSubIndex(), file, progress, confirmTimeout);
    file.close();
    writeStatus(database, entry.getStatusItemId());
    if (entry.isCompressed()) {
        file.remove();
    }
    return true;
}

void CanOpenSDOClientBroadcastLoad::writeStatus(DataBaseAccess& database, std::int32_t statusItemId) const
{
    if (statusItemId == CanOpenDictionaryItem::kNoItem) {
        return;
    }
    // The item keeps its size: targets beyond it are left out, elements
    // beyond the targets are 0 (not served).
    const DataBaseIdent key = itemKey(statusItemId);
    const std::int32_t elements = database.getNumberOfItems(key);
    if (elements < 1) {
        return;
    }
    ZelVector<std::int32_t> status(elements, kNotServed);
    for (std::int32_t i = 0; i < elements && i < static_cast<std::int32_t>(m_targets.size()); ++i) {
        status[i] = m_targets[static_cast<std::size_t>(i)].status;
    }
    database.setLongVector(key, status, false, true);
}

std::vector<std::int32_t> CanOpenSDOClientBroadcastLoad::getTargetStatus() const
{
    std::vector<std::int32_t> status;
    for (const Target& target : m_targets) {
        status.push_back(target.status);
    }
    return status;
}

bool CanOpenSDOClientBroadcastLoad::run(std::uint16_t net, std::uint8_t subIndex, ZelText& source,
                                        IDbLinearScaling* progress, std::uint32_t confirmTimeout)
{
    if (m_targets.empty()) {
        return false;
    }
    std::vector<std::unique_ptr<MutexLock>> locks;
    for (const Target& target : m_targets) {
        locks.push_back(std::make_unique<MutexLock>(m_mutexProvider.getMutex(net, target.module)));
    }
    MutexLock engineLock(m_transferMutex);
    SdoLink link(*m_service, CanMailHeader(net, canopen::kSdoRequestFunction, false, m_targets.front().module));
    if (initiate(link, net, subIndex)) {
        std::uint32_t frames = 0;
        std::int32_t lastBytes = 0;
        sendData(link, net, source, progress, frames, lastBytes);
        if (end(link, net, frames, lastBytes)) {
            confirm(link, net, confirmTimeout);
        }
    }
    for (Target& target : m_targets) {
        unregister(net, target);
    }
    return true;
}

bool CanOpenSDOClientBroadcastLoad::initiate(SdoLink& link, std::uint16_t net, std::uint8_t subIndex)
{
    const IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    const std::int32_t ownNode = info->getNodeNumber(net, info->getModuleNumber());
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        Target& target = m_targets[i];
        m_service->registerReceiver(CanMailHeader(net, canopen::kSdoAnswerFunction, false, target.module));
        target.registered = true;
        link.drain();
        link.setHeader(CanMailHeader(net, canopen::kSdoRequestFunction, false, target.module));
        CanMail answer;
        if (!link.requestObject(kInitiate, target.index, subIndex,
                                static_cast<std::uint32_t>(ownNode & 0xFF) | (std::uint32_t{kAcknowledgeInterval} << 8),
                                CanMail::kMaxData, CanOpenSdoTimeouts::broadcast.get(), answer)) {
            for (std::size_t j = 0; j <= i; ++j) {
                link.setHeader(CanMailHeader(net, canopen::kSdoRequestFunction, false, m_targets[j].module));
                link.sendAbort(m_targets[j].index, subIndex, sdo::kAbortTimeout);
            }
            return false;
        }
        target.status = sdo::isAnswer(answer, target.index, subIndex, kInitiate) ? kAnswered : kFailed;
    }
    return true;
}

void CanOpenSDOClientBroadcastLoad::sendData(SdoLink& link, std::uint16_t net, ZelText& source,
                                             IDbLinearScaling* progress, std::uint32_t& frames,
                                             std::int32_t& lastBytes)
{
    const std::int32_t ownModule = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
    link.setHeader(CanMailHeader(net, canopen::kSdoAnswerFunction, false, ownModule));
    if (progress != nullptr) {
        progress->write(0.0);
    }
    std::uint8_t sequence = 1;
    std::uint32_t sent = 0;
    std::int32_t filled = 0;
    link.clearData();
    char c = 0;
    bool more = source.readChar(c);
    for (;;) {
        if (more && filled < sdo::kSegmentBytes) {
            link.data()[1 + filled] = static_cast<unsigned char>(c);
            ++filled;
            ++sent;
            feedProgressStep(progress, sent);
            more = source.readChar(c);
            continue;
        }
        link.data()[0] = more ? sequence : static_cast<std::uint8_t>(sequence | kBroadcastLoadLastFrame);
        link.send(CanMail::kMaxData);
        ++frames;
        m_osShell->OSH_sleep(kDataPauseMs);
        if (frames % kAcknowledgeInterval == 0) {
            awaitAcknowledges(link);
        }
        if (!more) {
            lastBytes = filled;
            break;
        }
        sequence = sequence == kBroadcastLoadMaxSequence ? 1 : static_cast<std::uint8_t>(sequence + 1);
        filled = 0;
        link.clearData();
    }
    if (progress != nullptr) {
        progress->write(static_cast<double>(sent));
    }
}

void CanOpenSDOClientBroadcastLoad::awaitAcknowledges(SdoLink& link)
{
    for (Target& target : m_targets) {
        target.acknowledged = target.status != kAnswered;
    }
    for (;;) {
        bool all = true;
        for (const Target& target : m_targets) {
            all = all && target.acknowledged;
        }
        if (all) {
            return;
        }
        CanMail answer;
        if (!link.receive(answer, CanOpenSdoTimeouts::broadcast.get())) {
            for (const Target& target : m_targets) {
                if (!target.acknowledged) {
                    printError(5, target.module, 0);
                }
            }
            return;
        }
        for (Target& target : m_targets) {
            if (target.module != answer.module) {
                continue;
            }
            if (answer.data[0] == kBroadcastLoadAcknowledge) {
                target.acknowledged = true;
            } else {
                printError(4, target.module, answer.data[0]);
            }
        }
    }
}

bool CanOpenSDOClientBroadcastLoad::end(SdoLink& link, std::uint16_t net, std::uint32_t frames,
                                        std::int32_t lastBytes)
{
    bool result = true;
    for (Target& target : m_targets) {
        link.setHeader(CanMailHeader(net, canopen::kSdoRequestFunction, false, target.module));
        link.clearData();
        link.data()[0] = static_cast<unsigned char>(kBroadcastLoadEnd | ((sdo::kSegmentBytes - lastBytes) << 2));
        zel::bytes::store32(link.data() + 4, frames);
        link.send(CanMail::kMaxData);
        CanMail answer;
        if (!link.receive(answer, CanOpenSdoTimeouts::broadcast.get())) {
            printError(3, target.module, 0);
            continue;
        }
        if (answer.data[0] == kBroadcastLoadEnd && answer.data[1] != 0) {
            continue;
        }
        printError(answer.data[0] == kBroadcastLoadEnd ? 1 : 2, target.module, answer.data[0]);
        target.status = kFailed;
        result = false;
    }
    return result;
}

void CanOpenSDOClientBroadcastLoad::confirm(SdoLink& link, std::uint16_t net, std::uint32_t confirmTimeout)
{
    std::uint32_t timeout = confirmTimeout;
    for (Target& target : m_targets) {
        link.setHeader(CanMailHeader(net, canopen::kSdoRequestFunction, false, target.module));
        link.sendCommand(kConfirm);
        CanMail answer;
        if (!link.receive(answer, timeout)) {
            printError(3, target.module, 0);
        } else if (answer.data[0] != kConfirm) {
            printError(2, target.module, answer.data[0]);
            target.status = kFailed;
        }
        timeout = CanOpenSdoTimeouts::broadcast.get();
        unregister(net, target);
    }
}

void CanOpenSDOClientBroadcastLoad::unregister(std::uint16_t net, Target& target)
{
    if (target.registered) {
        m_service->unregisterReceiver(CanMailHeader(net, canopen::kSdoAnswerFunction, false, target.module));
        target.registered = false;
    }
}

} // namespace zel::can_open
