// The machine's I/O table for every combination of the machine options it
// asks, built into a real I/O table that records what it is given.
#include "KMInterface/KMIoTableQuor4.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "KMInterface/KMItemIds.h"
#include "KMTableFixture.h"
#include "RBInterface/AnalogOutBeckhoff.h"
#include "RBInterface/AbsoluteEncoder.h"
#include "RBInterface/LengthSensorInput.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/can/OpPanelMap.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "can/PanelSupport.h"
#include "iotable/IoTableTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace {

// The I/O table, recording the points and bindings it is given.
class RecordingIoTable : public zel::io::IoTableImpl {
public:
    // One recorded addPoint call. The marking is kept as a string of its own beside the item, so
    // the tests can compare it directly with a literal.
    struct Point {
        IoTableItem item;
        std::string marking;
    };

    RecordingIoTable(zel::IModuleInfo* info, const zel::exception::ISafetyActuationConfiguration& safety)
        : IoTableImpl(info, safety)
    {
    }

    void addPoint(const IoPointParams& params) override
    {
        // Recorded first and then passed on, so the real table still holds the point and its index
        // and unit filter can be tested as in the program.
        points.push_back({IoTableItem(params), params.marking});
        IoTableImpl::addPoint(params);
    }
    void addAnalogInput(std::int32_t tableId, std::int32_t raw, std::int32_t gain, std::int32_t offset,
                        std::int32_t value, std::int32_t ok, std::int32_t filter, std::int32_t qualifier) override
    {
        bound["ain"].push_back(tableId);
        IoTableImpl::addAnalogInput(tableId, raw, gain, offset, value, ok, filter, qualifier);
    }
    void addDigitalInput(std::int32_t tableId, std::int32_t raw, std::int32_t invert, std::int32_t value,
                         std::int32_t ok, std::int32_t qualifier) override
    {
        bound["din"].push_back(tableId);
        IoTableImpl::addDigitalInput(tableId, raw, invert, value, ok, qualifier);
    }
    OutputDbTableItem* addOutput(std::int32_t tableId, std::int32_t request, std::int32_t ok,
                                 std::int32_t qualifier, std::int32_t force) override
    {
        bound["out"].push_back(tableId);
        OutputDbTableItem* output = IoTableImpl::addOutput(tableId, request, ok, qualifier, force);
        // The table's own output object is kept by pointer, not copied, so anything set on it
        // through the returned pointer after this call is visible to the tests as well.
        outputs[tableId] = output;
        return output;
    }
    void addLeverAxis(const LeverAxisStandardParams& params) override
    {
        bound["lever"].push_back(params.axis.tableId);
        scales[params.axis.tableId] = params.axis.scale;
        // Only this overload notes a switch, so a lookup in switches finds just the axes bound
        // through the standard parameters.
        switches[params.axis.tableId] = params.resolveId;
        IoTableImpl::addLeverAxis(params);
    }
    void addLeverAxis(const LeverAxisParams& params) override
    {
        bound["lever"].push_back(params.tableId);
        scales[params.tableId] = params.scale;
        IoTableImpl::addLeverAxis(params);
    }
    using IoTableImpl::addLeverAxis;
    // The table of a program holds its objects to the end; this one owns
    // them.
    void addIoObject(IOBase* object, BitMask128 machineTypes, BitMask128 units, BitMask128 configs) override
    {
        // Ownership is taken here because the base receives a plain pointer; the caller must not
        // delete the object afterwards.
        objects.emplace_back(object);
        IoTableImpl::addIoObject(object, machineTypes, units, configs);
    }

    // The points with the table id.
    std::vector<const Point*> pointsOf(std::int32_t tableId) const
    {
        // Returns all matches and not just the first, so a test can prove that a point is absent
        // (size 0) or unique (size 1). The pointers lead into points and hold only until another
        // point is added.
        std::vector<const Point*> found;
        for (const Point& p : points) {
            if (p.item.m_lTableId == tableId) {
                found.push_back(&p);
            }
        }
        return found;
    }

    std::vector<Point> points;
    // Table ids in binding order under the kinds "ain", "din", "out" and "lever"; the counts per
    // kind are checked against the options.
    std::map<std::string, std::vector<std::int32_t>> bound;
    // This map and the next two are keyed by table id, and a second binding of an id would replace
    // the first. The tests read them with at(), which throws on an id that was never bound and so
    // fails the test instead of inventing an entry.
    std::map<std::int32_t, OutputDbTableItem*> outputs;
    std::map<std::int32_t, double> scales;
    std::map<std::int32_t, std::int32_t> switches;
    std::vector<std::unique_ptr<IOBase>> objects;
};

