// IHeightPos and its kinds: the height of the drill string's chuck point.
// HeightPos is the crosshead position corrected by the chuck sensor's
// position when there is one (added while the direction item is 1, else
// subtracted; the chuck position counts 0 while its sensor is not ok);
// DummyHeightPos stands in where the rig has no length sensor.
// HeightPosStorer writes the height into its item once per sync cycle, and
// HeightPosFactory builds the kind the rig has.
#ifndef PERIPHERALDEVICES_HEIGHTPOS_H
#define PERIPHERALDEVICES_HEIGHTPOS_H

#include <memory>

#include "PeripheralDevices/CrossheadPos.h"
#include "PeripheralDevices/IChuckSensor.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

class IHeightPos {
public:
    virtual ~IHeightPos() = default;
    virtual bool isOk() const = 0;
    virtual double getHeight() const = 0;
};

class HeightPos : public IHeightPos, public zel::datapoint::IDatapointSubscriber {
public:
    // The sensors must not be null (zel::assert::AssertNotNullFailure).
    HeightPos(const ICrossheadPos* lengthSensor, bool useDirectionItem, zel::datapoint::LongDatapoint& direction);
    HeightPos(const ICrossheadPos* lengthSensor, const IChuckSensor* chuckSensor, bool useDirectionItem,
              zel::datapoint::LongDatapoint& direction);
    HeightPos(const HeightPos&) = delete;
    HeightPos& operator=(const HeightPos&) = delete;

    bool isOk() const override;
    double getHeight() const override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void followDirection();

    const ICrossheadPos* m_pLenghtSensor;
    const IChuckSensor* m_pChuckSensor;
    bool m_useDirectionItem;
    zel::datapoint::LongDatapoint& m_direction;
    bool m_withChuckSensor;
    bool m_addChuckPosition = false;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

class DummyHeightPos : public IHeightPos {
public:
    bool isOk() const override;
    double getHeight() const override;
};

class HeightPosStorer {
public:
    // A null height position throws zel::assert::AssertNotNullFailure.
    HeightPosStorer(const IHeightPos* heightPos, zel::datapoint::FloatDatapoint& height);
    void store();

private:
    const IHeightPos* m_pHeightPos;
    zel::datapoint::FloatDatapoint& m_height;
};

class HeightPosFactory {
public:
    HeightPosFactory(bool hasLengthSensor, bool hasChuckSensor, bool useDirectionItem,
                     const ICrossheadPos* lengthSensor, const IChuckSensor* chuckSensor,
                     zel::datapoint::IDatapointServer& server);
    IHeightPos* getHeightPos() const { return m_heightPos.get(); }

private:
    std::unique_ptr<IHeightPos> m_heightPos;
};

#endif
