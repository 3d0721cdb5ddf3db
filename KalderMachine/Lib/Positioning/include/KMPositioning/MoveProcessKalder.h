// MoveProcessKalder: the sync process (-135, "MoveProcess", sync group 0)
// that runs the Kalder machine's positioning. Each sync cycle it updates
// the position data, computes the link model, works off its mailbox
// without waiting, runs the move state machine, the drain pump supervision
// (only with USE_AUSTRALIA_ALARMS) and the guard table; after each cycle it
// sends the link model mail (37) to process -128.
//
// Mails: RigCommonAllocationMail grants or withdraws manual positioning;
// AbortOrder status 0 aborts, 1 recovers (others are a failed check);
// PumpReport is ignored; KeyMail of key 38 writes
// DBI_MOVE_DEACT_MOVE_CONDITIONS as the negated key state; DbParamOrder:
// DBI_MOVE_DEVELOPER_COMMAND 10 and 11 allocate and release, every other
// order goes to the positioning, the move state machine, the drain pump,
// the guard table and the stinger interlock. Any other mail is a failed
// check. Mails the process sends never wait: one that finds no room is
// dropped and counted.
#ifndef KMPOSITIONING_MOVEPROCESSKALDER_H
#define KMPOSITIONING_MOVEPROCESSKALDER_H

#include <cstdint>
#include <memory>

#include "KMPositioning/DroppingMailSender.h"
#include "KMPositioning/LinkModel.h"
#include "ZelBasic/Zel3DVector.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/sync/SyncProcess.h"

class DbParamOrder;
class DrainPumpFSM;
class IAuxValve;
class KMGuardTable;
class KalderPosStingerInterlock;
class KalderPositioningImpl;
class MoveFSM;
class PositionDataKalder;

namespace rb {
class IConfiguration;
}

class MoveProcessKalder : public SyncProcess {
public:
    static constexpr std::int32_t kProcessId = -135;
    static constexpr std::int32_t kLinkModelReceiver = -128;
    static constexpr std::int32_t kDeactivateKey = 38;

    // Neither is owned. A null tick source is the system's tick count.
    MoveProcessKalder(const rb::IConfiguration& configuration, IAuxValve* auxValve,
                      ZelStopWatch::TickSource ticks = nullptr);
    ~MoveProcessKalder() override;

    // Built by the process's own thread; null before.
    MoveFSM* getMoveFsm() const { return m_moveFsm.get(); }
    KalderPositioningImpl* getPositioning() const { return m_positioning.get(); }
    DrainPumpFSM* getDrainPump() const { return m_drainPump.get(); }
    KMGuardTable& getGuardTable() const { return *m_guardTable; }
    std::uint32_t getDroppedLinkModelMails() const { return m_linkModelSender.getDroppedCount(); }

protected:
    void onRegistered() override;
    void onSync() override;
    void onPostRunSync() override;

private:
    void initialize();
    void handleMail();
    void handleOrder(const DbParamOrder& order);

    const rb::IConfiguration& m_configuration;
    IAuxValve* m_auxValve;
    ZelStopWatch::TickSource m_ticks;
    LinkModel m_linkModel;
    Zel3DVector m_direction;
    Zel3DVector m_point;
    ZelVector<double> m_positions;
    LinkModelCalcData* m_linkModelData;
    ZelMail m_mail;
    LinkModelMail m_linkModelMail;
    DroppingMailSender m_linkModelSender;
    std::unique_ptr<KalderPosStingerInterlock> m_interlock;
    std::unique_ptr<KalderPositioningImpl> m_positioning;
    std::unique_ptr<MoveFSM> m_moveFsm;
    std::unique_ptr<DrainPumpFSM> m_drainPump;
    std::unique_ptr<KMGuardTable> m_guardTable;
    PositionDataKalder* m_positionData = nullptr;
};

#endif
