// OutputTimeoutEvent: an output item whose write timed out; carries the
// item's identifier. Published through the system event registry by the I/O
// state machine beside the OutputTimeoutMail, before its emergency stop.
#ifndef ZELGENERAL_DATABASE_OUTPUTTIMEOUTEVENT_H
#define ZELGENERAL_DATABASE_OUTPUTTIMEOUTEVENT_H

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/event/Event.h"

namespace zel::exception {

class OutputTimeoutEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(OutputTimeoutEvent, zel::events::Event)
public:
    explicit OutputTimeoutEvent(const DataBaseIdent& ident) : Event(2, 0), m_ident(ident) {}

    const DataBaseIdent& getIdent() const { return m_ident; }

private:
    DataBaseIdent m_ident;
};

} // namespace zel::exception

#endif
