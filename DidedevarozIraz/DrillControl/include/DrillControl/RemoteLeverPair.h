// RemoteLeverPair: the two two-axis levers of the radio remote control
// (DBI_REMOTE_LEVER_V_X / _Y, element 0 the first lever, 1 the second,
// -100 .. 100 percent), each with an optional pair of push buttons, turned
// into direction codes and proportional values for drilling and jogging.
//
// Direction code of a lever: base 6 for y > 0.1, 8 for y < -0.1, else 7;
// then -6 for x > 0.8, -3 for 0.1 < x <= 0.8, +6 for x < -0.8, +3 for
// -0.8 <= x < -0.1. 7 is neutral. The proportional value (percent) follows
// from the code:
//
//     0          100
//     1 2 4 5    (x - 0.1) / 0.9          3     (x - 0.1) / 0.7
//     6          (y - 0.1) / 0.9          7     0
//     8          (0.1 - y) / 0.9          9-14  (-x - 0.1) / 0.9
//
// each kept within 0 .. 1 before it is made percent.
//
// Most readings of the second lever are given only when the remote panel's
// crane mode (DBI_REMOTEPANEL_IN_CRANE_MODE) equals the caller's expected
// mode; otherwise they answer neutral, and the value getters also clear
// the stored value. While the panel is in crane mode the second lever's
// proportional value is 0. When the first lever cannot be read, update
// leaves the second lever as it was and answers false.
//
//     RemoteLeverPair remote;
//     remote.update();
//     const int code = remote.getFirstLeverCode();
#ifndef DRILLCONTROL_REMOTELEVERPAIR_H
#define DRILLCONTROL_REMOTELEVERPAIR_H

#include <cstdint>

#include "DrillControl/LeverRegionCode.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class RemoteLeverPair {
public:
    static constexpr int kNeutralCode = rb::drillControl::kNeutralLeverCode;

    RemoteLeverPair();
    virtual ~RemoteLeverPair() = default;

    // Reads both levers (the second only when the first read), then the
    // codes and proportional values; true when both levers are valid.
    virtual bool update();

    // The two bool button items of a lever: button A gives +1, else
    // button B -1.
    void setFirstLeverButtons(const DataBaseIdent& buttonA, const DataBaseIdent& buttonB);
    void setSecondLeverButtons(const DataBaseIdent& buttonA, const DataBaseIdent& buttonB);

    double getFirstLeverX() const { return m_first.x; }
    double getFirstLeverY() const { return m_first.y; }
    double getFirstLeverButton() const { return m_first.button; }
    int getFirstLeverButtonDirection() const { return buttonDirection(m_first.button); }
    int getFirstLeverCode() const { return m_firstCode; }

    double getSecondLeverX(bool craneMode);
    double getSecondLeverY(bool craneMode);
    double getSecondLeverButton(bool craneMode);
    int getSecondLeverButtonDirection(bool craneMode);
    int getSecondLeverCode(bool craneMode);

    bool areLeversValid(bool craneMode);
    bool areLeversNeutral(bool craneMode);
    int scaleSecondLeverX(int low, int high, bool craneMode);
    int scaleFirstLever(int low, int high) const;

    double getFirstLeverProportional() const { return m_firstProportional; }
    double getSecondLeverProportional() const { return m_secondProportional; }

    static int directionCode(double x, double y);
    // Percent, 0 .. 100.
    static double proportionalValue(int code, double x, double y);

private:
    struct RemoteLever {
        double x = 0.0;
        double y = 0.0;
        double button = 0.0;
        bool valid = false;
        DataBaseIdent key = DataBaseIdent::own(DataBaseIdent::kNoId);
        DataBaseIdent buttonA = DataBaseIdent::own(DataBaseIdent::kNoId);
        DataBaseIdent buttonB = DataBaseIdent::own(DataBaseIdent::kNoId);
        bool buttonsConfigured = false;

        bool neutral() const;
    };

    bool readLever(RemoteLever& lever, std::int32_t index);
    bool craneModeIs(bool craneMode);
    static int buttonDirection(double button);

    DataBaseAccess m_db;
    RemoteLever m_first;
    RemoteLever m_second;
    int m_secondCode;
    int m_firstCode;
    double m_secondProportional;
    double m_firstProportional;
};

#endif
