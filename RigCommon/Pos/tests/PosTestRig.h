// A small rig for the positioning tests: links and cylinders with chosen
// constants, position data whose sensors the test sets, a one-to-one
// geometry, an output that records the currents, rig position functions
// that answer what the test scripted, and the move implementations that
// own them; a manual tick source and the event reports of the program.
#ifndef POS_TESTS_POSTESTRIG_H
#define POS_TESTS_POSTESTRIG_H

#include <cstdint>
#include <vector>

#include "Base/eventmap/EventMap.h"
#include "Pos/ICylinderOutput.h"
#include "Pos/IPositionData.h"
#include "Pos/IRigPosFunctions.h"
#include "Pos/IRigSpecificMoveImplementations.h"
#include "Pos/PosCylinderData.h"
#include "Pos/PosDataHandlers.h"
#include "Pos/PosLinkData.h"
#include "RigCommon/RigCommonEventItems.h"
#include "RigCommonTest/EventReportListener.h"
#include "RigCommonTest/ItemOrders.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "RigCommonTest/TestDatabase.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace postest {

// The watches' clock of the tests.
using Ticks = ManualTickCount;
using rigc::test::boolOrder;
using rigc::test::floatOrder;
using rigc::test::longOrder;

using Report = rigc::test::EventReportListener::Report;

// The event reports of the program, with the rig-common events in the map.
class Reports {
public:
    // The first call builds the listener and later calls return the same one, so reports left by
    // one test are still there for the next until take() removes them.
    static rigc::test::EventReportListener& instance()
    {
        // The comma operator runs enterRigCommonEvents() first and then yields 71, so the event
        // map is filled before the listener is constructed. As the object is a function-local
        // static, this happens on the first call only.
        static rigc::test::EventReportListener listener((enterRigCommonEvents(), 71), 256);
        return listener;
    }

private:
    static void enterRigCommonEvents()
    {
        // The database is built before the event items are entered, and the order of these steps
        // should stay.
        rigc::test::TestDatabase::access();
        // A capacity that is already set is kept; 1000 is used only while the map still has none.
        if (zel::eventreport::getEventMapCapacity() == 0) {
            zel::eventreport::setEventMapCapacity(1000);
        }
        // The object is not used afterwards: its constructor writes the events into the map, and
        // entries are replaced by id, so a repeat leaves no duplicates.
        RigCommonEventItems events;
    }
};

// The process the test components subscribe; its mails are dropped.
inline const ProcessIdent& subscriber()
{
    // The comma operator makes the database exist before the sink is constructed, and then passes
    // 72 on.
    static rigc::test::RecordingMailSink sink((rigc::test::TestDatabase::access(), 72), 512);
    // This empties the sink at each call, so mails collected since the last call do not pile up.
    sink.take();
    return sink.ident();
}

// A first base: the test database exists before the component's own
// database access is built.
struct DatabaseFirst {
    DatabaseFirst() { rigc::test::TestDatabase::access(); }
};

// Bases are constructed in the order they are listed, so DatabaseFirst has to stay ahead of
// PosLinkData. The same holds for the other classes here that have both kinds of base.
class TestLink : private DatabaseFirst, public PosLinkData {
public:
    // With the defaults a link has limits of -1 to 1 and a maximum velocity of 0.1, the numbers
    // that the expected values in the tests are worked out from.
    TestLink(std::int16_t number, const PosParameterInterface* ids, double maxPosition = 1.0, double maxVelocity = 0.1)
        : PosLinkData(number, ids), m_max(maxPosition)
    {
        // The limits depend on m_max, which is initialised only after the PosLinkData constructor
        // has finished, so they are set here in the body. The qualified name fixes which override
        // runs during construction.
        TestLink::setLimits();
        setMaxVelocity(maxVelocity);
    }
    // The upper limit comes first, then the lower; a maximum of 1.0 gives the range -1.0 to 1.0.
    void setLimits() override { setPositionLimits(m_max, -m_max); }
    void resetMinVelocity() override { setMinVelocity(0.0); }
    void resetSpareFactor() override { setSpareFactor(1.0); }
    // The regulator test depends on this size: a position error of 0.003 lies inside 0.005 and
    // gives no output, while 0.01 lies outside and does.
    void resetPositionWindow() override { setPositionWindow(0.005); }
    using PosLinkData::setClosedLoop;
    using PosLinkData::setMaxOutputChange;
    using PosLinkData::setMaxVelocity;
    using PosLinkData::setPositionCheckSkipped;

private:
    double m_max;
};

class TestCylinder : private DatabaseFirst, public PosCylinderData {
public:
    TestCylinder(std::int16_t number, const PosParameterInterface* ids, double maxVelocity)
        : PosCylinderData(number, ids)
    {
        setMaxVelocity(maxVelocity);
    }
};

// Position data whose sensors are set by the test.
class TestPositionData : private DatabaseFirst, public IPositionData {
public:
    using IPositionData::IPositionData;
    // Stands in for reading the hardware: each sensor value goes to the raw position of the same
    // index. The loop is bounded by sensors alone, so that vector must not be longer than the raw
    // positions.
    void readPositions() override
    {
        for (long i = 0; i < sensors.getSize(); ++i) {
            rawPositions()[i] = sensors[i];
        }
        setPositionStatus(status);
    }
    // Independent of status: a test can declare the data invalid while the sensor status stays
    // kValid, and the other way round.
    bool isPositionDataValid() override { return valid; }
    ZelVector<double> sensors;
    std::int32_t status = kValid;
    bool valid = true;
};