// One combination of the machine options. The values are not checked here, so a test can also ask
// for one the machine does not support, such as water system 2.
struct Options {
    int engine;
    int airCompressor;
    int water;
    int lubeLowTemp;
    int plunge;
    int lube;

    // Writes one line with name and value for each option, zeros included, so that a test does not
    // lean on the defaults of the configuration. The same text labels a failing combination in the
    // trace.
    std::string file() const
    {
        std::ostringstream out;
        out << "DIESEL_ENGINE_TYPE " << engine << "\nUSE_AIR_COMPRESSOR " << airCompressor << "\nUSE_WATER_SYSTEM "
            << water << "\nUSE_LUBE_LOW_TEMP_SYSTEM " << lubeLowTemp << "\nUSE_PIPELOADER_PLUNGE_MECHANISM "
            << plunge << "\nUSE_LUBE_SYSTEM " << lube << "\n";
        return out.str();
    }
};

// Bits 8 to 15, 17, 19 and 20 are set. Bits 19 and 20 are the ones that the restricted entries
// depend on; the unit variant test clears them one at a time.
constexpr std::int64_t kKMIoTableVariant = 0x1AFF00;

// The program's central operator panels 0 and 1, each on two DecT2
// decoders (units 160 and 161, 162 and 163), whose LED items the table
// binds in the key-LED handlers it creates. One map serves the process.
class CentralPanels : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 2);
        for (std::int32_t index = 0; index < 2; ++index) {
            addPanel(index, enabledPanel(OpPanel::kDecT2Panel, {{160 + 2 * index, 0, 0}, {161 + 2 * index, 1000, 0}}));
        }
    }
};

// Builds a table for a given set of options. The module information and the safety configuration
// are members because the table takes them by pointer and by reference: they have to outlive the
// tables the test bodies hold.
class KMIoTableQuor4Test : public KMTableFixture {
protected:
    // The custom I/O objects need the OS shell, as in the program, and the
    // key-LED handlers the panel map.
    KMIoTableQuor4Test() : safety(false, true)
    {
        proctest::ensureShell();
        // A static local is initialised once per process, so the first test creates the map and
        // the later ones reuse it. It is not deleted, so it stays in place for handlers created by
        // later tests too.
        static CentralPanels* const panels = [] {
            auto* map = new CentralPanels();
            map->initialise();
            return map;
        }();
        (void)panels;
    }

    std::unique_ptr<RecordingIoTable> build(const Options& options, std::int64_t variant = kKMIoTableVariant)
    {
        auto table = std::make_unique<RecordingIoTable>(&info, safety);
        // The filler finishes its work in its constructor, so it may go out of scope here while
        // the filled table is returned. The machine type is 1 in all these tests.
        KMIoTableQuor4 filler(variant, 1, *table, configure(options.file()));
        return table;
    }

    iotest::IoModuleInfo info;
    zel::exception::SafetyActuationConfiguration safety;
};

