#include "Base/dataproxy/DataProxyProcess.h"

#include <algorithm>
#include <atomic>

#include "Base/config/SystemConfiguration.h"
#include "Base/module/CurrentModule.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/DataProxyMail.h"
#include "ZelGeneral/can/DataProxyRegistry.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

constexpr const char* kDataProxySource = "Base\\Base\\Source\\DataProxyProcess";
constexpr std::int32_t kDataProxyAliveTries = 4;
constexpr std::uint32_t kDataProxyAlivePauseMs = 500;
constexpr std::uint32_t kDataProxyPauseMs = 50;
constexpr std::int32_t kDataProxyRoundTimeItem = -364;
constexpr std::int32_t kDataProxyRingReadyState = 5;
constexpr std::uint8_t kDataProxyUpCharacter = 'D';
constexpr std::uint8_t kDataProxyMasterReadyCharacter = 'E';

std::atomic<std::uint32_t> g_dataProxyTimeoutPerProxy{30000};

const zel::IModuleInfo& dataProxyModuleInfo() { return *ModuleInfoProvider::instance()->getModuleInfo(); }

std::int32_t dataProxyProcessId()
{
    return valueForModuleType(
        dataProxyModuleInfo().getModuleType(),
        {DataProxyProcess::kBoomProcess, DataProxyProcess::kDisplayProcess, DataProxyProcess::kCciProcess}, -2);
}

bool isExcluded(const HwModuleList& excluded, std::int32_t module)
{
    for (std::int32_t entry : excluded) {
        if (entry == module) {
            return true;
        }
    }
    return false;
}

std::uint8_t statusCharacter(std::int32_t module)
{
    std::uint8_t state = 0;
    UnitStatusCollection::instance().getNmtState(makeUnitId(module), state);
    return state;
}

} // namespace

void DataProxyInit::start()
{
    if (m_master) {
        announce();
    }
}

void DataProxyProcess::setTimeoutPerProxy(std::uint32_t milliseconds) { g_dataProxyTimeoutPerProxy = milliseconds; }

std::uint32_t DataProxyProcess::getTimeoutPerProxy() { return g_dataProxyTimeoutPerProxy.load(); }

DataProxyProcess::DataProxyProcess(const HwModuleList& excluded, const SystemConfiguration& configuration)
    : ZelProcess(dataProxyProcessId(), kSetup, "DataProxyProcess", nullptr, false),
      m_configuration(configuration)
{
    const std::int32_t own = dataProxyModuleInfo().getModuleNumber();
    m_master = own == 0;
    m_selfExcluded = isExcluded(excluded, own);
    ZelList<std::int32_t> displays;
    configuration.getActiveDisplays(displays);
    for (std::int32_t display : displays) {
        if (!isExcluded(excluded, controlunit::kFirstDisplayModule + display)) {
            m_ring.emplace_back(kDisplayProcess, 0, display);
        }
    }
    ZelList<HwUnitNo> booms;
    configuration.getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        if (!isExcluded(excluded, static_cast<std::int32_t>(boom))) {
            m_ring.emplace_back(kBoomProcess, 0, static_cast<std::int32_t>(boom));
        }
    }
    if (configuration.isCciActive() && !isExcluded(excluded, controlunit::kCciModule)) {
        m_ring.emplace_back(kCciProcess, 0, 0);
    }
    bool ownFound = false;
    for (std::size_t i = 0; i < m_ring.size(); ++i) {
        if (moduleOf(m_ring[i]) == own) {
            m_ownPlace = i;
            ownFound = true;
        }
    }
    if (!ownFound && !m_selfExcluded) {
        DebugInfo::reportAssertValue(kDataProxySource, 177, own);
    }
    m_alone = m_ring.size() == 1;
    if (m_alone && !m_master && !m_selfExcluded) {
        DebugInfo::reportAssertValue(kDataProxySource, 182, own);
    }
}

