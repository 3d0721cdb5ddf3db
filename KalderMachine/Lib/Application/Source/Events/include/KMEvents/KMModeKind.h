// km::KMModeKind: the kind of the operating mode announced last
// (KMModeEvents.h), with or without the diesel engine: idle, setup or
// drilling; kNone before the first announcement. kindWithoutDiesel is the
// kind of the last announcement without the diesel engine, which the diesel
// announcements leave as it was. Its owner enters it into the event service
// for the six announcements, and may give a call that follows each one:
//
//     km::KMModeKind m_mode{[this] { update(); }};
//     zel::events::EventServiceEntry<km::KMModeAnnouncements> m_modeEntry;
//     m_modeEntry.enter(eventService, &m_mode);
//     if (m_mode.kind() == km::KMModeKind::kDrilling) ...
#ifndef KMEVENTS_KMMODEKIND_H
#define KMEVENTS_KMMODEKIND_H

#include <functional>
#include <utility>

#include <boost/mpl/vector.hpp>

#include "KMEvents/KMModeEvents.h"
#include "ZelGeneral/event/EventHandler.h"

namespace km {

using KMModeAnnouncements = boost::mpl::vector<EvKMModeIdle, EvKMModeSetup, EvKMModeDrilling, EvKMModeDieselIdle,
                                               EvKMModeDieselSetup, EvKMModeDieselDrilling>;

class KMModeKind : public zel::events::EventHandler<KMModeAnnouncements> {
public:
    enum Kind { kNone, kIdle, kSetup, kDrilling };

    explicit KMModeKind(std::function<void()> announced = nullptr) : m_announced(std::move(announced)) {}

    Kind kind() const { return m_kind; }
    Kind kindWithoutDiesel() const { return m_kindWithoutDiesel; }

    using EventHandler::handle;
    void handle(const EvKMModeIdle&) override { announce(kIdle, false); }
    void handle(const EvKMModeSetup&) override { announce(kSetup, false); }
    void handle(const EvKMModeDrilling&) override { announce(kDrilling, false); }
    void handle(const EvKMModeDieselIdle&) override { announce(kIdle, true); }
    void handle(const EvKMModeDieselSetup&) override { announce(kSetup, true); }
    void handle(const EvKMModeDieselDrilling&) override { announce(kDrilling, true); }

private:
    void announce(Kind kind, bool diesel)
    {
        m_kind = kind;
        if (!diesel) {
            m_kindWithoutDiesel = kind;
        }
        if (m_announced) {
            m_announced();
        }
    }

    std::function<void()> m_announced;
    Kind m_kind = kNone;
    Kind m_kindWithoutDiesel = kNone;
};

} // namespace km

#endif