// Builds the table for all 64 settings of the six options and compares the bindings, the counts
// and the points that move or change with an option.
TEST_F(KMIoTableQuor4Test, EveryOptionCombinationBindsEachTableIdToOnePoint)
{
    for (int bits = 0; bits < 64; ++bits) {
        // Each bit of the counter switches one option, the lowest one choosing engine type 2
        // instead of 0. For example 37 (binary 100101) gives engine type 2, water system 1 and the
        // lube system, with the air compressor, the low-temperature system and the plunge
        // mechanism off.
        const Options o{(bits & 1) != 0 ? 2 : 0, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1, (bits >> 4) & 1,
                        (bits >> 5) & 1};
        SCOPED_TRACE(o.file());
        // Has to exist before the table is built, as it collects the checks that fail during the
        // filling.
        FailedChecks asserts;
        const auto table = build(o);
        EXPECT_TRUE(asserts.files().empty()) << ::testing::PrintToString(asserts.files());
        // The IoT2 analog-input set-up takes mode 1 (a plain input) or 2
        // from each input on its channels and reports any other mode as a
        // failed check.
        const std::set<std::int32_t> setUpChannels = {23, 24, 102, 103, 104, 105, 25, 26, 126, 127, 27, 28};
        for (const auto& p : table->points) {
            const IoTableItem& item = p.item;
            // Both conditions are needed: a point of another channel type may have mode 0, as S133
            // does with type 16 on connector 118.
            if ((item.m_lChannelType == 11 || item.m_lChannelType == 12) && setUpChannels.count(item.m_lConnector)) {
                EXPECT_TRUE(item.m_lAnalogMode == 1 || item.m_lAnalogMode == 2)
                    << p.marking << " (table id " << item.m_lTableId << ") has mode " << item.m_lAnalogMode;
            }
        }
        // One set serves all four kinds, so an id bound both as an input and as an output fails
        // just like one bound twice as an input.
        std::set<std::int32_t> boundIds;
        std::size_t bindings = 0;
        for (const auto& kind : table->bound) {
            for (std::int32_t id : kind.second) {
                EXPECT_EQ(table->pointsOf(id).size(), 1U) << id;
                EXPECT_TRUE(boundIds.insert(id).second) << id;
                ++bindings;
            }
        }
        // Every point is bound.
        EXPECT_EQ(bindings, table->points.size());

        // Option rows: the counts follow the options.
        const std::size_t points = 270 + (o.engine == 2 ? 1 : 0) + 3 * o.airCompressor + 1 + o.lubeLowTemp +
                                   (o.plunge ? 15 : 7) + (o.lube ? 2 : 1);
        // With every option off the sum is 270 + 1 + 7 + 1 = 279, with every option on 270 + 1 + 3
        // + 1 + 1 + 15 + 2 = 293. The four binding counts below must reach the same totals: 18 +
        // 37 + 54 + 170 = 279 and 18 + 40 + 59 + 176 = 293. A row added to the data therefore
        // changes the base number here and in one of the kinds.
        EXPECT_EQ(table->points.size(), points);
        EXPECT_EQ(table->bound["lever"].size(), 18U);
        EXPECT_EQ(table->bound["ain"].size(), 35U + o.lubeLowTemp + (o.plunge ? 3 : 1) + 1);
        EXPECT_EQ(table->bound["din"].size(),
                  52U + (o.engine == 2 ? 1 : 0) + o.airCompressor + (o.plunge ? 4 : 2) + (o.lube ? 1 : 0));
        EXPECT_EQ(table->bound["out"].size(), 166U + 2 * o.airCompressor + (o.plunge ? 8 : 4));

        // Table id 1011 exists with both water systems, but as a different row: the marking
        // changes, and with system 1 its configuration mask is exactly bit 20, which makes the
        // point depend on the unit variant.
        const auto water = table->pointsOf(1011);
        ASSERT_EQ(water.size(), 1U);
        EXPECT_EQ(water[0]->marking, o.water == 1 ? "Y162:2" : "Y181");
        EXPECT_EQ(water[0]->item.m_configMask == BitMask128(std::uint64_t{1} << 20), o.water == 1);

        // These five points are there with or without the plunge mechanism, but on module instance
        // 2 with it and on instance 0 without it.
        for (std::int32_t id : {221, 222, 223, 231, 232}) {
            const auto moved = table->pointsOf(id);
            ASSERT_EQ(moved.size(), 1U) << id;
            EXPECT_EQ(moved[0]->item.m_lModuleInstance, o.plunge ? 2 : 0) << id;
        }
        // The two ids exclude each other: 1213 comes with the plunge mechanism and 1217 without
        // it.
        EXPECT_EQ(table->pointsOf(1213).size(), o.plunge ? 1U : 0U);
        EXPECT_EQ(table->pointsOf(1217).size(), o.plunge ? 0U : 1U);
        // The lube oil temperature of the low-temperature system, a
        // temperature input of the boom's first IoT2.
        const auto lubeTemperature = table->pointsOf(236);
        ASSERT_EQ(lubeTemperature.size(), o.lubeLowTemp ? 1U : 0U);
        if (o.lubeLowTemp) {
            EXPECT_EQ(lubeTemperature[0]->marking, "B357:2");
            EXPECT_EQ(lubeTemperature[0]->item.m_lNet, 1);
            EXPECT_EQ(lubeTemperature[0]->item.m_lModuleInstance, 0);
            EXPECT_EQ(lubeTemperature[0]->item.m_lAnalogMode, 2);
            EXPECT_EQ(std::string(table->getMarkingByIdent(DataBaseIdent(DBI_INP_V_LUBE_OIL_TEMP, 0, 0))), "B357:2");
        }

        const auto flow = table->pointsOf(219);
        const auto pressure = table->pointsOf(235);
        ASSERT_EQ(flow.size(), o.lube ? 0U : 1U);
        ASSERT_EQ(pressure.size(), o.lube ? 1U : 0U);
        // The size assertions above end the test when the expected point is missing, so index 0 is
        // valid in whichever vector is chosen. The two points are alternatives: pressure on
        // connector 127 with the lube system, flow on connector 19 with channel option 4 without
        // it.
        const auto& lubePoint = o.lube ? pressure[0]->item : flow[0]->item;
        EXPECT_EQ(lubePoint.m_lConnector, o.lube ? 127 : 19);
        EXPECT_EQ(lubePoint.m_channelOptions == BitMask128(std::uint64_t{4}), o.lube == 0);
    }
}

