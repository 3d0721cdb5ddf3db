// kalder::misc::KMMuckChuteOutputs: the machine's muck chute outputs over
// the peripheral devices' MuckChuteOutputs. Every command passes through but
// muck chute down, which passes only while the chute is 60 mm up
// (DBI_INP_V_MUCK_SHUTE_60_MM_UP), the upper worktable wrench is closed or
// the interlock is disabled (DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP).
// checkInterlock, once per cycle, stops a down command held without any of
// them and reports EV_UPPER_WRENCH_INTERLOCKED_MUCH_CHUTE_60MM once for it.
//
// It lives with the wrenches because it asks the wrench control for the
// upper wrench. Everything runs on the drill context's thread.
#ifndef WRENCHES_KMMUCKCHUTEOUTPUTS_H
#define WRENCHES_KMMUCKCHUTEOUTPUTS_H

#include "PeripheralDevices/MuckChuteOutputs.h"
#include "QuorSystem/IEventReport.h"
#include "Wrenches/WrenchControl.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::misc {

class KMMuckChuteOutputs : public IMuckChuteOutputs, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned; null collaborators throw AssertNotNullFailure with
    // the member's name.
    KMMuckChuteOutputs(IMuckChuteOutputs* outputs, rb::IEventReport* eventReport,
                       kalder::wrenches::WrenchControl* wrenchControl, zel::datapoint::BoolDatapoint* chute60mmUp,
                       zel::datapoint::BoolDatapoint* interlockDisabled);
    ~KMMuckChuteOutputs() override;
    KMMuckChuteOutputs(const KMMuckChuteOutputs&) = delete;
    KMMuckChuteOutputs& operator=(const KMMuckChuteOutputs&) = delete;

    void subscribeItems(const ProcessIdent& process) override { m_pOutputs->subscribeItems(process); }
    void onItemChanged(const DbParamOrder& order) override { m_pOutputs->onItemChanged(order); }
    bool setMuckChuteUp(bool on) override { return m_pOutputs->setMuckChuteUp(on); }
    bool setMuckChuteDown(bool on) override;
    bool setStingerUpMuckOpen(bool on) override { return m_pOutputs->setStingerUpMuckOpen(on); }
    bool setStingerDownMuckClose(bool on) override { return m_pOutputs->setStingerDownMuckClose(on); }

    // Once per cycle.
    void checkInterlock();

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool isDownPermitted() const;

    IMuckChuteOutputs* m_pOutputs;
    rb::IEventReport* m_pEventReport;
    kalder::wrenches::WrenchControl* m_pWrenchControl;
    zel::datapoint::BoolDatapoint* m_pChute60mmUp;
    zel::datapoint::BoolDatapoint* m_pInterlockDisabled;
    bool m_chute60mmUp = false;
    bool m_downRequested = false;
    bool m_interlockDisabled = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::misc

#endif
