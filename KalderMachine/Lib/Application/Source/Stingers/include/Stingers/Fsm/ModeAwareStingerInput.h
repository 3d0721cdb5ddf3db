// kalder::stinger::ModeAwareStingerInput: a stinger lever that counts only
// in the setup modes. The setup announcements (km::EvKMModeSetup,
// km::EvKMModeDieselSetup) enable it, the idle and drilling ones disable
// it; it starts disabled. While disabled, update leaves the lever alone and
// getInput gives {4, 0, 0.0}: nothing selected, nothing moving.
#ifndef STINGERS_FSM_MODEAWARESTINGERINPUT_H
#define STINGERS_FSM_MODEAWARESTINGERINPUT_H

#include <boost/mpl/vector.hpp>

#include "KMEvents/KMModeEvents.h"
#include "Stingers/Fsm/StingerInput.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::stinger {

using StingerModeEvents = boost::mpl::vector<km::EvKMModeSetup, km::EvKMModeDieselSetup, km::EvKMModeIdle,
                                             km::EvKMModeDieselIdle, km::EvKMModeDrilling, km::EvKMModeDieselDrilling>;

class ModeAwareStingerInput final : public IStingerInput {
public:
    // Neither is owned; registers with the event service at once.
    ModeAwareStingerInput(zel::events::IEventService* eventService, IStingerInput* input);
    ~ModeAwareStingerInput();
    ModeAwareStingerInput(const ModeAwareStingerInput&) = delete;
    ModeAwareStingerInput& operator=(const ModeAwareStingerInput&) = delete;

    void update() override;
    StingerInputState getInput() override;
    bool isEnabled() const { return m_enabled; }

private:
    class ModeHandler : public zel::events::EventHandler<StingerModeEvents> {
    public:
        explicit ModeHandler(ModeAwareStingerInput* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const km::EvKMModeSetup&) override { m_pOwner->m_enabled = true; }
        void handle(const km::EvKMModeDieselSetup&) override { m_pOwner->m_enabled = true; }
        void handle(const km::EvKMModeIdle&) override { m_pOwner->m_enabled = false; }
        void handle(const km::EvKMModeDieselIdle&) override { m_pOwner->m_enabled = false; }
        void handle(const km::EvKMModeDrilling&) override { m_pOwner->m_enabled = false; }
        void handle(const km::EvKMModeDieselDrilling&) override { m_pOwner->m_enabled = false; }

    private:
        ModeAwareStingerInput* m_pOwner;
    };

    zel::events::IEventService* m_pEventService;
    IStingerInput* m_pInput;
    bool m_enabled = false;
    ModeHandler m_handler;
    zel::events::EventServiceEntry<StingerModeEvents> m_eventEntry;
};

} // namespace kalder::stinger

#endif
