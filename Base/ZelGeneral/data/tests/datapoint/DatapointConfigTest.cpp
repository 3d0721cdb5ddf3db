/*
 * Pins down what identifies a datapoint: a key made of a text and an integer discriminator, which
 * decides equality and hash. Database configurations derive that key from item id, unit and index,
 * while whole vectors use -1 as discriminator. The last tests cover clone, which reduces database
 * configurations to plain ones but leaves key and name intact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "ZelBasic/ByteHash.h"
#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/GroupConfig.h"

using namespace zel::datapoint;

TEST(DatapointConfigTest, KeysCompareTextAndDiscriminatorOnly)
{
    const DatapointConfig a(ZelString("Pressure"), 3);
    const DatapointConfig sameKey(ZelString("Pressure"), 3);
    const DatapointConfig otherIndex(ZelString("Pressure"), 4);
    // Differs from the first text only in its last character, and the next one only in length, so
    // a comparison that stops early would take them for equal.
    const DatapointConfig otherText(ZelString("Pressurf"), 3);
    const DatapointConfig prefix(ZelString("Pressur"), 3);

    EXPECT_EQ(a.getKey(), sameKey.getKey());
    EXPECT_EQ(a.getKey().hash(), sameKey.getKey().hash());
    EXPECT_NE(a.getKey(), otherIndex.getKey());
    EXPECT_NE(a.getKey(), otherText.getKey());
    EXPECT_NE(a.getKey(), prefix.getKey());
    EXPECT_EQ(VectorDatapointConfig(ZelString("Pressure")).getKey(),
              DatapointConfig(ZelString("Pressure"), -1).getKey());
}

TEST(DatapointConfigTest, TheHashRunsOverTheTextAndThenTheLittleEndianDiscriminator)
{
    const DatapointKey key(ZelString("ab"), 0x01020304);
    const unsigned char discriminator[4] = {0x04, 0x03, 0x02, 0x01};
    // The hash of the text, started with 0, is the start value for the hash of the discriminator.
    // Swapping the two steps or using the host's byte order would give other hashes.
    const std::uint32_t expected = zel::bytes::hashBytes(discriminator, 4, zel::bytes::hashBytes("ab", 2, 0));
    EXPECT_EQ(key.hash(), expected);
    EXPECT_EQ(hash_value(key), expected);
}

TEST(DatapointConfigTest, DatabaseKeysRunItemIdAndUnitTogetherWithTheIndexAsDiscriminator)
{
    const DbDatapointConfig named(DataBaseIdent(1234, 5, 2), ZelString("Pressure"));
    // The decimal id 1234 is followed directly by the unit 5, with no separator.
    EXPECT_STREQ(named.getKey().getText().c_str(), "12345");
    EXPECT_EQ(named.getKey().getDiscriminator(), 2);
    EXPECT_STREQ(named.getName().c_str(), "Pressure");
    EXPECT_EQ(named.getDataBaseIdent().index, 2);

    const DbDatapointConfig unnamed(DataBaseIdent(1234, 5, 2));
    EXPECT_TRUE(unnamed.getName().isEmpty());
    EXPECT_EQ(named.getKey(), unnamed.getKey()) << "names take no part in keys";

    const DbVectorDatapointConfig vector(1234, 5);
    const DbDatapointConfig wholeItem(DataBaseIdent(1234, 5, -1));
    EXPECT_EQ(vector.getKey(), wholeItem.getKey());
    EXPECT_EQ(vector.getDataBaseIdent().index, -1);
    EXPECT_TRUE(vector.getName().isEmpty());
    // The conversion needs a single, unambiguous DatapointConfig base. Equal addresses then show
    // that both ways lead to the same key object and not to two copies.
    const DatapointConfig& asBase = vector;
    EXPECT_EQ(&asBase.getKey(), &static_cast<const VectorDatapointConfig&>(vector).getKey())
        << "one DatapointConfig part";
}

TEST(DatapointConfigTest, CloningADatabaseConfigurationGivesAPlainConfiguration)
{
    const DbDatapointConfig db(DataBaseIdent(77, 1, 3), ZelString("Flow"));
    const DbVectorDatapointConfig vector(77, 1);
    // The casts give both entries one pointer type, without which the type of the braced list
    // could not be deduced.
    for (const DatapointConfig* original : {static_cast<const DatapointConfig*>(&db),
                                            static_cast<const DatapointConfig*>(&vector)}) {
        // The caller owns the clone, hence the smart pointer.
        std::unique_ptr<DatapointConfig> copy(original->clone());
        const DatapointConfig& copied = *copy;
        // typeid of a reference to a polymorphic class yields the class of the object itself, so
        // this excludes any derived class.
        EXPECT_EQ(typeid(copied), typeid(DatapointConfig));
        EXPECT_EQ(copy->getKey(), original->getKey());
        EXPECT_EQ(copy->getName(), original->getName());
    }
}

TEST(DatapointConfigTest, GroupConfigurationsCloneThemselves)
{
    const GroupConfig group(ZelString("Drill"));
    std::unique_ptr<GroupConfig> copy(group.clone());
    EXPECT_STREQ(copy->getName().c_str(), "Drill");
}
