// The IREDES use records: for each element of the IREDES DrillRig
// documents, one flag per optional part (set: the part is produced) and the
// use records of the elements nested in it. Flags are numbered from 1 in the
// order of the record's byte form; a derived record's flags follow those of
// its base.
//
// Byte form (serialize with a buffer): the base record's form, then one byte
// per own flag (1 set, 0 cleared; reading sets a flag for any non-zero
// byte), then the nested records' forms, in order; it answers the bytes
// used. A part that no longer fits is a failed check and adds nothing; the
// parts after it are still tried. Lengths of the complete forms:
//
//     USEOptions 2  USEGenHead 13  USEIREDESType 22  USEIRpQualGenType 31
//     USEDRPPlan 159  USEDRPPlanPreView 0  USEDRMWD 61  USEDRMWG 31
//     USEDRPPerf 51  USEDRLaserLine 42  USEDRTunnelLine 70
//
// USEDRPPlanPreView writes and reads nothing; USEDRMWG keeps its own flags
// and trailer out of the form (its base's form alone); USEDRPPerf writes its
// own flags 1 to 8, flag 9 stays in memory. Only USEDrillBits has a stream
// form (its three flags, one byte each); the others keep ZelObject's.
//
//     USEDRPPlan plan;
//     unsigned char bytes[159];
//     plan.serialize(bytes, sizeof bytes, true);   // 159
#ifndef IREDES_IREDESUSE_H
#define IREDES_IREDESUSE_H

#include <array>
#include <cstddef>
#include <initializer_list>

#include "ZelBasic/ZelObject.h"