// The water system knows the types 0 and 1: a stored 2 builds the table of
// type 0, reported once however often the table asks.
TEST_F(KMIoTableQuor4Test, UnsupportedWaterSystemBuildsTheFirstType)
{
    // The third value is the water system, here 2; the other options are off.
    Options o{0, 0, 2, 0, 0, 0};
    FailedChecks asserts;
    const auto table = build(o);
    const auto water = table->pointsOf(1011);
    ASSERT_EQ(water.size(), 1U);
    // The marking that system 0 gives in the combination test, not the Y162:2 of system 1.
    EXPECT_EQ(water[0]->marking, "Y181");
    EXPECT_EQ(asserts.files().size(), 1U);
}

// Spot checks of single rows, with engine type 2 and the air compressor on: the channel of a
// point, the items and flags of its binding, and the lookup through the index.
TEST_F(KMIoTableQuor4Test, PointsCarryTheirChannelsAndItems)
{
    const auto table = build({2, 1, 0, 0, 0, 0});
    struct Case {
        std::int32_t tableId;
        const char* marking;
        std::int32_t type;
        std::int32_t boom;
        std::int32_t instance;
        std::int32_t connector;
        std::int32_t mode;
    };
    // The columns follow Case. The first row reads: table id 200 is marked B362 and sits on
    // channel type 11, not boom-relative, module instance 0, connector 102, in analog mode 2. The
    // rows sample many channel types, so a shifted column in the data shows up here.
    const Case cases[] = {
        {200, "B362", 11, 0, 0, 102, 2},   {205, "S133", 16, 0, 0, 118, 0}, {1009, "B331", 16, 0, 0, 119, 0},
        {1062, "Y116", 22, 0, 2, 10, 0},   {1255, "Y407:1", 19, 1, 2, 1, 0}, {1400, "B211", 0, 1, 0, 31, 0},
        {1403, "B264", 1, 1, 0, 35, 0},    {400, "B---", 23, 0, 0, 45, 0},  {610, "B---", 4, 0, 3, 61, 0},
        {449, "B---", 6, 0, 0, 91, 0},     {676, "B---", 6, 0, 3, 66, 0},   {227, "B515", 13, 1, 3, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableId);
        const auto found = table->pointsOf(c.tableId);
        ASSERT_EQ(found.size(), 1U);
        const IoTableItem& p = found[0]->item;
        EXPECT_EQ(found[0]->marking, c.marking);
        EXPECT_EQ(p.m_lChannelType, c.type);
        EXPECT_EQ(p.m_lNet, c.boom);
        EXPECT_EQ(p.m_lModuleInstance, c.instance);
        EXPECT_EQ(p.m_lConnector, c.connector);
        EXPECT_EQ(p.m_lAnalogMode, c.mode);
        // Among the sampled points only 1062 has a first attribute and the rest carry -1, while
        // the third attribute is 1081 for all of them.
        EXPECT_EQ(p.m_lAttribute1, c.tableId == 1062 ? 100843 : -1);
        EXPECT_EQ(p.m_lAttribute3, 1081);
    }
    EXPECT_TRUE(table->pointsOf(1015)[0]->item.m_channelOptions == BitMask128(std::uint64_t{2}));

    // The air pressure regulator reports its feedback and is not supervised.
    OutputDbTableItem* regulator = table->outputs.at(1062);
    // The lookup proves that the output was bound; this proves that the table returned an object
    // for it, before the pointer is followed.
    ASSERT_NE(regulator, nullptr);
    EXPECT_EQ(regulator->m_lForceItemId, DBI_OUT_F_AIR_PRESSURE_REGULATOR);
    EXPECT_FALSE(regulator->m_bSupervised);
    EXPECT_TRUE(table->outputs.at(1015)->m_bSupervised);
    EXPECT_EQ(table->outputs.at(1259)->m_lOkItemId, DBI_OUT_OK_PRESSURE_CTRL_STINGERS_LOW);
    EXPECT_EQ(table->outputs.at(206)->m_lRequestItemId, DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4);
    EXPECT_EQ(table->outputs.at(674)->m_lRequestItemId, DBI_OUT__R_LED_OP2_RIGHT_LED);
    EXPECT_EQ(table->outputs.at(674)->m_lQualifier, 23);

    // Levers 0 and 4 count X and Y negative; the switches are on the X8_23
    // and X8_22 pins (X8_31 and X8_30 on the drill lever).
    EXPECT_DOUBLE_EQ(table->scales.at(400), -100.0);
    // The sign of the scale gives the counting direction, so both signs are sampled: -100 on 400
    // and 601, 100 on 402 and 407.
    EXPECT_DOUBLE_EQ(table->scales.at(601), -100.0);
    EXPECT_DOUBLE_EQ(table->scales.at(402), 100.0);
    EXPECT_DOUBLE_EQ(table->scales.at(407), 100.0);
    EXPECT_EQ(table->switches.at(400), 55);
    EXPECT_EQ(table->switches.at(408), 60);

    // The item index finds the points by their value items.
    EXPECT_EQ(std::string(table->getMarkingByIdent(DataBaseIdent(DBI_INP_V_AIR_PRESSURE, 0, 0))), "B188");
    EXPECT_EQ(std::string(table->getMarkingByIdent(DataBaseIdent(DBI_OUT__R_LED_OP_LEFT_LED, 0, 7))), "B---");
}

