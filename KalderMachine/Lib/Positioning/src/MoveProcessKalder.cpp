/*
 * Runs the cyclic control of the rig's positioning as a process. In each cycle onSync() reads the
 * sensors, turns the positions into the link model's direction and point, empties the mailbox and
 * then steps the state machine, so mails taken in a cycle act on that cycle's step. Mails either
 * change the state machine or carry database orders, which go to the components in turn. The link
 * vectors pass through the shared LinkModelCalcData, and onPostRunSync() sends them on from there.
 * onRegistered() has to run before the first cycle, because it builds the components that the
 * cycle uses.
 */
#include "KMPositioning/MoveProcessKalder.h"

#include "Alloc/AllocationMails.h"
#include "Alloc/DrainPumpFSM.h"
#include "Alloc/RigCommonAllocationMail.h"
#include "RBInterface/IConfiguration.h"
#include "KMInterface/KMItemIds.h"
#include "KMPositioning/KMGuardTable.h"
#include "KMPositioning/KalderPositioningImpl.h"
#include "KMPositioning/MoveFSM.h"
#include "KMPositioning/PositionDataKalder.h"
#include "KMPositioning/RigPosFunctionsKalder.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

constexpr std::int32_t kKeyMailId = -102;
constexpr std::int32_t kAllocateCommand = 10;
constexpr std::int32_t kReleaseCommand = 11;

const std::int32_t kStingerOutputs[KalderPosStingerInterlock::kOutputs] = {
    DBI_OUT_R_STINGER_BASE_FRONT_LEFT, DBI_OUT_R_STINGER_BASE_FRONT_RIGHT, DBI_OUT_R_STINGER_BASE_REAR_LEFT,
    DBI_OUT_R_STINGER_BASE_REAR_RIGHT, DBI_OUT_R_STINGER_TOP_FRONT_LEFT,   DBI_OUT_R_STINGER_TOP_FRONT_RIGHT,
    DBI_OUT_R_STINGER_TOP_REAR_LEFT,   DBI_OUT_R_STINGER_TOP_REAR_RIGHT};

} // namespace

MoveProcessKalder::MoveProcessKalder(const rb::IConfiguration& configuration, IAuxValve* auxValve,
                                     ZelStopWatch::TickSource ticks)
    : SyncProcess(kProcessId, ProcessSetup{TaskPriority::kMoveProcessKalder, StackSize{16384}, MailboxSize{100}},
                  "MoveProcess", 0, true),
      m_configuration(configuration),
      m_auxValve(auxValve),
      m_ticks(ticks),
      m_positions(3, 0.0),
      m_linkModelData(LinkModelCalcData::instance()),
      m_linkModelSender(this),
      m_guardTable(new KMGuardTable(configuration, ticks))
{
    // The pump state machine exists only with this option, so its pointer is tested before each
    // use.
    if (m_configuration.isAustraliaAlarmsUsed()) {
        m_drainPump.reset(new DrainPumpFSM(ticks));
    }
}

MoveProcessKalder::~MoveProcessKalder() = default;

void MoveProcessKalder::onRegistered()
{
    initialize();
}

void MoveProcessKalder::initialize()
{
    // The order matters: the positioning is handed the interlock, and the state machine is handed
    // the positioning, so each has to exist before the next is made.
    m_interlock.reset(new KalderPosStingerInterlock(kStingerOutputs, DBI_HAS_ANY_STINGER_ROCK_CONTACT));
    m_positioning.reset(new KalderPositioningImpl(this, SyncProcess::getCycleTime(0), m_auxValve, m_linkModelData,
                                                  KalderPositioningImpl::moveProcessItems(), *m_interlock, m_ticks));
    m_positionData = &m_positioning->getKalderPositionData();
    m_moveFsm.reset(new MoveFSM(*m_positioning, m_ticks));
    if (m_drainPump) {
        m_drainPump->init(getProcessIdent(), DataBaseIdent::own(DBI_OUT_R_DRAIN_PUMP_ONOFF),
                          DataBaseIdent::own(DBI_INP_V_DRAIN_PUMP_STARTED));
    }
    m_guardTable->init(getProcessIdent());
    m_interlock->subscribe(getProcessIdent());
}

