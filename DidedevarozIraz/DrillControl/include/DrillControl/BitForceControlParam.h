// rb::drillControl::drillFeedControl::BitForceControlParam: the bit-force
// parameters of the two drilling modes (element 0 pilot drilling, 1
// reaming, by DBI_DRI_REAMING_ON), with their display items in kN or tons
// (0.1019716 t per kN) and the force lines of the operator display.
//
// The ordered weight on bit and the user maximum are taken over only while
// no parameter set is loading (DBI_DB_LOADING_PARAMETERS); an ordered value
// above the maximum is written back as the maximum. The start and on
// rotation-control percentages are kept at least 5 apart by writing the
// changed item back.
//
//     below band  max(below % x ordered / 100, below absolute)
//     above band  max(above % x ordered / 100, above absolute)
//     on target   ordered x 0.01
#ifndef DRILLCONTROL_BITFORCECONTROLPARAM_H
#define DRILLCONTROL_BITFORCECONTROLPARAM_H

#include <cstdint>

#include "DrillControl/OwnUnitItems.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

namespace rb::drillControl::drillFeedControl {

class IBitForceControlParam {
public:
    virtual ~IBitForceControlParam() = default;
    virtual bool isFeedControlOn() const = 0;
    virtual double getUserMaxWob() const = 0;
    virtual bool isOptionFitted() const = 0;
    virtual double getOrderedWob() const = 0;
    virtual double getStartRotationControlWob() const = 0;
    virtual double getOnRotationControlWob() const = 0;
    virtual void setRotationControlSuppressed(bool on) = 0;
    virtual double getBelowBand() const = 0;
    virtual double getAboveBand() const = 0;
    virtual double getOnTargetBand() const = 0;
};

class BitForceControlParam : public IBitForceControlParam, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr double kTonsPerKn = 0.1019716;

    // The datapoints come from the server, which owns them; they are
    // subscribed with their present values delivered at once.
    BitForceControlParam(bool optionFitted, bool displayInTons, zel::datapoint::IDatapointServer& server);
    BitForceControlParam(const BitForceControlParam&) = delete;
    BitForceControlParam& operator=(const BitForceControlParam&) = delete;

    bool isFeedControlOn() const override { return m_optionFitted && m_feedControlOn; }
    double getUserMaxWob() const override { return m_userMaxWob[mode()]; }
    bool isOptionFitted() const override { return m_optionFitted; }
    double getOrderedWob() const override { return m_orderedWob[mode()]; }
    double getStartRotationControlWob() const override;
    double getOnRotationControlWob() const override;
    void setRotationControlSuppressed(bool on) override;
    double getBelowBand() const override;
    double getAboveBand() const override;
    double getOnTargetBand() const override { return m_orderedWob[mode()] * 0.01; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    using FloatVector = zel::datapoint::FloatVectorDatapoint;
    using LongVector = zel::datapoint::LongVectorDatapoint;

    BitForceControlParam(bool optionFitted, bool displayInTons, OwnUnitItems items);

    std::int32_t mode() const { return m_modeIndex == 1 ? 1 : 0; }
    double displayFactor() const { return m_displayInTons ? kTonsPerKn : 1.0; }
    void takeDisplayed(zel::datapoint::Datapoint& changed, FloatVector& display, FloatVector& force);
    // Takes over the kN item into the values, mirrors it into the display
    // item and keeps the ordered value at or below the maximum.
    void takeForce(FloatVector& force, FloatVector& display, double (&values)[2]);
    // When an element of the kN item changed, the whole item (takeForce);
    // when a display element changed, that element only (takeDisplayed);
    // nothing until a parameter set has been loaded, nor while one loads.
    void takeChangedForce(zel::datapoint::Datapoint& changed, FloatVector& force, FloatVector& display,
                          double (&values)[2]);
    void limitOrderedToMaximum();
    void writeForceLines();
    void followPoints();

    bool m_optionFitted;
    bool m_displayInTons;
    zel::datapoint::BoolDatapoint& m_dpFeedControlOn;
    FloatVector& m_dpOrderedWob;
    FloatVector& m_dpOrderedWobDisplay;
    LongVector& m_dpStartRcPercent;
    LongVector& m_dpOnRcPercent;
    FloatVector& m_dpUserMaxWob;
    FloatVector& m_dpUserMaxWobDisplay;
    FloatVector& m_dpBelowErrPercent;
    FloatVector& m_dpAboveErrPercent;
    FloatVector& m_dpBelowErrAbsolute;
    FloatVector& m_dpAboveErrAbsolute;
    zel::datapoint::LongDatapoint& m_dpReamingOn;
    zel::datapoint::LongDatapoint& m_dpSymbolStatus;
    zel::datapoint::BoolDatapoint& m_dpLoadingParameters;
    zel::datapoint::FloatDatapoint& m_dpMaxForce;
    zel::datapoint::FloatDatapoint& m_dpRedLine;
    zel::datapoint::FloatDatapoint& m_dpYellowLine;
    zel::datapoint::FloatDatapoint& m_dpGreenLine;
    double m_belowErrPercent[2] = {5.0, 5.0};
    double m_aboveErrPercent[2] = {5.0, 5.0};
    double m_belowErrAbsolute[2] = {1.0, 1.0};
    double m_aboveErrAbsolute[2] = {1.0, 1.0};
    double m_startRcPercent[2] = {100.0, 100.0};
    double m_onRcPercent[2] = {0.0, 0.0};
    double m_orderedWob[2] = {5.0, 5.0};
    double m_userMaxWob[2] = {40.0, 40.0};
    bool m_feedControlOn = false;
    std::int32_t m_modeIndex = 0;
    std::int32_t m_symbolStatus = 0;
    bool m_parametersLoaded = false;
    bool m_rotationControlSuppressed = false;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl::drillFeedControl

#endif