// The variant does not stop a row from being added. It decides afterwards whether a point counts
// as present on unit 0, so the test compares the ids that the filter turns away.
TEST_F(KMIoTableQuor4Test, UnitVariantHidesTheRestrictedEntries)
{
    struct Case {
        std::int64_t variant;
        std::set<std::int32_t> hidden;
    };
    // Clearing bit 19 of 0x1AFF00 leaves 0x12FF00 and hides ten points, clearing bit 20 leaves
    // 0x0AFF00 and hides four. Variant 0 has neither bit and hides the union, 14 points; the rest
    // carry no such restriction and remain.
    const Case cases[] = {
        {kKMIoTableVariant, {}},
        {kKMIoTableVariant & ~(std::int64_t{1} << 19), {1213, 1214, 1215, 1216, 1250, 1254, 1350, 1351, 1352, 1353}},
        {kKMIoTableVariant & ~(std::int64_t{1} << 20), {1011, 1060, 1061, 1062}},
        {0, {1011, 1060, 1061, 1062, 1213, 1214, 1215, 1216, 1250, 1254, 1350, 1351, 1352, 1353}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // Water system 1 and the plunge mechanism have to be on, since 1011 is restricted only in
        // its system 1 row and 1213 exists only with the mechanism.
        const auto table = build({0, 0, 1, 0, 1, 0}, c.variant);
        std::set<std::int32_t> hidden;
        for (const auto& p : table->points) {
            if (!table->isPointOnUnit(p.item, 0)) {
                hidden.insert(p.item.m_lTableId);
            }
        }
        EXPECT_EQ(hidden, c.hidden);
    }
}

// Covers what the filler adds besides points: the initialisation records of the modules, the
// custom I/O objects and the data rows for objects and key LEDs.
TEST_F(KMIoTableQuor4Test, ModuleRecordsAndPendingRows)
{
    // The table is built before the program's database exists: building it
    // must not fall back on the built-in one.
    const bool hadDataBase = GlobalDataBaseFactory::instance()->hasDataBase();
    const auto table = build({0, 0, 0, 0, 0, 0});
    // Compared with the state before the build and not with false, because an earlier test in the
    // same process may already have installed a database.
    EXPECT_EQ(hadDataBase, GlobalDataBaseFactory::instance()->hasDataBase());
    int index = 0;
    for (const char* marking : {"D500:1", "D500:2", "D502:1", "D502:2"}) {
        DecT2InitItem record;
        // The markings belong to modules 160 to 163 in the order of the list, so D500:1 is looked
        // up at 160 and D502:2 at 163. Without a record the checks below would read an empty one,
        // so a failed lookup ends the test.
        ASSERT_TRUE(table->initRecords().find(0, 160 + index, record)) << marking;
        EXPECT_EQ(std::string(record.m_strMarking.c_str()), marking);
        EXPECT_EQ(std::string(record.m_strModuleKind.c_str()), "Dec");
        EXPECT_EQ(record.m_lKeyboard, 1);
        ++index;
    }
    IoT2InitItem ioT2;
    ASSERT_TRUE(table->initRecords().find(0, 172, ioT2));
    EXPECT_EQ(ioT2.m_lDiop2Value, 41);
    EXPECT_EQ(ioT2.m_lDiop1Value, -1);
    ResolverInitItem resolver;
    ASSERT_TRUE(table->findResolverInit(1, 30, resolver, 33));
    EXPECT_FALSE(resolver.m_bNoWrap);
    EXPECT_EQ(resolver.m_lWrapRange, 36000);
    EXPECT_EQ(resolver.m_lWrapThreshold, 30000);

    // The length sensors, the swing yoke's absolute encoder and the analog
    // output are created on the boom net, in the data's order.
    zel::io::IoTableImpl::setIoObjectNetReader([](const IOBase& object) -> std::int32_t {
        return object.getCanAddress().net;
    });
    // The count per net relies on the reader set above, which tells the table the net of an object
    // from its CAN address.
    EXPECT_EQ(table->countIoObjects(0), 0);
    ASSERT_EQ(table->countIoObjects(1), 4);
    const struct {
        std::int32_t module;
        char kind; // L length sensor, E encoder, A analog output
    } objects[] = {{82, 'L'}, {75, 'L'}, {62, 'E'}, {85, 'A'}};
    for (int i = 0; i < 4; ++i) {
        // The index counts the objects of net 1 in the order they were added, so index 2 is the
        // third object row of the data, module 62.
        IOBase* object = table->getIoObject(1, i);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getCanAddress().module, objects[i].module);
        // Building the table only creates the objects; no process is attached to them yet.
        EXPECT_EQ(object->getProcess(), nullptr);
        // Each object is tried against all three classes, so one of the wrong class fails twice:
        // for the class it lacks and for the one it has.
        EXPECT_EQ(dynamic_cast<LengthSensorInput*>(object) != nullptr, objects[i].kind == 'L') << i;
        EXPECT_EQ(dynamic_cast<AbsoluteEncoder*>(object) != nullptr, objects[i].kind == 'E') << i;
        EXPECT_EQ(dynamic_cast<AnalogOutBeckhoff*>(object) != nullptr, objects[i].kind == 'A') << i;
    }
    // The reader is static and thus shared by all tables of the process; it is taken away again so
    // that later tests do not inherit it.
    zel::io::IoTableImpl::setIoObjectNetReader(nullptr);

    // Reads the source data itself, to tie the objects found above to their rows. If the file
    // cannot be opened the loop reads nothing, and the count of four object rows below fails.
    std::ifstream in(KM_IO_TABLE_CSV);
    std::map<std::string, std::vector<std::string>> pending;
    std::string line;
    while (std::getline(in, line)) {
        // The kind is the text before the first comma; a line without a comma is taken whole and
        // matches none of the three kinds.
        const std::string kind = line.substr(0, line.find(','));
        if (kind == "object" || kind == "keyled" || kind == "keyledcreate") {
            pending[kind].push_back(line);
        }
    }
    ASSERT_EQ(pending["object"].size(), 4U);
    // Rows are kept in file order, so index 2 is the encoder on net 1, module 62, the same object
    // as at index 2 above.
    EXPECT_NE(pending["object"][2].find("AbsoluteEncoder,1,62,Angle,B377,232"), std::string::npos);
    EXPECT_EQ(pending["keyledcreate"].size(), 1U);
    ASSERT_EQ(pending["keyled"].size(), 4U);
    EXPECT_EQ(pending["keyled"][3], "keyled,all,0,DBI_OUT__R_LED_OP2_RIGHT_LED,163");
}

} // namespace
