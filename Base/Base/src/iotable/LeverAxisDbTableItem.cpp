/*
 * Builds lever axis table items from parameter structs. makeShort copies the common members, and
 * makeStandard and makeFull start from its result and add their own. The item is returned by
 * value, and no id, limit or scale is checked on the way.
 */
#include "Base/iotable/LeverAxisDbTableItem.h"

// The standard and full forms are the short one with their extra members.

LeverAxisDbTableItem LeverAxisDbTableItem::makeShort(const LeverAxisParams& params)
{
    // Members not set below, such as m_lZeroZoneItemId and m_lResolveId, keep what the default
    // constructor gave them. A new common member belongs here, so that the other two forms get it
    // as well.
    LeverAxisDbTableItem item;
    item.m_lTableId = params.tableId;
    item.m_lRawItemId = params.raw;
    item.m_lGainPosItemId = params.gainPos;
    item.m_lGainNegItemId = params.gainNeg;
    item.m_lOffsetItemId = params.offset;
    item.m_lValueItemId = params.value;
    item.m_lOkItemId = params.ok;
    item.m_dScale = params.scale;
    item.m_lDeflectionItemId = params.deflection;
    item.m_lZeroItemId = params.zero;
    item.m_lDeadZoneItemId = params.deadZone;
    item.m_lDeadZoneQualifier = params.deadZoneQualifier;
    item.m_lCalibModeItemId = params.calibMode;
    item.m_lCalibratedItemId = params.calibrated;
    item.m_lUpperLimitItemId = params.upperLimit;
    item.m_lLowerLimitItemId = params.lowerLimit;
    item.m_lStatusItemId = params.status;
    item.m_lQualifier = params.qualifier;
    item.m_lCalibQualifier = params.calibQualifier;
    item.m_bOneSided = params.oneSided;
    item.m_lLowerReachedItemId = params.lowerReached;
    item.m_lUpperReachedItemId = params.upperReached;
    item.m_lMinDeflectionItemId = params.minDeflection;
    return item;
}

// Leaves the linked object and the factor members as makeShort returned them.
LeverAxisDbTableItem LeverAxisDbTableItem::makeStandard(const LeverAxisStandardParams& params)
{
    LeverAxisDbTableItem item = makeShort(params.axis);
    item.m_lZeroZoneItemId = params.zeroZone;
    item.m_lResolveId = params.resolveId;
    return item;
}

// Sets the zero zone like the standard form, but leaves m_lResolveId untouched.
LeverAxisDbTableItem LeverAxisDbTableItem::makeFull(const LeverAxisFullParams& params)
{
    LeverAxisDbTableItem item = makeShort(params.axis);
    item.m_lZeroZoneItemId = params.zeroZone;
    item.m_lLinkedObjectId = params.linkedObject;
    item.m_lFactorItemId = params.factorItem;
    item.m_lFactorQualifier = params.factorQualifier;
    return item;
}
