// KeyHandleApp: the machine's key handling behind the key map. It lets
// only the panel that holds the machine work it, and no key at all while
// an output group is forced or the emergency stop is active:
//
//     key 32 pressed         on another panel (module 0 only): an AllocMail
//                            requesting the machine for that panel; on the
//                            holding panel: its release, unless the remote
//                            panel is active. Both go to the operator
//                            control (-12), then to the destination.
//     keys 33, 34 pressed    a KeyMail when the panel is calibrated
//                            (DBI_PANEL_IS_CALIBRATED), else the event
//                            EV_PANEL_NOT_CALIBRATED; releases are dropped
//     35 .. 106 in use       a KeyMail with code and state
//     every other code       dropped
//
// The mails go to the destination process (the drill context, 54) from
// sender -2. Called on the key map's thread; keeps no state.
#ifndef OPERATOR_KEYHANDLEAPP_H
#define OPERATOR_KEYHANDLEAPP_H

#include <cstdint>

#include "Base/keys/IKeyHandle.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class KeyHandleApp : public IKeyHandle {
public:
    // Null report: the base system's event log.
    explicit KeyHandleApp(std::int32_t destination, rb::IEventReport* eventReport = nullptr);

    std::int32_t handleKey(std::int32_t code, std::int32_t state, std::int32_t panel) override;

private:
    bool readBool(std::int32_t id, std::int32_t index = 0);
    void sendKey(std::int32_t code, std::int32_t state) const;
    void sendAllocation(bool allocate, std::int32_t panel) const;

    std::int32_t m_destination;
    rb::IEventReport* m_pEventReport;
    DataBaseAccess m_db;
};

#endif