DataProxyProcess::~DataProxyProcess() = default;

std::int32_t DataProxyProcess::moduleOf(const ProcessIdent& ident) const
{
    switch (ident.getProcessId()) {
    case kDisplayProcess:
        return controlunit::kFirstDisplayModule + ident.getModuleIndex();
    case kCciProcess:
        return controlunit::kCciModule;
    default:
        return ident.getModuleIndex();
    }
}

void DataProxyProcess::run()
{
    if (!m_selfExcluded) {
        m_initProxy.reset(new DataProxyInit(m_master));
    }
    if (DataProxyMap::instance().count() == 0) {
        for (;;) {
            OSH_sleep(1000000);
        }
    }
    startUpRound();
    for (;;) {
        ZelMail mail;
        if (m_alone) {
            OSH_sleep(kDataProxyPauseMs);
            completeLocally();
            if (!m_master) {
                m_initialized.store(true);
            }
        } else if (m_master) {
            const std::uint32_t started = OSH_getTickCount();
            const std::uint32_t limit =
                static_cast<std::uint32_t>(DataProxyMap::instance().count()) * getTimeoutPerProxy();
            if (receiveTimeout(mail, limit)) {
                handleMail(mail);
            } else {
                DebugInfo::reportAssert(kDataProxySource, 232);
                ++m_ringValue;
                passToken(false);
            }
            DataBaseAccess database;
            database.setFloat(DataBaseIdent(kDataProxyRoundTimeItem, DataBaseIdent::kOwnUnit, 0),
                             OSH_tickDiff(OSH_getTickCount(), started) / 1000.0);
        } else {
            receive(mail);
            handleMail(mail);
        }
        checkInitialized();
    }
}

void DataProxyProcess::checkInitialized()
{
    if (!m_initialized.load() && DataProxyMap::instance().allInitReady()) {
        m_initialized.store(true);
        printHook("%s\n", "DataProxyProcess::m_isInitialized");
    }
}

void DataProxyProcess::startUpRound()
{
    DataProxyMap::instance().startAll();
    if (m_master) {
        // The other units of the ring; an excluded unit runs no data proxy
        // process of its own and is not waited for.
        std::vector<std::int32_t> waiting;
        for (const ProcessIdent& ident : m_ring) {
            const std::int32_t module = moduleOf(ident);
            if (module != dataProxyModuleInfo().getModuleNumber()) {
                waiting.push_back(module);
            }
        }
        while (!waiting.empty()) {
            for (auto it = waiting.begin(); it != waiting.end();) {
                if (statusCharacter(*it) == kDataProxyUpCharacter) {
                    printHook("Dpx Process in Module:%s is up\n", dataProxyModuleInfo().getSecondText(*it).c_str());
                    it = waiting.erase(it);
                } else {
                    ++it;
                }
            }
            if (!waiting.empty()) {
                OSH_sleep(kDataProxyPauseMs);
            }
        }
        Configuration::setStartState(kDataProxyRingReadyState);
        if (!m_alone) {
            passToken(false);
        }
    } else {
        while (statusCharacter(0) != kDataProxyMasterReadyCharacter) {
            OSH_sleep(100);
        }
    }
}

bool DataProxyProcess::isUnitAlive(std::int32_t module)
{
    for (std::int32_t attempt = 0; attempt < kDataProxyAliveTries; ++attempt) {
        if (m_configuration.isCentralUnitAlive(module)) {
            return true;
        }
        OSH_sleep(kDataProxyAlivePauseMs);
    }
    return false;
}

ProcessIdent DataProxyProcess::nextPeer()
{
    if (m_ring.empty()) {
        DebugInfo::reportAssert(kDataProxySource, 441);
        return ProcessIdent(-2);
    }
    ProcessIdent candidate = m_ring[m_ownPlace];
    for (std::size_t step = 1; step < m_ring.size(); ++step) {
        candidate = m_ring[(m_ownPlace + step) % m_ring.size()];
        if (isUnitAlive(moduleOf(candidate))) {
            return candidate;
        }
    }
    return candidate;
}

