#include "HelvikBase/HvkProcess.h"

#include <string>

#include "HelvikBase/HvkCanSyncProvider.h"
#include "HelvikBase/HvkProtocol.h"
#include "HelvikBase/HvkStatusServer.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatorUnits.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

const char kHvkProcessSource[] = "HelvikBase/Source/HvkProcess";
constexpr std::uint32_t kMailWaitHvkProcess = 1;
constexpr std::uint32_t kCountWaitHvkProcess = 50;
constexpr std::uint32_t kAnswerWaitHvkProcess = 10000;

// The orders the signal table carries out, each answered with its code.
struct TableOrder {
    std::int32_t request;
    bool (HvkSignalTable::*carryOut)(std::uint8_t& code);
    std::int32_t reply;
};

const TableOrder kTableOrders[] = {
    {hvk::kLockReqMail, &HvkSignalTable::lockSignals, hvk::kLockRespMail},
    {hvk::kSetValueReqMail, &HvkSignalTable::setSignalValues, hvk::kSetValueRespMail},
    {hvk::kDiagnosticReqMail, &HvkSignalTable::setOutputDiagnostics, hvk::kDiagnosticRespMail},
    {hvk::kConnectReqMail, &HvkSignalTable::connectModules, hvk::kConnectRespMail},
};

} // namespace

HvkProcess::HvkProcess(RespMsgList& entries, std::int32_t ownId, std::int32_t serverId, ZelStopWatch::TickSource ticks)
    : ZelProcess(ownId, kSetup, "HvkProcess", nullptr, false),
      m_serverId(serverId),
      m_entries(entries),
      m_syncProvider(nullptr),
      m_noBooms(0),
      m_table(entries),
      m_configurationLines(0),
      m_syncOn(false),
      m_syncFrequency(1),
      m_syncCount(0),
      m_syncWatch(ticks),
      m_clientFound("Client found!!", ticks),
      m_clientLost("Client lost", ticks)
{
    Net* central = nullptr;
    if (Nets::instance()->getNet(0, central)) {
        m_syncProvider = new HvkCanSyncProvider();
    }
}

ZelString HvkProcess::shortenLine(const ZelString& line)
{
    const std::string text = line.c_str();
    const std::size_t first = text.find(' ');
    const std::size_t last = text.rfind(' ');
    if (first == std::string::npos || last <= first) {
        return line;
    }
    return ZelString((text.substr(0, first) + text.substr(last)).c_str());
}

void HvkProcess::start()
{
    MailServer::instance();
    ZelList<HwUnitNo> booms;
    m_noBooms = SimulatorUnits::get().getActiveBoomUnits(booms);
    printText("NoBooms:%d", static_cast<int>(m_noBooms));

    ZelList<ZelString> lines;
    Configuration::listConfigurations(lines);
    m_configurationLines = static_cast<std::uint16_t>(lines.count() & 0xffff);
    for (const ZelString& line : lines) {
        m_configurationText += shortenLine(line);
        m_configurationText += ",";
    }
    if (m_configurationLines != 0) {
        ZelString count;
        count.format("%04x,", static_cast<unsigned>(m_configurationLines));
        m_configurationText.insert(0, count);
        m_configurationText.erase(m_configurationText.getLength() - 1, 1);
    }

    m_table.load(m_noBooms);
}

void HvkProcess::run()
{
    start();
    bool pending = false;
    ZelMail mail;
    for (;;) {
        watchSync(pending);
        // Only a switched-on sync needs the 1 ms steps; otherwise nothing
        // but a mail (the one that switches it on among them) has work.
        if (m_syncOn && m_syncProvider != nullptr) {
            if (receiveTimeout(mail, kMailWaitHvkProcess)) {
                serve(mail);
            }
        } else if (m_clientFound.isCounting() || m_clientLost.isCounting()) {
            // Counted client lines are said once their second is over.
            if (receiveTimeout(mail, kCountWaitHvkProcess)) {
                serve(mail);
            }
        } else {
            receive(mail);
            serve(mail);
        }
        m_clientFound.flush();
        m_clientLost.flush();
    }
}

void HvkProcess::watchSync(bool& pending)
{
    if (!m_syncOn || m_syncProvider == nullptr) {
        return;
    }
    if (pending) {
        if (m_syncWatch.getTime() > kSyncDelayMs) {
            pending = false;
            m_syncWatch.stop();
            countSync();
        }
    } else if (m_syncProvider->takeSync()) {
        m_syncWatch.start(true);
        pending = true;
    }
}

