// The hardware system facade answers what the installed module information
// answers, and is one object per process.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/hw/System.h"

namespace {

// Module 12 is type 6, index 2; texts are kept as given.
class SystemTestModuleInfo : public zel::DefaultModuleInfo {
public:
    // Installs itself for the whole process, so the object must outlive each use of the facade in
    // its test. The destructor takes it out again, which leaves the default answers to the next
    // test.
    SystemTestModuleInfo() { ModuleInfoProvider::instance()->setModuleInfo(this); }
    ~SystemTestModuleInfo() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
    // The provider holds the address of this one object; a copy would not be the installed one,
    // yet its destructor would uninstall it.
    SystemTestModuleInfo(const SystemTestModuleInfo&) = delete;
    SystemTestModuleInfo& operator=(const SystemTestModuleInfo&) = delete;

    std::int32_t getModuleType() const override { return 6; }
    std::int32_t getModuleIndex() const override { return 2; }
    std::int32_t getModuleNumber() const override { return 12; }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        // The three lookups agree with each other: 6 and 2 give 12, and 12 gives back 6 and 2.
        // Anything else is -1.
        return type == 6 && index == 2 ? 12 : -1;
    }
    std::int32_t getModuleTypeOf(std::int32_t module) const override { return module == 12 ? 6 : -1; }
    std::int32_t getModuleIndexOf(std::int32_t module) const override { return module == 12 ? 2 : -1; }
    ZelString getMainNetName() const override { return "Drill"; }
    ZelString getCurrentNetName() const override { return "Drill2"; }
    ZelString getOwnText() const override { return "CCI"; }
    ZelString getSecondText(std::int32_t module) const override { return module == 12 ? "cci-2" : ""; }
    ZelString getOwnSecondText() const override { return getSecondText(12); }
    ZelString getFirstMapText(std::int32_t first, std::int32_t second) const override
    {
        // find() instead of the index operator, so that asking for an unknown pair adds no entry
        // to the map.
        const auto found = m_pairs.find({first, second});
        return found == m_pairs.end() ? ZelString() : found->second;
    }
    void setFirstMapText(std::int32_t first, std::int32_t second, const ZelString& text) override
    {
        m_pairs[{first, second}] = text;
    }
    // Adds the first number of each pair that carries the text, in ascending order of the pairs.
    // With "boom" under (3, 4) and (5, 1) the keys are 3 and 5. The list is not cleared, and the
    // result looks at its total count, so callers pass an empty one.
    bool findFirstMapKeys(const ZelString& text, ZelList<std::int32_t>& keys) const override
    {
        for (const auto& entry : m_pairs) {
            if (entry.second == text) {
                keys.addTail(entry.first.first);
            }
        }
        return keys.count() > 0;
    }
    ZelString getSecondMapText(std::int32_t key) const override
    {
        const auto found = m_singles.find(key);
        return found == m_singles.end() ? ZelString() : found->second;
    }
    void setSecondMapText(std::int32_t key, const ZelString& text) override { m_singles[key] = text; }

private:
    std::map<std::pair<std::int32_t, std::int32_t>, ZelString> m_pairs;
    std::map<std::int32_t, ZelString> m_singles;
};

} // namespace

TEST(HwSystemTest, EveryOperationAnswersWhatTheModuleInformationAnswers)
{
    SystemTestModuleInfo info;
    zel::hw::ISystem* system = zel::hw::getSystem();
    // The same address twice shows that the facade is a single object.
    EXPECT_EQ(system, zel::hw::getSystem());

    EXPECT_EQ(system->getModuleNumber(6, 2), 12);
    EXPECT_EQ(system->getModuleNumber(6, 3), -1);
    EXPECT_EQ(system->getModuleType(12), 6);
    EXPECT_EQ(system->getModuleIndex(12), 2);
    // An unknown module number is passed through as -1 and is no error.
    EXPECT_EQ(system->getModuleIndex(99), -1);
    EXPECT_EQ(system->getCurrentModuleType(), 6);
    EXPECT_EQ(system->getCurrentModuleIndex(), 2);
    EXPECT_EQ(system->getCurrentModuleNumber(), 12);
    EXPECT_FALSE(system->isSimulated());
    EXPECT_STREQ(system->getMainNetName().c_str(), "Drill");
    EXPECT_STREQ(system->getCurrentNetName().c_str(), "Drill2");
    EXPECT_STREQ(system->getOwnText().c_str(), "CCI");
    EXPECT_STREQ(system->getOwnSecondText().c_str(), "cci-2");
    EXPECT_STREQ(system->getSecondText(12).c_str(), "cci-2");

    system->setFirstMapText(3, 4, "boom");
    system->setFirstMapText(5, 1, "boom");
    EXPECT_STREQ(system->getFirstMapText(3, 4).c_str(), "boom");
    ZelList<std::int32_t> keys;
    EXPECT_TRUE(system->findFirstMapKeys("boom", keys));
    // Both pairs with the text "boom" count, although their second numbers differ.
    EXPECT_EQ(keys.count(), 2);
    ZelList<std::int32_t> none;
    EXPECT_FALSE(system->findFirstMapKeys("feed", none));
    system->setSecondMapText(7, "rig");
    EXPECT_STREQ(system->getSecondMapText(7).c_str(), "rig");
    // A key that was not set answers with an empty text.
    EXPECT_STREQ(system->getSecondMapText(8).c_str(), "");
}

TEST(HwSystemTest, WithoutInstalledInformationTheDefaultAnswersPassThrough)
{
    zel::hw::ISystem* system = zel::hw::getSystem();
    // Holds only while no other module information is installed, which is why the class above
    // uninstalls itself in its destructor.
    EXPECT_EQ(system->getCurrentModuleNumber(), -1);
    EXPECT_EQ(system->getModuleNumber(0, 0), -1);
    EXPECT_STREQ(system->getOwnText().c_str(), "");
}
