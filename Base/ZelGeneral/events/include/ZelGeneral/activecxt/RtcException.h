// zel::events::RtcException: an event that would deadlock its context was
// refused (dispatchAndWait from inside a handler of the same context). The
// description is the source position, a blank, the event's type name and
// ".".
#ifndef ZELGENERAL_ACTIVECXT_RTCEXCEPTION_H
#define ZELGENERAL_ACTIVECXT_RTCEXCEPTION_H

#include <cstdint>
#include <exception>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/BaseException.h"
#include "ZelGeneral/event/Event.h"

namespace zel::events {

class RtcException : public virtual std::exception, public virtual zel::exception::BaseException {
public:
    RtcException(const char* file, std::int32_t line, const boost::intrusive_ptr<Event>& event)
        : zel::exception::BaseException(file, line, ""), m_event(event)
    {
    }
    RtcException(const RtcException& other) = default;
    ~RtcException() override = default;

    void describe(std::string& out) const override
    {
        zel::exception::BaseException::describe(out);
        out += " ";
        out += m_event ? m_event->getTypeName() : std::string();
        out += ".";
    }

    const boost::intrusive_ptr<Event>& getEvent() const { return m_event; }

private:
    boost::intrusive_ptr<Event> m_event;
};

} // namespace zel::events

#endif