namespace iredes {

// The flags of one record, numbered from 1.
template <std::size_t N>
class UseFlags {
public:
    UseFlags(std::initializer_list<bool> defaults)
    {
        m_flags.fill(false);
        std::size_t i = 0;
        for (bool value : defaults) {
            if (i < N) {
                m_flags[i++] = value;
            }
        }
    }
    static constexpr std::size_t size() { return N; }
    // An index outside 1..N is a failed check: false, or nothing set.
    bool get(std::size_t k) const;
    void set(std::size_t k, bool value);
    void setAll(bool value) { m_flags.fill(value); }
    // The first count flags at buffer + used; the bytes added.
    long serialize(unsigned char* buffer, long size, long used, bool toBuffer, std::size_t count = N);

private:
    std::array<bool, N> m_flags;
};

// A nested record's form at buffer + used with what remains of the size.
long serializeNested(ZelObject& nested, unsigned char* buffer, long size, long used, bool toBuffer);

// A record of flags alone, with no nested records: its form is its flags'.
template <std::size_t N>
class UseFlagsRecord : public ZelObject {
public:
    explicit UseFlagsRecord(std::initializer_list<bool> defaults) : flags(defaults) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override
    {
        return flags.serialize(buffer, size, 0, toBuffer);
    }
    using ZelObject::serialize;
    UseFlags<N> flags;
};

class USEOptions : public UseFlagsRecord<2> {
public:
    USEOptions() : UseFlagsRecord({false, true}) {}
};

class USEScreenInfo : public UseFlagsRecord<2> {
public:
    USEScreenInfo() : UseFlagsRecord({false, false}) {}
};

class USEDisplayToOperator : public UseFlagsRecord<3> {
public:
    USEDisplayToOperator() : UseFlagsRecord({false, false, false}) {}
};

class USEProjectInfo : public UseFlagsRecord<2> {
public:
    USEProjectInfo() : UseFlagsRecord({false, false}) {}
};

// Flags 1 to 7 govern the seven texts of DATAEquipmentInfo.
class USEEquipmentInfo : public UseFlagsRecord<7> {
public:
    USEEquipmentInfo() : UseFlagsRecord({false, false, false, false, true, true, false}) {}
};

// Flags: 1 date-time, 2 second version text, 3 equipment info, 4 project
// info of DATAGenHead.
class USEGenHead : public ZelObject {
public:
    USEGenHead() : flags({true, true, false, false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<4> flags;
    USEEquipmentInfo equipmentInfo;
    USEProjectInfo projectInfo;
};

class USESiteHead : public ZelObject {
public:
    USESiteHead() : flags({false, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<2> flags;
    USEDisplayToOperator displayToOperator;
    USEOptions options;
};

// Flags: 1 date-time, 2 trailer word of DATAGenTrailer.
class USEGenTrailer : public UseFlagsRecord<2> {
public:
    USEGenTrailer() : UseFlagsRecord({true, true}) {}
};

class USEIREDESType : public ZelObject {
public:
    USEIREDESType() : typeFlags({true, false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<2> typeFlags;
    USEGenHead genHead;
    USESiteHead siteHead;
};

class USEIRpQualGenType : public USEIREDESType {
public:
    USEIRpQualGenType() : qualGenFlags({true, true, true, false, false, true, false, false, false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<9> qualGenFlags;
};

class USECoordSystem : public UseFlagsRecord<4> {
public:
    USECoordSystem() : UseFlagsRecord({true, true, false, true}) {}
};

class USEPositionData : public ZelObject {
public:
    USEPositionData() : flags({false, false, true, false, false, false, false, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<8> flags;
    USEOptions options;
    USECoordSystem coordSystem;
};

class USEPositionQuality : public USEPositionData {
public:
    USEPositionQuality() : qualityFlags({true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<1> qualityFlags;
};

class USEDrillPosPlan : public ZelObject {
public:
    USEDrillPosPlan() : flags({true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<1> flags;
    USEPositionQuality positionQuality;
};

class USEHole : public ZelObject {
public:
    USEHole() : flags({true, false, true, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<13> flags;
    USEOptions options;
};

class USELine : public UseFlagsRecord<7> {
public:
    USELine() : UseFlagsRecord({true, true, true, true, false, false, false}) {}
};

class USELineTable : public ZelObject {
public:
    USELineTable() : flags({true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<1> flags;
    USELine line;
};

class USESequence : public UseFlagsRecord<6> {
public:
    USESequence() : UseFlagsRecord({true, true, true, true, true, true}) {}
};

class USEBoomSeq : public ZelObject {
public:
    USEBoomSeq() : flags({true, true, true, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<4> flags;
    USESequence sequence;
};

class USESocket : public UseFlagsRecord<3> {
public:
    USESocket() : UseFlagsRecord({true, true, true}) {}
};

class USESocketTable : public ZelObject {
public:
    USESocketTable() : flags({true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<1> flags;
    USESocket socket;
};

class USEDrillBits : public UseFlagsRecord<3> {
public:
    USEDrillBits() : UseFlagsRecord({false, false, false}) {}
    using UseFlagsRecord::serialize;
    // The three flags through the stream's write or read; the bytes moved.
    long serialize(ZelText& stream, bool store) override;
};

class USEDrillPlan : public ZelObject {
public:
    USEDrillPlan() : flags({true, true, false, false, false, false, false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<7> flags;
    USEHole hole;
    USELineTable lineTable;
    USEOptions options;
    USEBoomSeq boomSeq;
    USEDrillBits drillBits;
    USESocketTable socketTable;
};

class USEHoleRunTimeData : public UseFlagsRecord<13> {
public:
    USEHoleRunTimeData() : UseFlagsRecord({}) {}
};

class USEAutoMode : public UseFlagsRecord<5> {
public:
    USEAutoMode() : UseFlagsRecord({true, true, true, true, true}) {}
};

class USEHoleTimingData : public UseFlagsRecord<9> {
public:
    USEHoleTimingData() : UseFlagsRecord({}) {}
};

class USEBoltInformation : public UseFlagsRecord<9> {
public:
    USEBoltInformation() : UseFlagsRecord({true, true, false, false, false, false, false, true, true}) {}
};

class USEHoleQualityData : public ZelObject {
public:
    USEHoleQualityData() : flags({}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<14> flags;
    USEAutoMode autoMode;
    USEHoleTimingData holeTimingData;
    USEBoltInformation boltInformation;
    USEHoleRunTimeData holeRunTimeData;
};

class USEDrillQuality : public ZelObject {
public:
    USEDrillQuality() : flags({true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<1> flags;
    USEHoleQualityData holeQualityData;
};

class USEDRPLrefData : public ZelObject {
public:
    USEDRPLrefData() : flags({false, false, false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<3> flags;
    USEScreenInfo screenInfo;
};

class USEDRPPlan : public USEIRpQualGenType {
public:
    USEDRPPlan() : planFlags({false, false, false, false, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<5> planFlags;
    USEDRPLrefData lrefData;
    USEDrillPosPlan drillPosPlan;
    USEDrillPlan drillPlan;
    USEDrillQuality drillQuality;
    USEGenTrailer genTrailer;
};

class USEDRPPlanPreView : public USEDRPPlan {
public:
    // Every flag of the IREDES type, quality and plan parts cleared.
    USEDRPPlanPreView();
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
};

class USEDRMWD : public USEIRpQualGenType {
public:
    USEDRMWD() : mwdFlags({true, false, false, false, true, false, true, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<28> mwdFlags;
    USEGenTrailer genTrailer;
};

class USEDRMWG : public USEIRpQualGenType {
public:
    USEDRMWG();
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<19> mwgFlags;
    USEGenTrailer genTrailer;
};

class USEDRPcarrier : public UseFlagsRecord<3> {
public:
    USEDRPcarrier() : UseFlagsRecord({false, false, false}) {}
};

class USEBoomTimingData : public UseFlagsRecord<7> {
public:
    USEBoomTimingData() : UseFlagsRecord({}) {}
};

class USEDRPboom : public ZelObject {
public:
    USEDRPboom() : flags({}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<7> flags;
    USEBoomTimingData boomTimingData;
};

class USEDRPPerf : public USEIREDESType {
public:
    USEDRPPerf() : perfFlags({true, true, true, false, true, true, false, true, false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<9> perfFlags;
    USEDRPcarrier carrier;
    USEDRPboom boom;
    USEGenTrailer genTrailer;
    USEOptions options;
};

class USELaserLine : public UseFlagsRecord<5> {
public:
    USELaserLine() : UseFlagsRecord({true, true, true, true, true}) {}
};

class USELaserTable : public ZelObject {
public:
    USELaserTable() : flags({true, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<2> flags;
    USELaserLine laserLine;
};

class USEDRLaserLine : public USEIRpQualGenType {
public:
    USEDRLaserLine() : laserFlags({true, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<2> laserFlags;
    USELaserTable laserTable;
    USEGenTrailer genTrailer;
};

class USEContourId : public UseFlagsRecord<4> {
public:
    USEContourId() : UseFlagsRecord({}) {}
};

class USEDrillPlanId : public UseFlagsRecord<4> {
public:
    USEDrillPlanId() : UseFlagsRecord({}) {}
};

class USECartometricPoints : public UseFlagsRecord<3> {
public:
    USECartometricPoints() : UseFlagsRecord({}) {}
};

class USECurvePointEquipmentData : public ZelObject {
public:
    USECurvePointEquipmentData() : flags({}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<2> flags;
    USECartometricPoints cartometricPoints;
};

class USECurvePoint : public ZelObject {
public:
    USECurvePoint() : flags({false, true, true, true, false, false, false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<7> flags;
    USECurvePointEquipmentData equipmentData;
    USEContourId contourId;
    USEDrillPlanId drillPlanId;
};

class USECurveTable : public ZelObject {
public:
    USECurveTable() : flags({true, true}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<2> flags;
    USECurvePoint curvePoint;
};

class USECartometricLines : public UseFlagsRecord<3> {
public:
    USECartometricLines() : UseFlagsRecord({true, false, true}) {}
};

class USETunnelEquipmentData : public ZelObject {
public:
    USETunnelEquipmentData() : flags({false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<1> flags;
    USECartometricLines cartometricLines;
};

class USEDRTunnelLine : public USEIRpQualGenType {
public:
    USEDRTunnelLine() : tunnelFlags({false, false, true, false, true, false, false}) {}
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    UseFlags<7> tunnelFlags;
    USETunnelEquipmentData tunnelEquipmentData;
    USECoordSystem coordSystem;
    USECurveTable curveTable;
    USEGenTrailer genTrailer;
};

} // namespace iredes

#endif
