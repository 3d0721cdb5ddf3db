// DataProxyProcess ("DataProxyProcess", priority 31): the ring of data
// proxy processes of the control units, which carries the data proxy
// orders (DataProxyBase.h). The ring holds, in this order, every active
// display d ({d, 0, -49}), every active boom b ({b, 0, -48}) and the active
// CCI ({0, 0, -50}), without the units whose module numbers are excluded.
// Module number 0 is the master: it waits for the status character 'D' of
// every other unit of the ring ("Dpx Process in Module:%s is up" each; an
// excluded unit runs no data proxy process and is not waited for), sets the
// configuration state 5, passes the
// first token, and watches the token with a time-out (proxies x the
// per-proxy time-out); a lost token asserts and a new generation starts.
// Alone in the ring orders are completed here, one every 50 ms.
//
// isInitialized is set once every proxy of the program's map is
// init-ready (a non-master alone: at its first round), printing
// "DataProxyProcess::m_isInitialized". The start-up polls it.
//
// DataProxyInit (proxy id 999999999) is the process's own proxy: on the
// master its start queues one order, so that the first round carries an
// order through every unit and back.
#ifndef BASE_DATAPROXY_DATAPROXYPROCESS_H
#define BASE_DATAPROXY_DATAPROXYPROCESS_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZelGeneral/can/DataProxyBase.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ZelProcess.h"

class DataProxyMail;
class SystemConfiguration;
class ZelMail;

class DataProxyInit : public DataProxyBase {
public:
    static constexpr std::int32_t kProxyId = 999999999;
    explicit DataProxyInit(bool master) : DataProxyBase(kProxyId), m_master(master) {}

    bool load(const ZelFileInfo&) override { return true; }
    bool save(const ZelFileInfo&) override { return true; }
    void start() override;
    void orderCompleted(const DataProxyOrder&) override {}
    void sendOrder(const DataProxyOrder&, const ProcessIdent&) override {}
    void receiveOrder(const DataProxyOrder&, const ProcessIdent&, bool) override {}

private:
    const bool m_master;
};

class DataProxyProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kDataProxyProcess, StackSize{51200}, MailboxSize{100}};
    static constexpr std::int32_t kBoomProcess = -48;
    static constexpr std::int32_t kDisplayProcess = -49;
    static constexpr std::int32_t kCciProcess = -50;

    // The per-proxy token time-out of every data proxy process (30000 ms
    // unless the application sets another).
    static void setTimeoutPerProxy(std::uint32_t milliseconds);
    static std::uint32_t getTimeoutPerProxy();

    // The excluded module numbers and the system configuration (not
    // owned); created held.
    DataProxyProcess(const HwModuleList& excluded, const SystemConfiguration& configuration);
    ~DataProxyProcess() override;

    void run() override;
    bool isInitialized() const { return m_initialized.load(); }

    const std::vector<ProcessIdent>& getRing() const { return m_ring; }
    bool isAlone() const { return m_alone; }

    // One mail of the ring (the body's handling, for the loop and tests).
    void handleMail(ZelMail& mail);

private:
    void startUpRound();
    ProcessIdent nextPeer();
    bool isUnitAlive(std::int32_t module);
    void passToken(bool pause);
    void send(const ProcessIdent& receiver, const DataProxyMail& mail);
    void completeLocally();
    void checkInitialized();
    std::int32_t moduleOf(const ProcessIdent& ident) const;

    const SystemConfiguration& m_configuration;
    bool m_master;
    std::vector<ProcessIdent> m_ring;
    std::size_t m_ownPlace = 0;
    bool m_selfExcluded = false;
    bool m_alone = false;
    std::int32_t m_ringValue = 0;
    std::atomic<bool> m_initialized{false};
    std::unique_ptr<DataProxyInit> m_initProxy;
};

#endif
