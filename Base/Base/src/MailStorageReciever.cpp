#include "Base/MailStorageReciever.h"

#include <cstdio>

#include "Base/module/CurrentModule.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

std::uint32_t mailStorageSystemTicks() { return OSH_getTickCount(); }

} // namespace

ZelString MailStorageReciever::makeTitle()
{
    const std::int32_t type = currentModuleType();
    const char* name = type == controlunit::kBoomType      ? "App"
                       : type == controlunit::kDisplayType ? "Disp"
                                                           : "Unknown";
    char title[64];
    std::snprintf(title, sizeof title, "%s no. %d Auto Log", name, static_cast<int>(currentModuleIndex() + 1));
    return ZelString(title);
}

MailStorageReciever::MailStorageReciever(ZelProcessBase*, IMailDataExtract* extract, TickSource ticks,
                                         zel::time::ILocalClock* clock)
    : m_ownExtract(extract == nullptr ? new IMailDataExtract() : nullptr),
      m_pMailDataExtract(extract != nullptr ? extract : m_ownExtract.get()),
      m_pending(),
      m_open(),
      m_pTransmitter(new DualFileTransmitter(ZelString("AutLog_"), makeTitle(), kTotalSize, clock)),
      m_ticks(ticks != nullptr ? ticks : mailStorageSystemTicks)
{
}

MailStorageReciever::~MailStorageReciever() = default;

void MailStorageReciever::insertByTime(ZelList<StorageMail>& list, const StorageMail& entry)
{
    ZelList<StorageMail> ordered;
    bool placed = false;
    for (ZelList<StorageMail>::Node* node = list.getHead(); node != nullptr; node = node->next) {
        if (!placed && OSH_tickBefore(static_cast<std::uint32_t>(entry.getTime()),
                                      static_cast<std::uint32_t>(node->value.getTime()))) {
            ordered.addTail(entry);
            placed = true;
        }
        ordered.addTail(node->value);
    }
    if (!placed) {
        ordered.addTail(entry);
    }
    list = ordered;
}

void MailStorageReciever::writeEntry(const StorageMail& entry) { m_pMailDataExtract->dumpMail(entry, *m_pTransmitter); }

void MailStorageReciever::writeErrorLine(const ZelString& text)
{
    m_pTransmitter->openForAppend();
    m_pTransmitter->write(text, false);
}

void MailStorageReciever::storeMail(ZelMail& mail)
{
    StorageMail copy;
    mail.rewind();
    copy.fromMail(mail);
    const std::uint8_t part = copy.getPart();
    if (m_pending.isEmpty() && m_open.isEmpty()) {
        switch (part) {
        case 0:
            writeEntry(copy);
            return;
        case 1:
            m_open.addTail(copy);
            return;
        case 2:
            completePair(copy);
            return;
        default:
            DebugInfo::reportAssertValue(__FILE__, __LINE__, part);
            return;
        }
    }
    switch (part) {
    case 0:
        m_pending.addTail(copy);
        break;
    case 1:
        insertByTime(m_open, copy);
        break;
    case 2:
        completePair(copy);
        break;
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, part);
        break;
    }
}

void MailStorageReciever::completePair(const StorageMail& second)
{
    ZelList<StorageMail>::Node* match = m_open.getHead();
    while (match != nullptr && !(match->value == second)) {
        match = match->next;
    }
    if (match == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, second.getCarriedMessageId());
        writeEntry(second);
    } else {
        StorageMail joined = match->value;
        const bool oldest = match == m_open.getHead();
        m_open.removeAt(match);
        joined.merge(second);
        if (oldest) {
            writeEntry(joined);
        } else {
            insertByTime(m_pending, joined);
        }
    }
    processQueues();
}

void MailStorageReciever::processQueues()
{
    StorageMail entry;
    if (m_open.isEmpty()) {
        while (!m_pending.isEmpty()) {
            entry = m_pending.getHead()->value;
            m_pending.removeHead();
            writeEntry(entry);
        }
        return;
    }
    const std::uint32_t oldest = static_cast<std::uint32_t>(m_open.getHead()->value.getTime());
    const std::uint32_t now = m_ticks();
    if (OSH_tickDiff(now, oldest) > kWaitLimitMs) {
        char line[64];
        std::snprintf(line, sizeof line, "ERROR, Emptying queues %d", static_cast<int>(now));
        writeErrorLine(ZelString(line));
        while (!m_pending.isEmpty()) {
            entry = m_pending.getHead()->value;
            m_pending.removeHead();
            writeEntry(entry);
        }
        writeErrorLine(ZelString("ERROR, The following messages are not reliable"));
        while (!m_open.isEmpty()) {
            entry = m_open.getHead()->value;
            m_open.removeHead();
            writeEntry(entry);
        }
        writeErrorLine(ZelString("ERROR, Queues emptied"));
        return;
    }
    while (!m_pending.isEmpty() &&
           !OSH_tickBefore(oldest, static_cast<std::uint32_t>(m_pending.getHead()->value.getTime()))) {
        entry = m_pending.getHead()->value;
        m_pending.removeHead();
        writeEntry(entry);
    }
}

void MailStorageReciever::processAndFlush()
{
    processQueues();
    m_pTransmitter->close();
}

void MailStorageReciever::writeTextLine(const ZelString& text)
{
    m_pTransmitter->openForAppend();
    m_pTransmitter->write(text, false);
    m_pTransmitter->close();
}

bool MailStorageReciever::saveTo(ZelFile& file) { return m_pTransmitter->transferTo(file); }

void MailStorageReciever::clearLog() { m_pTransmitter->clear(); }
