#include "IREDES/IREDESUse.h"

#include "ZelBasic/DebugInfo.h"

namespace iredes {

template <std::size_t N>
bool UseFlags<N>::get(std::size_t k) const
{
    if (k < 1 || k > N) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, static_cast<long>(k));
        return false;
    }
    return m_flags[k - 1];
}

template <std::size_t N>
void UseFlags<N>::set(std::size_t k, bool value)
{
    if (k < 1 || k > N) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, static_cast<long>(k));
        return;
    }
    m_flags[k - 1] = value;
}

template <std::size_t N>
long UseFlags<N>::serialize(unsigned char* buffer, long size, long used, bool toBuffer, std::size_t count)
{
    long added = 0;
    for (std::size_t i = 0; i < count && i < N; ++i) {
        const long at = used + added;
        if (size - at <= 0) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
            continue;
        }
        added += ZelObject::serialize(&m_flags[i], buffer + at, size - at, toBuffer);
    }
    return added;
}

template class UseFlags<1>;
template class UseFlags<2>;
template class UseFlags<3>;
template class UseFlags<4>;
template class UseFlags<5>;
template class UseFlags<6>;
template class UseFlags<7>;
template class UseFlags<8>;
template class UseFlags<9>;
template class UseFlags<13>;
template class UseFlags<14>;
template class UseFlags<19>;
template class UseFlags<28>;

long serializeNested(ZelObject& nested, unsigned char* buffer, long size, long used, bool toBuffer)
{
    return nested.serialize(buffer + used, size - used, toBuffer);
}

namespace {

// The record's own flags, then its nested records, from used on; the total.
template <class Flags, class... Nested>
long serializeUse(Flags& flags, unsigned char* buffer, long size, long used, bool toBuffer, Nested&... nested)
{
    used += flags.serialize(buffer, size, used, toBuffer);
    ((used += serializeNested(nested, buffer, size, used, toBuffer)), ...);
    return used;
}

} // namespace

long USEGenHead::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, equipmentInfo, projectInfo);
}

long USESiteHead::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, displayToOperator, options);
}

long USEIREDESType::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(typeFlags, buffer, size, 0, toBuffer, genHead, siteHead);
}

long USEIRpQualGenType::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long used = USEIREDESType::serialize(buffer, size, toBuffer);
    return serializeUse(qualGenFlags, buffer, size, used, toBuffer);
}

long USEPositionData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, options, coordSystem);
}

long USEPositionQuality::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long used = USEPositionData::serialize(buffer, size, toBuffer);
    return serializeUse(qualityFlags, buffer, size, used, toBuffer);
}

long USEDrillPosPlan::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, positionQuality);
}

long USEHole::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, options);
}

long USELineTable::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, line);
}

long USEBoomSeq::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, sequence);
}

long USESocketTable::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, socket);
}

long USEDrillBits::serialize(ZelText& stream, bool store)
{
    long used = 0;
    for (std::size_t k = 1; k <= flags.size(); ++k) {
        bool value = flags.get(k);
        const long n = ZelObject::serialize(&value, stream, store);
        if (n > 0 && !store) {
            flags.set(k, value);
        }
        used += n;
    }
    return used;
}

long USEDrillPlan::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, hole, lineTable, options, boomSeq, drillBits, socketTable);
}

long USEHoleQualityData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, autoMode, holeTimingData, boltInformation, holeRunTimeData);
}

long USEDrillQuality::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, holeQualityData);
}

long USEDRPLrefData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, screenInfo);
}

long USEDRPPlan::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long used = USEIRpQualGenType::serialize(buffer, size, toBuffer);
    return serializeUse(planFlags, buffer, size, used, toBuffer, lrefData, drillPosPlan, drillPlan, drillQuality,
                        genTrailer);
}

USEDRPPlanPreView::USEDRPPlanPreView()
{
    typeFlags.setAll(false);
    qualGenFlags.setAll(false);
    planFlags.setAll(false);
}

long USEDRPPlanPreView::serialize(unsigned char*, long, bool)
{
    return 0;
}

long USEDRMWD::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long used = USEIRpQualGenType::serialize(buffer, size, toBuffer);
    return serializeUse(mwdFlags, buffer, size, used, toBuffer, genTrailer);
}

USEDRMWG::USEDRMWG()
    : mwgFlags({true, false, false, false, true, false, true, false, false, false, false, false, false, false, false,
                false, false, false, true})
{
}

long USEDRMWG::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return USEIRpQualGenType::serialize(buffer, size, toBuffer);
}

long USEDRPboom::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, boomTimingData);
}

long USEDRPPerf::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    long used = USEIREDESType::serialize(buffer, size, toBuffer);
    used += perfFlags.serialize(buffer, size, used, toBuffer, 8);
    used += serializeNested(carrier, buffer, size, used, toBuffer);
    used += serializeNested(boom, buffer, size, used, toBuffer);
    used += serializeNested(genTrailer, buffer, size, used, toBuffer);
    used += serializeNested(options, buffer, size, used, toBuffer);
    return used;
}

long USELaserTable::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, laserLine);
}

long USEDRLaserLine::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long used = USEIRpQualGenType::serialize(buffer, size, toBuffer);
    return serializeUse(laserFlags, buffer, size, used, toBuffer, laserTable, genTrailer);
}

long USECurvePointEquipmentData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, cartometricPoints);
}

long USECurvePoint::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, equipmentData, contourId, drillPlanId);
}

long USECurveTable::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, curvePoint);
}

long USETunnelEquipmentData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeUse(flags, buffer, size, 0, toBuffer, cartometricLines);
}

long USEDRTunnelLine::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long used = USEIRpQualGenType::serialize(buffer, size, toBuffer);
    return serializeUse(tunnelFlags, buffer, size, used, toBuffer, tunnelEquipmentData, coordSystem, curveTable,
                        genTrailer);
}

} // namespace iredes
