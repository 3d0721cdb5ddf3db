// The Kalder machine's link model: the drill direction and the drill point
// that the three link positions and the rig inclinations give, for display.
//
// LinkModel::compute, with the current positions p0 (traverse), p1 (swing
// yoke), p2 (tilt) and the rig inclinations aY and aX:
//     direction = (0, 0, 1) rotated about Y by p2, about Z by -p1, about Y
//                 by aX, about X by aY
//     point     = (0.915, p0, -0.551) + (0.545, 0, 3.091) rotated about Y
//                 by p2, moved 0.6 along x and rotated about Z by -p1; the
//                 sum rotated about Y by aX and about X by aY
//
// LinkModelCalcData: the process-wide copy of both vectors, the one object
// the move process shares with other threads, under its own mutex.
//
// LinkModelMail (37), the vectors for the display side:
//     offset  width  field
//     0       2 x 3  direction x, y, z as shorts, component x 32000 (toward 0)
//     6       4 x 3  point x, y, z as floats
// w does not travel; a received direction is the shorts / 32000.
#ifndef KMPOSITIONING_LINKMODEL_H
#define KMPOSITIONING_LINKMODEL_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelBasic/Zel3DVector.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/mail/Message.h"

class ILinkModelCalcData {
public:
    virtual ~ILinkModelCalcData() = default;
    virtual void setVectors(const Zel3DVector& direction, const Zel3DVector& point) = 0;
    virtual void getVectors(Zel3DVector& direction, Zel3DVector& point) = 0;
    virtual void getDirection(Zel3DVector& direction) = 0;
    virtual void getPoint(Zel3DVector& point) = 0;
    virtual double getValue() = 0;
    virtual void setValue(double value) = 0;
};

class LinkModelCalcData : public ILinkModelCalcData {
public:
    // The process-wide object, created on first use.
    static LinkModelCalcData* instance();

    LinkModelCalcData();

    void setVectors(const Zel3DVector& direction, const Zel3DVector& point) override;
    void getVectors(Zel3DVector& direction, Zel3DVector& point) override;
    void getDirection(Zel3DVector& direction) override;
    void getPoint(Zel3DVector& point) override;
    double getValue() override;
    void setValue(double value) override;

private:
    Zel3DVector m_direction;
    Zel3DVector m_point;
    double m_value = 0.0;
    ZelMutex m_mutex;
};

class LinkModelMail : public Message {
public:
    static constexpr std::int32_t kMessageId = 37;

    LinkModelMail() : Message(kMessageId) {}

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    Zel3DVector direction;
    Zel3DVector point;
    std::int32_t spare = 0;
};

class LinkModel {
public:
    // positions: traverse, swing yoke, tilt.
    void compute(const ZelVector<double>& positions, double inclinationY, double inclinationX,
                 Zel3DVector& direction, Zel3DVector& point) const;
};

#endif