void HvkProcess::countSync()
{
    ++m_syncCount;
    if (m_syncCount == m_syncFrequency) {
        m_syncCount = 0;
        ZelMail notification(getProcessIdent().getProcessId(), -1);
        notification.setMessageId(hvk::kSyncNotificationMail);
        MailServer::instance()->sendTimeout(ProcessIdent(m_serverId), notification, kAnswerWaitHvkProcess);
    }
}

void HvkProcess::answer(const Message& message)
{
    if (!sendTimeout(ProcessIdent(m_serverId), message, kAnswerWaitHvkProcess)) {
        DebugInfo::reportAssertValue(kHvkProcessSource, __LINE__, message.getMessageId());
    }
}

void HvkProcess::switchSync(bool on)
{
    m_syncOn = on;
    m_syncCount = 0;
    if (m_syncProvider == nullptr) {
        return;
    }
    if (on) {
        m_syncProvider->enable();
    } else {
        m_syncProvider->disable();
    }
}

bool HvkProcess::answerOrder(std::int32_t id)
{
    for (const TableOrder& order : kTableOrders) {
        if (order.request == id) {
            std::uint8_t code = hvk::kAck;
            const bool ok = (m_table.*order.carryOut)(code);
            answerGeneral(order.reply, ok, code, true);
            return true;
        }
    }
    return false;
}

void HvkProcess::answerGeneral(std::int32_t id, bool ok, std::uint8_t code, bool withCode)
{
    HvkGenRespMsg reply(id);
    reply.setFailed(!ok);
    reply.setCount(m_entries.getCount());
    if (withCode) {
        reply.setCode(ok ? hvk::kAck : code);
    }
    answer(reply);
}

void HvkProcess::serve(ZelMail& mail)
{
    const std::int32_t id = mail.getMsgId();
    switch (id) {
    case hvk::kClientNoticeMail: {
        HvkReqMsg notice(id);
        notice.fromMail(mail);
        if (notice.getCommand() == hvk::kClientConnected) {
            m_clientFound.print();
        } else if (notice.getCommand() == hvk::kClientLost) {
            m_clientLost.print();
            switchSync(false);
        } else {
            DebugInfo::reportAssertValue(kHvkProcessSource, __LINE__, notice.getCommand());
        }
        return;
    }
    case hvk::kStatusReqMail: {
        HvkRespMsg reply(hvk::kStatusRespMail);
        reply.setCode(0xb0);
        reply.setStatus(getHvkReady() ? hvk::kStatusReady : hvk::kStatusNotReady);
        answer(reply);
        return;
    }
    case hvk::kSignalListReqMail:
        answerGeneral(hvk::kSignalListRespMail, m_table.listSignals(), 0, false);
        return;
    case hvk::kSignalInfoReqMail:
    case hvk::kSignalValueReqMail: {
        HvkSignalReqMsg request(id);
        request.fromMail(mail);
        const HvkSignalTable::Selection s{request.getNet(), request.getNode(), request.getBoomMask(), request.getName(),
                          id == hvk::kSignalInfoReqMail};
        answerGeneral(s.info ? hvk::kSignalInfoRespMail : hvk::kSignalValueRespMail, m_table.selectSignals(s), 0, false);
        return;
    }
    case hvk::kConfigTextReqMail: {
        HvkGenRespMsg reply(hvk::kConfigTextRespMail);
        if (m_configurationLines != 0) {
            m_entries.setObserverText(m_configurationText);
            reply.setCode(hvk::kAck);
            reply.setCount(m_configurationLines);
        } else {
            m_entries.setObserverTextValid(false);
            reply.setFailed(true);
            reply.setCode(hvk::kNoConfigurationText);
        }
        answer(reply);
        return;
    }
    case hvk::kTransmitSyncReqMail: {
        HvkSetTransmitSyncReqMsg request;
        request.fromMail(mail);
        printText(request.getSync() ? "HvkProcess: turn on sync\n" : "HvkProcess: turn off sync\n");
        switchSync(request.getSync());
        printText(request.getPiggyback() ? "HvkProcess: turn on piggyback\n" : "HvkProcess: turn off piggyback\n");
        printText("HvkProcess: frequency: %d\n", static_cast<int>(request.getFrequency()));
        m_syncFrequency = request.getFrequency();
        ZelMail reply(getProcessIdent().getProcessId(), -1);
        reply.setMessageId(hvk::kTransmitSyncRespMail);
        reply.rewind();
        reply.putBool(request.getSync());
        if (!MailServer::instance()->sendTimeout(ProcessIdent(m_serverId), reply, kAnswerWaitHvkProcess)) {
            DebugInfo::reportAssert(kHvkProcessSource, __LINE__);
        }
        return;
    }
    default:
        if (!answerOrder(id)) {
            DebugInfo::reportAssertValue(kHvkProcessSource, __LINE__, id);
        }
        return;
    }
}

