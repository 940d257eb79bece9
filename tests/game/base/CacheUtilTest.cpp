/*
 * Checks a typed cache in front of the preference store. A first read keeps what it found, or the
 * given default, and later reads return that even if the store changes behind it; a write goes to
 * both. A new engine starts with an empty cache, so each test makes its own.
 */
#include <gtest/gtest.h>

#include "game/base/CacheUtil.h"
#include "support/TestEngine.h"

TEST(CacheUtilTest, CachedReadsIgnoreLaterDirectWrites) {
    TestEngine test;
    PreferenceStore& store = test.engine->preferences();
    EXPECT_EQ(CacheUtil::Get("A", 5), 5);
    store.SetInt("A", 7);
    EXPECT_EQ(CacheUtil::Get("A", 0), 5);
    CacheUtil::Set("A", 9);
    EXPECT_EQ(CacheUtil::Get("A", 0), 9);
    EXPECT_EQ(store.GetInt("A"), 9);
}

TEST(CacheUtilTest, MapsAreSeparatePerType) {
    TestEngine test;
    CacheUtil::Set("B", "x");
    EXPECT_EQ(CacheUtil::Get("B", 0), 0);  // the string is not an int
    EXPECT_EQ(CacheUtil::Get("B", "y"), "x");
}

TEST(CacheUtilTest, BoolsAreStoredAsOneOrZero) {
    TestEngine test;
    CacheUtil::Set("C", true);
    EXPECT_EQ(test.engine->preferences().GetInt("C"), 1);
    EXPECT_FALSE(CacheUtil::GetBool("Absent"));
    EXPECT_TRUE(CacheUtil::GetBool("Absent", true));
    // D was not read before, so this value does come from the store; 3 counts as true.
    test.engine->preferences().SetInt("D", 3);
    EXPECT_TRUE(CacheUtil::GetBool("D", false));
}

TEST(CacheUtilTest, ANewEngineStartsWithAnEmptyCache) {
    {
        TestEngine first;
        CacheUtil::Set("E", 4);
    }
    TestEngine second;
    EXPECT_EQ(CacheUtil::Get("E", 1), 1);
}