void DataProxyProcess::send(const ProcessIdent& receiver, const DataProxyMail& mail)
{
    ZelProcess::send(receiver, mail);
}

void DataProxyProcess::passToken(bool pause)
{
    DataProxyOrder order;
    const std::int32_t own = dataProxyModuleInfo().getModuleNumber();
    if (DataProxyQueue::instance().get(order)) {
        DataProxyBase* proxy = DataProxyMap::instance().find(order.proxyId);
        if (proxy == nullptr) {
            DebugInfo::reportAssertValue(kDataProxySource, 491, order.proxyId);
            return;
        }
        const ProcessIdent next = nextPeer();
        HwModuleList destinations;
        for (const ProcessIdent& ident : m_ring) {
            const std::int32_t module = moduleOf(ident);
            if (module != own && isUnitAlive(module)) {
                destinations.addTail(module);
            }
        }
        proxy->setModules(destinations);
        proxy->dispatchSend(order, next);
        DataProxyMail mail;
        mail.kind = DataProxyMail::kOrder;
        mail.ringValue = m_ringValue;
        mail.senderModule = own;
        mail.order = order;
        send(next, mail);
        return;
    }
    if (pause) {
        OSH_sleep(kDataProxyPauseMs);
    }
    DataProxyMail mail;
    mail.kind = DataProxyMail::kToken;
    mail.ringValue = m_ringValue;
    mail.senderModule = own;
    send(nextPeer(), mail);
}

void DataProxyProcess::completeLocally()
{
    DataProxyOrder order;
    if (!DataProxyQueue::instance().get(order)) {
        return;
    }
    DataProxyBase* proxy = DataProxyMap::instance().find(order.proxyId);
    if (proxy == nullptr) {
        DebugInfo::reportAssertValue(kDataProxySource, 524, order.proxyId);
        return;
    }
    ProcessIdent none(-2, 0, dataProxyModuleInfo().getModuleIndex());
    proxy->dispatchSend(order, none);
    proxy->dispatchCompleted(order);
}

void DataProxyProcess::handleMail(ZelMail& received)
{
    if (received.getMsgId() != DataProxyMail::kMessageId) {
        DebugInfo::reportAssertValue(kDataProxySource, 327, received.getMsgId());
        return;
    }
    DataProxyMail mail;
    mail.fromMail(received);
    const std::int32_t own = dataProxyModuleInfo().getModuleNumber();
    switch (mail.kind) {
    case DataProxyMail::kToken:
        if (!m_master) {
            m_ringValue = mail.ringValue;
            passToken(true);
        } else if (mail.ringValue == m_ringValue) {
            passToken(true);
        }
        break;
    case DataProxyMail::kIgnored:
        break;
    case DataProxyMail::kOrder: {
        DataProxyBase* proxy = DataProxyMap::instance().find(mail.order.proxyId);
        if (mail.senderModule != own) {
            // One search for the next peer: the order is carried out for the
            // peer the mail then goes to.
            const ProcessIdent next = nextPeer();
            if (proxy == nullptr) {
                DebugInfo::reportAssertValue(kDataProxySource, 386, mail.order.proxyId);
            } else {
                proxy->dispatchReceive(mail.order, next, false);
            }
            if (!m_master) {
                m_ringValue = mail.ringValue;
            }
            send(next, mail);
        } else {
            if (proxy == nullptr) {
                DebugInfo::reportAssertValue(kDataProxySource, 363, mail.order.proxyId);
            } else {
                proxy->dispatchCompleted(mail.order);
            }
            if (mail.ringValue == m_ringValue) {
                passToken(false);
            }
        }
        break;
    }
    default:
        DebugInfo::reportAssertValue(kDataProxySource, 398, mail.kind);
        break;
    }
}
