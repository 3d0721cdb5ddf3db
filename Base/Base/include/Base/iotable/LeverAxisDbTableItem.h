// LeverAxisDbTableItem: the items and parameters of one lever axis of an
// operator-panel decoder (channel types 23 and 38). Three value
// constructors, one per add operation of the table:
//
//     short:    no linked object, factor item, resolve id or zero zone
//     standard: no linked object or factor item (the machine's axes)
//     full:     no resolve id
#ifndef BASE_IOTABLE_LEVERAXISDBTABLEITEM_H
#define BASE_IOTABLE_LEVERAXISDBTABLEITEM_H

#include <cstdint>

struct LeverAxisDbTableItem {
    LeverAxisDbTableItem() = default;
    // table id, R, KP, KN, L, V, OK, scale, F, Z, dead zone, dead-zone
    // qualifier, calibration mode, IC, UL, LL, ST, qualifier, calibration
    // qualifier, one-sided, lower reached, upper reached, minimum deflection.
    static LeverAxisDbTableItem makeShort(std::int32_t tableId, std::int32_t raw, std::int32_t gainPos,
                                          std::int32_t gainNeg, std::int32_t offset, std::int32_t value,
                                          std::int32_t ok, double scale, std::int32_t deflection, std::int32_t zero,
                                          std::int32_t deadZone, std::int32_t deadZoneQualifier,
                                          std::int32_t calibMode, std::int32_t calibrated, std::int32_t upperLimit,
                                          std::int32_t lowerLimit, std::int32_t status, std::int32_t qualifier,
                                          std::int32_t calibQualifier, bool oneSided, std::int32_t lowerReached,
                                          std::int32_t upperReached, std::int32_t minDeflection);
    // table id, R, KP, KN, L, V, OK, scale, F, Z, ZZ, resolve id, dead zone,
    // dead-zone qualifier, calibration mode, IC, UL, LL, ST, qualifier,
    // calibration qualifier, one-sided, lower reached, upper reached,
    // minimum deflection.
    static LeverAxisDbTableItem makeStandard(std::int32_t tableId, std::int32_t raw, std::int32_t gainPos,
                                             std::int32_t gainNeg, std::int32_t offset, std::int32_t value,
                                             std::int32_t ok, double scale, std::int32_t deflection,
                                             std::int32_t zero, std::int32_t zeroZone, std::int32_t resolveId,
                                             std::int32_t deadZone, std::int32_t deadZoneQualifier,
                                             std::int32_t calibMode, std::int32_t calibrated,
                                             std::int32_t upperLimit, std::int32_t lowerLimit, std::int32_t status,
                                             std::int32_t qualifier, std::int32_t calibQualifier, bool oneSided,
                                             std::int32_t lowerReached, std::int32_t upperReached,
                                             std::int32_t minDeflection);
    // table id, R, KP, KN, L, V, OK, scale, F, Z, ZZ, linked object, factor
    // item, dead zone, dead-zone qualifier, calibration mode, IC, UL, LL,
    // ST, qualifier, calibration qualifier, factor qualifier, one-sided,
    // lower reached, upper reached, minimum deflection.
    static LeverAxisDbTableItem makeFull(std::int32_t tableId, std::int32_t raw, std::int32_t gainPos,
                                         std::int32_t gainNeg, std::int32_t offset, std::int32_t value,
                                         std::int32_t ok, double scale, std::int32_t deflection, std::int32_t zero,
                                         std::int32_t zeroZone, std::int32_t linkedObject, std::int32_t factorItem,
                                         std::int32_t deadZone, std::int32_t deadZoneQualifier,
                                         std::int32_t calibMode, std::int32_t calibrated, std::int32_t upperLimit,
                                         std::int32_t lowerLimit, std::int32_t status, std::int32_t qualifier,
                                         std::int32_t calibQualifier, std::int32_t factorQualifier, bool oneSided,
                                         std::int32_t lowerReached, std::int32_t upperReached,
                                         std::int32_t minDeflection);

    std::int32_t m_lLinkedObjectId = -1;
    std::int32_t m_lFactorItemId = -1;
    std::int32_t m_lFactorQualifier = 0;
    std::int32_t m_lDeadZoneItemId = -1;
    std::int32_t m_lDeadZoneQualifier = 0;
    std::int32_t m_lResolveId = -1;
    double m_dScale = 1.0;
    std::int32_t m_lQualifier = 0;
    std::int32_t m_lCalibQualifier = 0;
    std::int32_t m_lZeroZoneItemId = -1;
    std::int32_t m_lTableId = -2;
    std::int32_t m_lRawItemId = -1;
    std::int32_t m_lValueItemId = -1;
    std::int32_t m_lOffsetItemId = -1;
    std::int32_t m_lOkItemId = -1;
    std::int32_t m_lGainPosItemId = -1;
    std::int32_t m_lGainNegItemId = -1;
    std::int32_t m_lZeroItemId = -1;
    std::int32_t m_lCalibModeItemId = -1;
    std::int32_t m_lDeflectionItemId = -1;
    std::int32_t m_lUpperLimitItemId = -1;
    std::int32_t m_lLowerLimitItemId = -1;
    std::int32_t m_lStatusItemId = -1;
    std::int32_t m_lCalibratedItemId = -1;
    bool m_bOneSided = false;
    std::int32_t m_lUpperReachedItemId = -1;
    std::int32_t m_lLowerReachedItemId = -1;
    std::int32_t m_lMinDeflectionItemId = -1;
};

#endif