// Link i and cylinder i get equal values, so a test can use the same expected number for both.
class OneToOneGeometry : public IGeometryTransformations {
public:
    explicit OneToOneGeometry(const PosParameterInterface* ids) : IGeometryTransformations(ids) {}
    // Copies up to the shorter of the two vectors and leaves further cylinder elements as they
    // were. The link positions and the flag have no influence on the result.
    void linkToCylinderVelocities(const ZelVector<double>& linkVelocities, const ZelVector<double>&,
                                  ZelVector<double>& cylinderVelocities, bool) override
    {
        for (long i = 0; i < cylinderVelocities.getSize() && i < linkVelocities.getSize(); ++i) {
            cylinderVelocities[i] = linkVelocities[i];
        }
    }
    void linkToCylinderPositions(const ZelVector<double>& linkPositions, ZelVector<double>& cylinderPositions) override
    {
        for (long i = 0; i < cylinderPositions.getSize() && i < linkPositions.getSize(); ++i) {
            cylinderPositions[i] = linkPositions[i];
        }
    }
};

// Keeps the last currents in memory instead of sending them, so a test can read them afterwards.
class RecordingOutput : private DatabaseFirst, public ICylinderOutput {
public:
    RecordingOutput(const ProcessIdent& process, const PosParameterInterface* ids) : ICylinderOutput(process, ids) {}
    void setOutputs(const ZelVector<long>& currents) override
    {
        last = currents;
        ++writes;
    }
    // Sets the recorded currents to zero but keeps their number, and does not count as a write.
    void stopOutputs() override { last.fill(0); }
    ZelVector<long> last;
    int writes = 0;
};

// Link velocities and the calibration command as the test scripts them.
class ScriptedRigPosFunctions : private DatabaseFirst, public IRigPosFunctions {
public:
    using IRigPosFunctions::IRigPosFunctions;
    // The scripted lever values become the link velocities. Elements beyond the length of lever
    // keep what the caller put in them.
    void computeLinkVelocities(ZelVector<double>& velocities) override
    {
        for (long i = 0; i < velocities.getSize() && i < lever.getSize(); ++i) {
            velocities[i] = lever[i];
        }
    }
    void getCalibrationCommand(short cylinder, ZelVector<bool>& selected, double& command, bool& move) override
    {
        // The base runs first so that its choice of cylinders in selected is kept; command and
        // move are then overwritten with the scripted values. In the reverse order the base could
        // replace the script.
        IRigPosFunctions::getCalibrationCommand(cylinder, selected, command, move);
        command = calibrationCommand;
        move = moveRequest;
    }
    ZelVector<double> lever;
    double calibrationCommand = 0.0;
    bool moveRequest = false;
};

class TestLinks : private DatabaseFirst, public ILinkDataHandler {
public:
    TestLinks(const ProcessIdent& process, const PosParameterInterface* params, int count) : ILinkDataHandler(process, params)
    {
        for (int i = 0; i < count; ++i) {
            // The number equals the index in the handler, starting from 0, and the limits and
            // velocity are the defaults of TestLink.
            addLink(new TestLink(static_cast<std::int16_t>(i), params));
        }
    }
};

class TestCylinders : private DatabaseFirst, public ICylinderDataHandler {
public:
    TestCylinders(const ProcessIdent& process, const PosParameterInterface* params, int count)
        : ICylinderDataHandler(process, params)
    {
        for (int i = 0; i < count; ++i) {
            // The cylinders get the same maximum velocity of 0.1 as the links.
            addCylinder(new TestCylinder(static_cast<std::int16_t>(i), params, 0.1));
        }
    }
};

// Two links driving two cylinders one to one, at a cycle of 50 ms.
class TestMoveImplementations : private DatabaseFirst, public IRigSpecificMoveImplementations {
public:
    // The order in the body matters: the position data takes the links and the geometry, and the
    // position functions take the links, the cylinders and the position data, so each must exist
    // before it is passed on.
    explicit TestMoveImplementations(int count = 2) : IRigSpecificMoveImplementations(nullptr, 50)
    {
        const ProcessIdent& process = subscriber();
        m_linkDataHandler = new TestLinks(process, this, count);
        m_cylinderDataHandler = new TestCylinders(process, this, count);
        m_geometry = new OneToOneGeometry(this);
        // The base member and the typed pointer refer to the same object; the typed one lets a
        // test reach last and writes without a cast. position and functions are set up in the same
        // way.
        m_cylinderOutput = output = new RecordingOutput(process, this);
        m_positionData = position = new TestPositionData(getLinks(), count, 50, m_geometry, this, &Ticks::ticks);
        // One sensor per link, all at 0, so that readPositions fills every link position.
        position->sensors = ZelVector<double>(count, 0.0);
        m_rigPosFunctions = functions = new ScriptedRigPosFunctions(getLinks(), getCylinders(), 50, position, this, &Ticks::ticks);
        functions->lever = ZelVector<double>(count, 0.0);
    }
    // The components were given this object as their parameter interface, so they are deleted
    // here, while it is still complete.
    ~TestMoveImplementations() override { deleteComponents(); }
    // The cast holds because TestLinks adds only TestLink objects. The index must be below the
    // count given to the constructor.
    TestLink& link(int i) { return static_cast<TestLink&>(*getLinks()[i]); }

    // These three pointers do not own anything; the objects go away with deleteComponents().
    RecordingOutput* output;
    TestPositionData* position;
    ScriptedRigPosFunctions* functions;
};

} // namespace postest

#endif