void MoveProcessKalder::onSync()
{
    m_positionData->update();
    m_positionData->getPositions(m_positions);
    double inclinationY = 0.0;
    double inclinationX = 0.0;
    m_positionData->getRigAngles(inclinationY, inclinationX);
    m_linkModel.compute(m_positions, inclinationY, inclinationX, m_direction, m_point);
    m_linkModelData->setVectors(m_direction, m_point);
    while (tryReceive(m_mail)) {
        handleMail();
    }
    m_moveFsm->cycle();
    if (m_drainPump) {
        m_drainPump->cycle();
    }
    m_guardTable->checkGuards();
}

void MoveProcessKalder::onPostRunSync()
{
    // Reads the vectors back from the shared data, so a value stored there by another user after
    // onSync() is the one that gets sent.
    m_linkModelData->getVectors(m_linkModelMail.direction, m_linkModelMail.point);
    m_linkModelSender.send(ProcessIdent(kLinkModelReceiver, 0, 0), m_linkModelMail);
}

void MoveProcessKalder::handleMail()
{
    switch (m_mail.getMsgId()) {
    case RigCommonAllocationMail::kMessageId: {
        RigCommonAllocationMail allocation;
        allocation.fromMail(m_mail);
        m_moveFsm->setAllocated(allocation.isAllocated());
        break;
    }
    case AbortOrder::kMessageId: {
        AbortOrder order;
        order.fromMail(m_mail);
        if (order.getStatus() == AbortOrder::kAbort) {
            m_moveFsm->abort(m_mail.getSender());
        } else if (order.getStatus() == AbortOrder::kRecover) {
            m_moveFsm->recover(m_mail.getSender());
        } else {
            DebugInfo::reportAssertValue("MoveProcessKalder", 107, order.getStatus());
        }
        break;
    }
    // Listed without an action so that a pump report doesn't reach the default branch, which would
    // report an assert.
    case PumpReport::kMessageId: break;
    case kKeyMailId: {
        // The key mail: the key code (long), then the key state (byte).
        m_mail.rewind();
        const std::int32_t key = m_mail.getLong();
        const bool released = m_mail.getByte() != 0;
        // The item follows the key while it is held: state 0 stores true and so deactivates the
        // move conditions, any other state stores false.
        if (key == kDeactivateKey) {
            DataBaseAccess db;
            db.setBool(DataBaseIdent::own(DBI_MOVE_DEACT_MOVE_CONDITIONS), !released);
        }
        break;
    }
    case DbParamOrder::kMessageId: {
        DbParamOrder order;
        order.fromMail(m_mail);
        handleOrder(order);
        break;
    }
    default: DebugInfo::reportAssertValue("MoveProcessKalder", 134, m_mail.getMsgId()); break;
    }
}

void MoveProcessKalder::handleOrder(const DbParamOrder& order)
{
    if (order.getDataBaseIdent().id == DBI_MOVE_DEVELOPER_COMMAND) {
        const std::int32_t command = order.getLong();
        // Command 10 allocates and 11 releases, and both end here. Any other value of this item
        // goes on to the components below like a normal order.
        if (command == kAllocateCommand || command == kReleaseCommand) {
            m_moveFsm->setAllocated(command == kAllocateCommand);
            return;
        }
    }
    // No component's answer ends the chain, so one item can serve several of them, and a handler
    // added here sees the same orders.
    m_positioning->handleOrder(order);
    m_moveFsm->handleOrder(order);
    if (m_drainPump) {
        m_drainPump->handleOrder(order);
    }
    m_guardTable->handleOrder(order);
    m_interlock->handleOrder(order);
}
