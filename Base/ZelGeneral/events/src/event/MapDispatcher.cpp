#include "ZelGeneral/event/detail/MapDispatcher.h"

#include <algorithm>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/SingleInheritanceException.h"

namespace zel::events {

bool MapDispatcher::insertHandler(const zel::util::TypeInfo& type, const HandlerFunctionPtr& handler,
                                  bool addToLookup)
{
    zel::assert::assertNotNull(handler.get(), "h", "MapDispatcher", 140);
    if (addToLookup && !isListed(type)) {
        forgetResolutions();
    }
    const bool inserted = m_handlers.emplace(type, handler).second;
    forgetUnhandled(type);
    if (addToLookup) {
        SingleInheritanceLookup::addType(m_lookupTypes, type);
    }
    return inserted;
}

bool MapDispatcher::canDispatch(const Event& event)
{
    return find(event) != nullptr;
}

bool MapDispatcher::dispatch(const Event& event)
{
    detail::AbstractHandlerFunction* handler = find(event);
    if (handler == nullptr) {
        return false;
    }
    handler->invoke(event);
    return true;
}

detail::AbstractHandlerFunction* MapDispatcher::find(const Event& event)
{
    const std::type_info& dynamicType = typeid(event);
    if (&dynamicType == m_lastType) {
        return m_lastHandler;
    }
    const zel::util::TypeInfo type(dynamicType);
    const auto exact = m_handlers.find(type);
    if (exact != m_handlers.end()) {
        m_lastType = &dynamicType;
        m_lastHandler = exact->second.get();
        return m_lastHandler;
    }
    if (isKnownUnhandled(type)) {
        return nullptr;
    }
    zel::util::TypeInfo ancestor = nilTypeInfo();
    try {
        ancestor = SingleInheritanceLookup::lookup(m_lookupTypes, event);
    } catch (const SingleInheritanceException&) {
        rememberUnhandled(type);
        throw;
    }
    if (ancestor == nilTypeInfo()) {
        rememberUnhandled(type);
        return nullptr;
    }
    const HandlerFunctionPtr handler = m_handlers.at(ancestor);
    insertHandler(type, handler, false);
    m_lastType = &dynamicType;
    m_lastHandler = handler.get();
    return m_lastHandler;
}

bool MapDispatcher::isListed(const zel::util::TypeInfo& type) const
{
    return std::find(m_lookupTypes.begin(), m_lookupTypes.end(), type) != m_lookupTypes.end();
}

void MapDispatcher::forgetResolutions()
{
    for (auto entry = m_handlers.begin(); entry != m_handlers.end();) {
        entry = isListed(entry->first) ? std::next(entry) : m_handlers.erase(entry);
    }
    m_unhandled.clear();
    m_lastType = nullptr;
    m_lastHandler = nullptr;
}

bool MapDispatcher::isKnownUnhandled(const zel::util::TypeInfo& type) const
{
    return std::binary_search(m_unhandled.begin(), m_unhandled.end(), type);
}

void MapDispatcher::rememberUnhandled(const zel::util::TypeInfo& type)
{
    m_unhandled.insert(std::upper_bound(m_unhandled.begin(), m_unhandled.end(), type), type);
}

void MapDispatcher::forgetUnhandled(const zel::util::TypeInfo& type)
{
    const auto range = std::equal_range(m_unhandled.begin(), m_unhandled.end(), type);
    m_unhandled.erase(range.first, range.second);
}

} // namespace zel::events
