// PowerManagement: compares the current the rig draws with the configured
// current limit. Before each step that raises the rotation speed or torque
// the rotation motor asks isCurrentLimitReached; the first time the limit
// is reached EV_POWER_MANAGEMENT_WARNING is reported active, and it is
// withdrawn by the next parameter order once the current is within the
// limit again. DBI_CURRENT_PERC_USED keeps the used current in percent of
// the limit (1500, the item's maximum, while current is drawn against a
// limit of 0; 0 when nothing is drawn).
//
//     power.subscribeItems(process);   // then onDbChange for its orders
//     if (!power.isCurrentLimitReached()) { ... raise the speed ... }
#ifndef DRILLCONTROL_POWERMANAGEMENT_H
#define DRILLCONTROL_POWERMANAGEMENT_H

#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

class PowerManagement {
public:
    static constexpr float kMaxPercentUsed = 1500.0F;

    // The item element of the used current (DBI_INP_V_USED_CURRENT or
    // DBI_VF_DRIVE_MOTOR_CURRENT); the report must not be null
    // (zel::assert::AssertNotNullFailure) and is not owned. The percentage
    // goes to DBI_CURRENT_PERC_USED of the own module unless another
    // element is given.
    PowerManagement(const DataBaseIdent& usedCurrentItem, rb::IEventReport* pEventReport);
    PowerManagement(const DataBaseIdent& usedCurrentItem, rb::IEventReport* pEventReport,
                    const DataBaseIdent& percentItem);

    bool isCurrentLimitReached();
    void subscribeItems(const ProcessIdent& process);
    void onDbChange(const DbParamOrder& order);

private:
    double m_usedCurrent = 0.0;
    double m_currentLimit = 1.0;
    bool m_warningActive = false;
    DataBaseIdent m_usedCurrentItem;
    DataBaseIdent m_percentItem;
    rb::IEventReport* m_pEventReport;
    DataBaseAccess m_db;
};

#endif
