// kalder::stinger::ModeAwareStingerInput: a stinger lever that counts only
// in the setup modes. The setup announcements (km::EvKMModeSetup,
// km::EvKMModeDieselSetup) enable it, the idle and drilling ones disable
// it; it starts disabled. While disabled, update leaves the lever alone and
// getInput gives {4, 0, 0.0}: nothing selected, nothing moving.
#ifndef STINGERS_FSM_MODEAWARESTINGERINPUT_H
#define STINGERS_FSM_MODEAWARESTINGERINPUT_H

#include "KMEvents/KMModeKind.h"
#include "Stingers/Fsm/StingerInput.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace kalder::stinger {

class ModeAwareStingerInput final : public IStingerInput {
public:
    // Neither is owned; registers with the event service at once.
    ModeAwareStingerInput(zel::events::IEventService* eventService, IStingerInput* input);
    ~ModeAwareStingerInput();
    ModeAwareStingerInput(const ModeAwareStingerInput&) = delete;
    ModeAwareStingerInput& operator=(const ModeAwareStingerInput&) = delete;

    void update() override;
    StingerInputState getInput() override;
    bool isEnabled() const { return m_mode.kind() == km::KMModeKind::kSetup; }

private:
    IStingerInput* m_pInput;
    km::KMModeKind m_mode;
    zel::events::EventServiceEntry<km::KMModeAnnouncements> m_eventEntry;
};

} // namespace kalder::stinger

#endif
