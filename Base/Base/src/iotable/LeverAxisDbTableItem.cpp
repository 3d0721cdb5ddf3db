#include "Base/iotable/LeverAxisDbTableItem.h"

// The standard and full variants are the short one with their extra members.

LeverAxisDbTableItem LeverAxisDbTableItem::makeShort(
    std::int32_t tableId, std::int32_t raw, std::int32_t gainPos, std::int32_t gainNeg, std::int32_t offset,
    std::int32_t value, std::int32_t ok, double scale, std::int32_t deflection, std::int32_t zero,
    std::int32_t deadZone, std::int32_t deadZoneQualifier, std::int32_t calibMode, std::int32_t calibrated,
    std::int32_t upperLimit, std::int32_t lowerLimit, std::int32_t status, std::int32_t qualifier,
    std::int32_t calibQualifier, bool oneSided, std::int32_t lowerReached, std::int32_t upperReached,
    std::int32_t minDeflection)
{
    LeverAxisDbTableItem item;
    item.m_lTableId = tableId;
    item.m_lRawItemId = raw;
    item.m_lGainPosItemId = gainPos;
    item.m_lGainNegItemId = gainNeg;
    item.m_lOffsetItemId = offset;
    item.m_lValueItemId = value;
    item.m_lOkItemId = ok;
    item.m_dScale = scale;
    item.m_lDeflectionItemId = deflection;
    item.m_lZeroItemId = zero;
    item.m_lDeadZoneItemId = deadZone;
    item.m_lDeadZoneQualifier = deadZoneQualifier;
    item.m_lCalibModeItemId = calibMode;
    item.m_lCalibratedItemId = calibrated;
    item.m_lUpperLimitItemId = upperLimit;
    item.m_lLowerLimitItemId = lowerLimit;
    item.m_lStatusItemId = status;
    item.m_lQualifier = qualifier;
    item.m_lCalibQualifier = calibQualifier;
    item.m_bOneSided = oneSided;
    item.m_lLowerReachedItemId = lowerReached;
    item.m_lUpperReachedItemId = upperReached;
    item.m_lMinDeflectionItemId = minDeflection;
    return item;
}

LeverAxisDbTableItem LeverAxisDbTableItem::makeStandard(
    std::int32_t tableId, std::int32_t raw, std::int32_t gainPos, std::int32_t gainNeg, std::int32_t offset,
    std::int32_t value, std::int32_t ok, double scale, std::int32_t deflection, std::int32_t zero,
    std::int32_t zeroZone, std::int32_t resolveId, std::int32_t deadZone, std::int32_t deadZoneQualifier,
    std::int32_t calibMode, std::int32_t calibrated, std::int32_t upperLimit, std::int32_t lowerLimit,
    std::int32_t status, std::int32_t qualifier, std::int32_t calibQualifier, bool oneSided,
    std::int32_t lowerReached, std::int32_t upperReached, std::int32_t minDeflection)
{
    LeverAxisDbTableItem item =
        makeShort(tableId, raw, gainPos, gainNeg, offset, value, ok, scale, deflection, zero, deadZone,
                  deadZoneQualifier, calibMode, calibrated, upperLimit, lowerLimit, status, qualifier,
                  calibQualifier, oneSided, lowerReached, upperReached, minDeflection);
    item.m_lZeroZoneItemId = zeroZone;
    item.m_lResolveId = resolveId;
    return item;
}

LeverAxisDbTableItem LeverAxisDbTableItem::makeFull(
    std::int32_t tableId, std::int32_t raw, std::int32_t gainPos, std::int32_t gainNeg, std::int32_t offset,
    std::int32_t value, std::int32_t ok, double scale, std::int32_t deflection, std::int32_t zero,
    std::int32_t zeroZone, std::int32_t linkedObject, std::int32_t factorItem, std::int32_t deadZone,
    std::int32_t deadZoneQualifier, std::int32_t calibMode, std::int32_t calibrated, std::int32_t upperLimit,
    std::int32_t lowerLimit, std::int32_t status, std::int32_t qualifier, std::int32_t calibQualifier,
    std::int32_t factorQualifier, bool oneSided, std::int32_t lowerReached, std::int32_t upperReached,
    std::int32_t minDeflection)
{
    LeverAxisDbTableItem item =
        makeShort(tableId, raw, gainPos, gainNeg, offset, value, ok, scale, deflection, zero, deadZone,
                  deadZoneQualifier, calibMode, calibrated, upperLimit, lowerLimit, status, qualifier,
                  calibQualifier, oneSided, lowerReached, upperReached, minDeflection);
    item.m_lZeroZoneItemId = zeroZone;
    item.m_lLinkedObjectId = linkedObject;
    item.m_lFactorItemId = factorItem;
    item.m_lFactorQualifier = factorQualifier;
    return item;
}
