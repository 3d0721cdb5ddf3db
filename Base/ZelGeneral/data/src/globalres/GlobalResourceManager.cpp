#include "ZelGeneral/globalres/GlobalResourceManager.h"

#include <algorithm>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/globalres/GlobalResourceMail.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

const char kGlobalResourceManagerSource[] = "GlobalResourceManager";

} // namespace

GlobalResourceManager::GlobalResourceManager()
    : ZelProcess(kProcessId, kSetup, "GLOBAL_RES_MGR", nullptr, false),
      m_items(kMaxResources)
{
}

void GlobalResourceManager::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        handle(mail);
    }
}

void GlobalResourceManager::handle(ZelMail& mail)
{
    GlobalResourceData data;
    std::int32_t refused = 0;
    if (!GlobalResourceMail::readDataOf(mail, GlobalResourceData::kRequest, GlobalResourceData::kRelease, data,
                                        refused)) {
        DebugInfo::reportAssertValue(kGlobalResourceManagerSource, __LINE__, refused);
        return;
    }
    const std::int32_t resourceId = data.getResourceId();
    if (!m_items.contains(resourceId) && m_items.getCount() >= kMaxResources) {
        DebugInfo::reportAssertValue(kGlobalResourceManagerSource, __LINE__, resourceId);
        return;
    }
    Item& item = m_items[resourceId];
    if (data.getCommand() == GlobalResourceData::kRequest) {
        request(item, mail.getSender(), resourceId);
    } else {
        release(item, mail.getSender(), resourceId);
    }
}

void GlobalResourceManager::request(Item& item, const ProcessIdent& sender, std::int32_t resourceId)
{
    if (!item.taken) {
        item.taken = true;
        item.holder = sender;
        send(sender, GlobalResourceMail(GlobalResourceData::kGranted, resourceId));
        return;
    }
    if (item.holder == sender || std::find(item.waiting.begin(), item.waiting.end(), sender) != item.waiting.end()) {
        DebugInfo::reportAssertValue(kGlobalResourceManagerSource, __LINE__, sender.getProcessId());
        return;
    }
    item.waiting.push_back(sender);
}

void GlobalResourceManager::release(Item& item, const ProcessIdent& sender, std::int32_t resourceId)
{
    if (!item.taken || item.holder != sender) {
        DebugInfo::reportAssertValue(kGlobalResourceManagerSource, __LINE__, sender.getProcessId());
        DebugInfo::reportAssertValue(kGlobalResourceManagerSource, __LINE__, sender.getInstance());
        DebugInfo::reportAssertValue(kGlobalResourceManagerSource, __LINE__, sender.getModuleIndex());
        return;
    }
    send(sender, GlobalResourceMail(GlobalResourceData::kReleaseDone, resourceId));
    if (item.waiting.empty()) {
        item.taken = false;
        return;
    }
    item.holder = item.waiting.front();
    item.waiting.pop_front();
    send(item.holder, GlobalResourceMail(GlobalResourceData::kGranted, resourceId));
}

bool GlobalResourceManager::getHolder(std::int32_t resourceId, ProcessIdent& holder) const
{
    const Item* item = m_items.findValue(resourceId);
    if (item == nullptr || !item->taken) {
        return false;
    }
    holder = item->holder;
    return true;
}
