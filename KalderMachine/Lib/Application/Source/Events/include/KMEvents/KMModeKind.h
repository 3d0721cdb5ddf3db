// km::KMModeKind: the kind of the operating mode announced last
// (KMModeEvents.h), with or without the diesel engine: idle, setup or
// drilling; kNone before the first announcement. Its owner enters it into
// the event service for the six announcements:
//
//     zel::events::EventServiceEntry<km::KMModeAnnouncements> m_eventEntry;
//     m_eventEntry.enter(eventService, &m_mode);
//     if (m_mode.kind() == km::KMModeKind::kDrilling) ...
#ifndef KMEVENTS_KMMODEKIND_H
#define KMEVENTS_KMMODEKIND_H

#include <boost/mpl/vector.hpp>

#include "KMEvents/KMModeEvents.h"
#include "ZelGeneral/event/EventHandler.h"

namespace km {

using KMModeAnnouncements = boost::mpl::vector<EvKMModeIdle, EvKMModeSetup, EvKMModeDrilling, EvKMModeDieselIdle,
                                               EvKMModeDieselSetup, EvKMModeDieselDrilling>;

class KMModeKind : public zel::events::EventHandler<KMModeAnnouncements> {
public:
    enum Kind { kNone, kIdle, kSetup, kDrilling };

    Kind kind() const { return m_kind; }

    using EventHandler::handle;
    void handle(const EvKMModeIdle&) override { m_kind = kIdle; }
    void handle(const EvKMModeSetup&) override { m_kind = kSetup; }
    void handle(const EvKMModeDrilling&) override { m_kind = kDrilling; }
    void handle(const EvKMModeDieselIdle&) override { m_kind = kIdle; }
    void handle(const EvKMModeDieselSetup&) override { m_kind = kSetup; }
    void handle(const EvKMModeDieselDrilling&) override { m_kind = kDrilling; }

private:
    Kind m_kind = kNone;
};

} // namespace km

#endif
