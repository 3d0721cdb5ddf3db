// ChuckSensor: the mean of the chuck's two distance sensors, published as
// the mean position item (-1 while a sensor is not ok) and as a current
// output of 20000 uA at the minimum distance down to 4000 uA at the
// maximum (-1 while not ok; unwritten while the outputs are forced). A
// sensor is ok while its raw value lies strictly between 150 and 1015 and
// its input-OK item is set.
#ifndef PERIPHERALDEVICES_CHUCKSENSOR_H
#define PERIPHERALDEVICES_CHUCKSENSOR_H

#include "PeripheralDevices/IChuckSensor.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class ChuckSensor : public IChuckSensor, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kRawLow = 150;
    static constexpr std::int32_t kRawHigh = 1015;

    // The items of the two sensors and of the mean, in the order of
    // construction; only the analogue output may stay null.
    struct Inputs {
        zel::datapoint::FloatDatapoint* value1 = nullptr;
        zel::datapoint::LongDatapoint* raw1 = nullptr;
        zel::datapoint::BoolDatapoint* ok1 = nullptr;
        zel::datapoint::FloatDatapoint* value2 = nullptr;
        zel::datapoint::LongDatapoint* raw2 = nullptr;
        zel::datapoint::BoolDatapoint* ok2 = nullptr;
        zel::datapoint::FloatDatapoint* meanPosition = nullptr;
        zel::datapoint::FloatDatapoint* minDistance = nullptr;
        zel::datapoint::FloatDatapoint* maxDistance = nullptr;
        zel::datapoint::BoolDatapoint* forcedOutput = nullptr;
        zel::datapoint::LongDatapoint* analogueOutput = nullptr;
        bool inverted = false;
        long offset = 0;
    };

    // A null item other than the analogue output throws
    // zel::assert::AssertNotNullFailure naming it.
    explicit ChuckSensor(const Inputs& inputs);
    ChuckSensor(const ChuckSensor&) = delete;
    ChuckSensor& operator=(const ChuckSensor&) = delete;

    bool isInverted() const override { return m_inverted; }
    bool isOk() const override;
    double getPosition() const override { return m_position; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void updatePosition();
    void updateOutput(bool ok);

    zel::datapoint::FloatDatapoint& m_value1;
    zel::datapoint::LongDatapoint& m_raw1;
    zel::datapoint::BoolDatapoint& m_ok1;
    zel::datapoint::FloatDatapoint& m_value2;
    zel::datapoint::LongDatapoint& m_raw2;
    zel::datapoint::BoolDatapoint& m_ok2;
    zel::datapoint::FloatDatapoint& m_meanPosition;
    zel::datapoint::LongDatapoint* m_analogueOutput;
    bool m_inverted;
    long m_offset;
    double m_maxDistance = 100.0;
    double m_minDistance = 0.0;
    double m_position = 0.0;
    bool m_outputForced = false;
    zel::datapoint::FollowedDatapoints m_followed;
};

#endif
