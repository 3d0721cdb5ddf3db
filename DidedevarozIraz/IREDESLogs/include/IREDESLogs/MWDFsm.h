// The measure-while-drilling state machine of MWDDataCollectionProcess:
//
//     MWDRootState
//       MWDOffState                    (entry: the last-sample marker when
//                                       the pending log flag is set)
//       MWDOnState                     (off event: to MWDOffState)
//         MWDIdleState                 drilling and MWD active: wait
//         MWDWaitForHLMUpdateState     the hole length moves: read
//         MWDReadDataState             sub-samples; a sample is due: send
//         MWDSendDataState             the sample sent: back to read
//
// Samples are averages of the sub-samples of eight drilling values over a
// hole-length step (choice 0, DBI_MWD_SAMPLE_LENGTH in mm) or a time step
// (choice 1, DBI_MWD_SAMPLE_TIME in s); sub-samples come every tenth of
// the step. Each entry and exit is traced ("<state>" 13 blanks "entry").
#ifndef IREDESLOGS_MWDFSM_H
#define IREDESLOGS_MWDFSM_H

#include <array>
#include <cstdint>
#include <memory>

#include "Hw/ZelStopWatch.h"
#include "IREDESLogs/MWDMails.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelState.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class DbParamOrder;
class ZelProcessBase;

namespace ruDedu::tools {
class IDebugLogger;
} // namespace ruDedu::tools

namespace zel::time {
class ILocalClock;
} // namespace zel::time

namespace rb {

// Where the hole length and the drilling values are read; by default the
// items DBI_HOLE_LENGTH_M (m) and, in the order of MWDMail,
// DBI_DRI_SIGNED_NET_FORCE_IN_KN, DBI_PEN_RATE_MPERHOUR, DBI_USED_FEED_PRES,
// DBI_DRI_ACTUAL_TORQUE, DBI_DRI_STRING_RPM, DBI_INP_V_BAILING_PRESSURE,
// DBI_INP_V_USED_CURRENT, DBI_DRIVE_RPM.
class IMWDValueSource {
public:
    virtual ~IMWDValueSource() = default;
    virtual double holeLengthMetres() = 0;
    virtual double value(std::size_t k) = 0;
};

// The sub-sample accumulator of the eight drilling values (in the order of
// MWDMail; the net force as its absolute value).
class MWDSampleSums {
public:
    MWDSampleSums() { clear(); }
    void add(IMWDValueSource& source);
    // The mean of the sub-samples; without any, the present value.
    double average(std::size_t value, IMWDValueSource& source) const;
    void clear();
    std::int32_t getCount() const { return m_count; }

    static double present(std::size_t value, IMWDValueSource& source);

private:
    std::int32_t m_count = 0;
    std::array<double, MWDMail::kValueCount> m_sums;
};

class MWDDataCollectionActions {
public:
    // Mails go from the owner to the receivers of its module. A null logger
    // throws AssertNotNullFailure "MWDDataCollectionActions::m_pDebugLogger".
    // Values from the source (not owned; null: the items).
    MWDDataCollectionActions(ZelProcessBase* owner, std::int32_t firstReceiver, std::int32_t secondReceiver,
                             ruDedu::tools::IDebugLogger* logger, bool sendToSecond, ZelStopWatch::TickSource ticks,
                             zel::time::ILocalClock* clock, IMWDValueSource* values = nullptr);
    ~MWDDataCollectionActions();

    // DBI_HOLE_LENGTH_M in mm.
    double holeLengthMm();
    void resetSampling();
    // A sub-sample when one is due.
    void subSample();
    bool sampleDue();
    // Fills the mail (a last-sample marker with last) unless MWD is inactive
    // or a sample is ready already.
    void takeSample(bool last);
    // Sends a ready sample and clears it (nothing while MWD is inactive).
    void sendMwdMail();
    // The copy of the item of the order, when it is one of the settings.
    void updateItem(const DbParamOrder& order);
    void trace(const char* text);

    bool isCollecting() const { return m_drillingActive && m_mwdActive; }
    bool isPendingLog() const { return m_pendingLogFlag; }
    void rememberHoleLength() { m_rememberedHoleLength = holeLengthMm(); }
    double getRememberedHoleLength() const { return m_rememberedHoleLength; }
    const MWDSampleSums& getSums() const { return m_sums; }

private:
    ZelProcessBase* m_pOwner;
    std::int32_t m_firstReceiver;
    std::int32_t m_secondReceiver;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    bool m_sendToSecond;
    std::int32_t m_sampleChoice = 0;
    std::int32_t m_sampleTime = 0;
    double m_sampleLength = 0.0;
    double m_lastSamplePosition = 0.0;
    double m_lastSubSamplePosition = 0.0;
    bool m_drillingActive = false;
    bool m_sampleReady = false;
    bool m_pendingLogFlag = false;
    bool m_mwdActive = false;
    double m_rememberedHoleLength = 0.0;
    ZelStopWatch m_sampleWatch;
    ZelStopWatch m_subSampleWatch;
    zel::time::ILocalClock* m_pClock;
    MWDMail m_mail;
    MWDSampleSums m_sums;
    std::unique_ptr<IMWDValueSource> m_ownValues;
    IMWDValueSource* m_pValues;
};

class MWDFsm;

class MWDStates : public ZelState {
public:
    MWDStates(MWDFsm& fsm, const char* name) : m_fsm(fsm), m_name(name) {}
    void entry() override;
    void exit() override;
    // Passed on to the active child by default.
    virtual void onOff();
    virtual void onTick();
    const char* getName() const { return m_name; }

protected:
    MWDDataCollectionActions& actions();
    MWDFsm& m_fsm;

private:
    MWDStates* child() const { return static_cast<MWDStates*>(getActiveChild()); }
    const char* m_name;
};

class MWDFsm : public ZelFsm {
public:
    // The actions as above; the owner's active flag is asked on recover.
    MWDFsm(ZelProcessBase* owner, std::int32_t controllingProcessId, std::int32_t firstReceiver,
           std::int32_t secondReceiver, ruDedu::tools::IDebugLogger* logger, bool sendToSecond,
           ZelStopWatch::TickSource ticks = nullptr, zel::time::ILocalClock* clock = nullptr,
           IMWDValueSource* values = nullptr);
    ~MWDFsm();

    // The items the machine follows, subscribed for the process.
    void subscribeItems(const ProcessIdent& process);
    void updateItems(const DbParamOrder& order) { m_actions->updateItem(order); }
    void tick();
    void setActive(bool active);
    // Orders from the controlling process only; recover needs active.
    void onAbort(std::int32_t sender);
    void onRecover(std::int32_t sender, bool active);
    void onStartStopHole();
    void onBreakoutEnded();

    MWDDataCollectionActions& getActions() { return *m_actions; }
    // The name of the innermost current state.
    const char* getStateName() const;

    void toOff();
    void toOn();
    void toIdle();
    void toWaitForHlmUpdate();
    void toReadData();
    void toSendData();

private:
    struct States;
    std::unique_ptr<MWDDataCollectionActions> m_actions;
    std::unique_ptr<States> m_states;
    std::int32_t m_controllingProcessId;
};

} // namespace rb

#endif
