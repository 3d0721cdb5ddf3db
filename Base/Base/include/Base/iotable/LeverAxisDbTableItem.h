// LeverAxisDbTableItem: the items and parameters of one lever axis of an
// operator-panel decoder (channel types 23 and 38). Three value forms, one
// per add operation of the table, each with its own argument record so that
// one form cannot be taken for another:
//
//     short (LeverAxisParams):            no linked object, factor item,
//                                         resolve id or zero zone
//     standard (LeverAxisStandardParams): no linked object or factor item
//                                         (the machine's X and Y axes)
//     full (LeverAxisFullParams):         no resolve id
//
// The records are filled field by field; a field left out keeps its
// default, the record's own (-1 for no item, qualifiers 0):
//
//     LeverAxisStandardParams y;
//     y.axis.tableId = 601;
//     y.axis.raw = DBI_LEV_R__Y;
//     ...
//     y.resolveId = 54;
//     table.addLeverAxis(y);
#ifndef BASE_IOTABLE_LEVERAXISDBTABLEITEM_H
#define BASE_IOTABLE_LEVERAXISDBTABLEITEM_H

#include <cstdint>

// The values every form takes, in the order of the short form: table id,
// R, KP, KN, L, V, OK, scale, F, Z, dead zone, dead-zone qualifier,
// calibration mode, IC, UL, LL, ST, qualifier, calibration qualifier,
// one-sided, lower reached, upper reached, minimum deflection.
struct LeverAxisParams {
    std::int32_t tableId = -2;
    std::int32_t raw = -1;
    std::int32_t gainPos = -1;
    std::int32_t gainNeg = -1;
    std::int32_t offset = -1;
    std::int32_t value = -1;
    std::int32_t ok = -1;
    double scale = 1.0;
    std::int32_t deflection = -1;
    std::int32_t zero = -1;
    std::int32_t deadZone = -1;
    std::int32_t deadZoneQualifier = 0;
    std::int32_t calibMode = -1;
    std::int32_t calibrated = -1;
    std::int32_t upperLimit = -1;
    std::int32_t lowerLimit = -1;
    std::int32_t status = -1;
    std::int32_t qualifier = 0;
    std::int32_t calibQualifier = 0;
    bool oneSided = false;
    std::int32_t lowerReached = -1;
    std::int32_t upperReached = -1;
    std::int32_t minDeflection = -1;
};

// The standard form: the common values with ZZ and the resolve id (which
// stand after Z in its argument order).
struct LeverAxisStandardParams {
    LeverAxisParams axis;
    std::int32_t zeroZone = -1;
    std::int32_t resolveId = -1;
};

// The full form: the common values with ZZ, the linked object and the
// factor item (after Z in its argument order) and the factor qualifier
// (after the calibration qualifier).
struct LeverAxisFullParams {
    LeverAxisParams axis;
    std::int32_t zeroZone = -1;
    std::int32_t linkedObject = -1;
    std::int32_t factorItem = -1;
    std::int32_t factorQualifier = 0;
};

struct LeverAxisDbTableItem {
    LeverAxisDbTableItem() = default;
    static LeverAxisDbTableItem makeShort(const LeverAxisParams& params);
    static LeverAxisDbTableItem makeStandard(const LeverAxisStandardParams& params);
    static LeverAxisDbTableItem makeFull(const LeverAxisFullParams& params);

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
