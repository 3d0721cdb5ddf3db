// Tests of ZelObject serialization, singletons, atomics,
// platform functions, scoped locks and the module-information provider;
// Reference counting.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "CorePrintCapture.h"
#include "MemoryText.h"
#include "ZelBasic/Atomic.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Platform.h"
#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelMutexBase.h"
#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelText.h"

namespace {

using texttest::MemoryText;

class Plain : public ZelObject {
public:
    using ZelObject::serialize;
    long serialize(unsigned char*, long, bool) override { return 0; }
};

enum Colour { Red = 1, Blue = 0x01020304 };

using CoreObjectTest = coretest::CaptureFixture;

} // namespace

TEST_F(CoreObjectTest, DefaultStreamSerializeIsFailedCheck)
{
    Plain p;
    MemoryText t(MemoryText::ShortRead::WholeOnly);
    EXPECT_EQ(p.serialize(t, true), 0);
    EXPECT_EQ(capture.assertCount(), 1);
    EXPECT_NE(capture.text().find("ZelObject"), std::string::npos);
}

TEST_F(CoreObjectTest, LongBufferForm)
{
    unsigned char buffer[4] = {0, 0, 0, 0};
    std::int32_t v = 0x11223344;
    EXPECT_EQ(ZelObject::serialize(&v, buffer, 3, true), 0);
    EXPECT_EQ(capture.assertCount(), 1);
    EXPECT_EQ(ZelObject::serialize(&v, buffer, 4, true), 4);
    EXPECT_EQ(buffer[0], 0x44);
    EXPECT_EQ(buffer[3], 0x11);
    std::int32_t back = 0;
    EXPECT_EQ(ZelObject::serialize(&back, buffer, 4, false), 4);
    EXPECT_EQ(back, v);
    std::int32_t neg = -2;
    ZelObject::serialize(&neg, buffer, 4, true);
    EXPECT_EQ(buffer[0], 0xFE);
    EXPECT_EQ(buffer[3], 0xFF);
}

TEST_F(CoreObjectTest, OtherScalarBufferForms)
{
    unsigned char b[8];
    std::uint16_t us = 0xABCD;
    EXPECT_EQ(ZelObject::serialize(&us, b, 1, true), 0);
    EXPECT_EQ(ZelObject::serialize(&us, b, 2, true), 2);
    EXPECT_EQ(b[0], 0xCD);
    std::int16_t s = 0;
    EXPECT_EQ(ZelObject::serialize(&s, b, 2, false), 2);
    EXPECT_EQ(s, static_cast<std::int16_t>(0xABCD));
    char16_t wc = u'\x263A';
    EXPECT_EQ(ZelObject::serialize(&wc, b, 2, true), 2);
    EXPECT_EQ(b[0], 0x3A);
    double d = 1.5;
    EXPECT_EQ(ZelObject::serialize(&d, b, 7, true), 0);
    EXPECT_EQ(ZelObject::serialize(&d, b, 8, true), 8);
    EXPECT_EQ(b[7], 0x3F);
    EXPECT_EQ(b[6], 0xF8);
    double back = 0;
    ZelObject::serialize(&back, b, 8, false);
    EXPECT_EQ(back, 1.5);
    double f = 0.25;
    EXPECT_EQ(ZelObject::serializeAsFloat(&f, b, 4, true), 4);
    EXPECT_EQ(b[3], 0x3E);
    double fb = 0;
    ZelObject::serializeAsFloat(&fb, b, 4, false);
    EXPECT_EQ(fb, 0.25);
    bool flag = true;
    EXPECT_EQ(ZelObject::serialize(&flag, b, 0, true), 0);
    EXPECT_EQ(ZelObject::serialize(&flag, b, 1, true), 1);
    EXPECT_EQ(b[0], 1);
    b[0] = 7;
    flag = false;
    ZelObject::serialize(&flag, b, 1, false);
    EXPECT_TRUE(flag);
    char c = 'x';
    EXPECT_EQ(ZelObject::serialize(&c, b, 1, true), 1);
    unsigned char uc = 0;
    EXPECT_EQ(ZelObject::serialize(&uc, b, 1, false), 1);
    EXPECT_EQ(uc, 'x');
    Colour colour = Blue;
    EXPECT_EQ(ZelObject::serialize(&colour, b, 4, true), 4);
    EXPECT_EQ(b[0], 0x04);
    Colour cb = Red;
    ZelObject::serialize(&cb, b, 4, false);
    EXPECT_EQ(cb, Blue);
}

TEST_F(CoreObjectTest, TextForm)
{
    unsigned char b[8];
    char text[] = "abcdef";
    EXPECT_EQ(ZelObject::serializeText(text, b, 4, true), 4);
    EXPECT_EQ(std::memcmp(b, "abc", 4), 0);
    EXPECT_EQ(ZelObject::serializeText(text, b, 8, true), 7);
    EXPECT_EQ(ZelObject::serializeText(nullptr, b, 8, true), 1);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(ZelObject::serializeText(text, b, 0, true), 0);
    EXPECT_EQ(capture.assertCount(), 1);
    unsigned char in[6] = {'h', 'e', 'l', 'l', 'o', '!'};
    char out[6];
    EXPECT_EQ(ZelObject::serializeText(out, in, 6, false), 6);
    EXPECT_STREQ(out, "hello");
    unsigned char in2[6] = {'h', 'i', 0, 'x', 'x', 'x'};
    EXPECT_EQ(ZelObject::serializeText(out, in2, 6, false), 3);
    EXPECT_STREQ(out, "hi");
}

TEST_F(CoreObjectTest, StreamForms)
{
    MemoryText t(MemoryText::ShortRead::WholeOnly);
    std::int32_t l = 0x01020304;
    std::uint32_t ul = 0xA0B0C0D0u;
    std::int16_t s = -1;
    std::uint16_t us = 0x1234;
    double d = 2.0;
    double f = 0.5;
    bool b = true;
    char c = 'z';
    EXPECT_EQ(ZelObject::serialize(&l, t, true), 4);
    EXPECT_EQ(ZelObject::serialize(&ul, t, true), 4);
    EXPECT_EQ(ZelObject::serialize(&s, t, true), 2);
    EXPECT_EQ(ZelObject::serialize(&us, t, true), 2);
    EXPECT_EQ(ZelObject::serialize(&d, t, true), 8);
    EXPECT_EQ(ZelObject::serializeAsFloat(&f, t, true), 4);
    EXPECT_EQ(ZelObject::serialize(&b, t, true), 1);
    EXPECT_EQ(ZelObject::serialize(&c, t, true), 1);
    EXPECT_EQ(t.bytes.size(), 26u);
    EXPECT_EQ(t.bytes[0], 0x04);
    std::int32_t l2 = 0;
    std::uint32_t ul2 = 0;
    std::int16_t s2 = 0;
    std::uint16_t us2 = 0;
    double d2 = 0;
    double f2 = 0;
    bool b2 = false;
    char c2 = 0;
    ZelObject::serialize(&l2, t, false);
    ZelObject::serialize(&ul2, t, false);
    ZelObject::serialize(&s2, t, false);
    ZelObject::serialize(&us2, t, false);
    ZelObject::serialize(&d2, t, false);
    ZelObject::serializeAsFloat(&f2, t, false);
    ZelObject::serialize(&b2, t, false);
    ZelObject::serialize(&c2, t, false);
    EXPECT_EQ(l2, l);
    EXPECT_EQ(ul2, ul);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(us2, us);
    EXPECT_EQ(d2, d);
    EXPECT_EQ(f2, f);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(c2, c);
    std::int32_t untouched = 77;
    EXPECT_EQ(ZelObject::serialize(&untouched, t, false), 0);
    EXPECT_EQ(untouched, 77);
}

namespace {
std::atomic<int> g_constructions{0};
struct Counted {
    Counted()
    {
        ++g_constructions;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int value = 5;
};
struct Throwing {
    static int attempts;
    Throwing()
    {
        if (attempts++ == 0) {
            throw 1;
        }
    }
};
int Throwing::attempts = 0;
} // namespace

TEST_F(CoreObjectTest, TwoThreadsGetOneSingletonInstance)
{
    ZelStdMutex mutex("SingletonMutex");
    ZelMutexBase* previous = getSingletonMutex();
    if (previous == nullptr) {
        setSingletonMutex(&mutex);
    }
    Counted* seen[2] = {nullptr, nullptr};
    std::thread a([&] { seen[0] = Singleton<Counted>().instance(); });
    std::thread b([&] { seen[1] = Singleton<Counted>().instance(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(g_constructions.load(), 1);
    Singleton<Counted> holder;
    EXPECT_EQ(holder->value, 5);
    EXPECT_EQ(&*holder, seen[0]);
    if (previous == nullptr) {
        setSingletonMutex(nullptr);  // a failed check, stored all the same
        EXPECT_EQ(getSingletonMutex(), nullptr);
    }
}

TEST_F(CoreObjectTest, SingletonConstructionFailureRethrowsAndRetries)
{
    EXPECT_THROW(Singleton<Throwing>(), int);
    EXPECT_EQ(Singleton<Throwing>::peekInstance(), nullptr);
    EXPECT_NE(Singleton<Throwing>().instance(), nullptr);
}

struct SlowToBuild {
    static std::atomic<int> built;
    SlowToBuild()
    {
        ++built;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};
std::atomic<int> SlowToBuild::built{0};

TEST_F(CoreObjectTest, ThreadsBeforeTheSingletonMutexIsInstalledBuildOneInstance)
{
    ZelMutexBase* previous = getSingletonMutex();
    setSingletonMutex(nullptr);
    capture.clear();
    std::vector<std::thread> threads;
    std::vector<SlowToBuild*> seen(4, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = Singleton<SlowToBuild>::getInstance(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(SlowToBuild::built.load(), 1);
    for (SlowToBuild* instance : seen) {
        EXPECT_EQ(instance, seen[0]);
    }
    if (previous != nullptr) {
        setSingletonMutex(previous);
    }
}

TEST_F(CoreObjectTest, UnlockWithoutLockIsAFailedCheck)
{
    capture.clear();
    unlockSingletonMutex();
    EXPECT_EQ(capture.assertCount(), 1);
}

TEST_F(CoreObjectTest, SetSingletonMutexTwiceIsFailedCheck)
{
    ZelMutexBase* previous = getSingletonMutex();
    ZelStdMutex one;
    ZelStdMutex two;
    setSingletonMutex(nullptr);
    capture.clear();
    setSingletonMutex(&one);
    EXPECT_EQ(capture.assertCount(), 0);
    setSingletonMutex(&two);
    EXPECT_EQ(capture.assertCount(), 1);
    EXPECT_EQ(getSingletonMutex(), &two);
    lockSingletonMutex();
    unlockSingletonMutex();
    setSingletonMutex(nullptr);
    if (previous != nullptr) {
        setSingletonMutex(previous);
    }
}

TEST_F(CoreObjectTest, AtomicWrappers)
{
    std::int32_t v = 5;
    EXPECT_EQ(atomicExchange(&v, 9), 5);
    EXPECT_EQ(atomicIncrement(&v), 10);
    EXPECT_EQ(atomicDecrement(&v), 9);
    EXPECT_EQ(atomicCompareExchange(&v, 1, 3), 9);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(atomicCompareExchange(&v, 1, 9), 9);
    EXPECT_EQ(atomicRead(&v), 1);
    std::int32_t counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&counter] {
            for (int i = 0; i < 10000; ++i) {
                atomicIncrement(&counter);
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(counter, 40000);
}

TEST_F(CoreObjectTest, PlatformKeyCodes)
{
    EXPECT_EQ(platformKeyCode(0), 8u);
    EXPECT_EQ(platformKeyCode(1), 13u);
    EXPECT_EQ(platformKeyCode(12), 34u);
    EXPECT_EQ(platformKeyCode(13), 112u);
    EXPECT_EQ(platformKeyCode(24), 123u);
    EXPECT_EQ(platformKeyCode(25), 20u);
    EXPECT_EQ(platformKeyCode(27), 152u);
    EXPECT_EQ(platformKeyCode(28), 0u);
}

TEST_F(CoreObjectTest, DeleteFile)
{
    const char* name = "core_delete_me.tmp";
    {
        std::ofstream f(name);
        f << "x";
    }
    EXPECT_TRUE(deleteFile(name));
    EXPECT_FALSE(deleteFile(name));
    EXPECT_FALSE(deleteFile(nullptr));
}

namespace {
class FlakyMutex : public ZelMutexBase {
public:
    void lock() override { ++locks; }
    bool lock(std::uint32_t) override { return false; }
    void unlock() override
    {
        ++unlocks;
        throw 3;
    }
    int locks = 0;
    int unlocks = 0;
};
class FlakyPolicy : public zel::thread::ILockingPolicy {
public:
    void lock() override { ++locks; }
    void unlock() override
    {
        ++unlocks;
        throw 4;
    }
    int locks = 0;
    int unlocks = 0;
};
} // namespace

// The lockable each scoped lock is tried on.
template <class Lock>
struct FlakyLockable;
template <>
struct FlakyLockable<MutexLock> {
    using Type = FlakyMutex;
};
template <>
struct FlakyLockable<PolicyLock> {
    using Type = FlakyPolicy;
};

template <class Lock>
class ScopedLockTest : public ::testing::Test {};
using ScopedLocks = ::testing::Types<MutexLock, PolicyLock>;
TYPED_TEST_SUITE(ScopedLockTest, ScopedLocks);

TYPED_TEST(ScopedLockTest, UnlocksOnceAndNeverThrowsFromTheDestructor)
{
    typename FlakyLockable<TypeParam>::Type lockable;
    {
        TypeParam lock(&lockable);
        EXPECT_TRUE(lock.isLocked());
    }
    EXPECT_EQ(lockable.locks, 1);
    EXPECT_EQ(lockable.unlocks, 1);
    {
        TypeParam lock(lockable);
        EXPECT_ANY_THROW(lock.unlock());
        EXPECT_FALSE(lock.isLocked()) << "a throwing unlock is not tried again";
    }
    EXPECT_EQ(lockable.unlocks, 2);
    TypeParam none(static_cast<typename FlakyLockable<TypeParam>::Type*>(nullptr));
    EXPECT_FALSE(none.isLocked());
}

TEST_F(CoreObjectTest, MutexLockReleasesARealMutexOnUnlock)
{
    ZelStdMutex real;
    {
        MutexLock lock(real);
        lock.unlock();
        EXPECT_FALSE(lock.isLocked());
        EXPECT_TRUE(real.lock(10));
        real.unlock();
    }
}

namespace {
class FixedModuleInfo : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleNumber() const override { return 7; }
    std::int32_t getModuleIndex() const override { return 2; }
};
} // namespace

TEST_F(CoreObjectTest, ModuleInfoProviderDefaultsAndInstalled)
{
    ModuleInfoProvider* provider = ModuleInfoProvider::instance();
    EXPECT_EQ(provider, ModuleInfoProvider::instance());
    zel::IModuleInfo* before = provider->hasModuleInfo() ? provider->getModuleInfo() : nullptr;
    provider->setModuleInfo(nullptr);
    EXPECT_EQ(currentModuleNumber(), -1);
    EXPECT_EQ(currentModuleIndex(), -1);
    EXPECT_EQ(provider->getModuleInfo()->getModuleType(), 0);
    EXPECT_EQ(provider->getModuleInfo()->getNodeNumber(0, 1), 0);
    FixedModuleInfo info;
    provider->setModuleInfo(&info);
    EXPECT_EQ(currentModuleNumber(), 7);
    EXPECT_EQ(currentModuleIndex(), 2);
    provider->setModuleInfo(before);
}

namespace {
struct RefCountedObject : zel::util::RefCountingObject<zel::util::MultiThread> {
    static int deleted;
    ~RefCountedObject() override { ++deleted; }
};
int RefCountedObject::deleted = 0;
struct Local : zel::util::RefCountingObject<zel::util::SingleThread> {};
} // namespace

TEST_F(CoreObjectTest, RefCounting)
{
    RefCountedObject c;
    EXPECT_EQ(c.addRef(), 1);
    EXPECT_EQ(c.dropRef(), 0);
    for (int i = 0; i < 5; ++i) {
        c.addRef();
    }
    RefCountedObject copy(c);
    EXPECT_EQ(copy.getRefCount(), 0);
    EXPECT_EQ(c.getRefCount(), 5);
    Local l;
    EXPECT_EQ(l.addRef(), 1);
    EXPECT_EQ(l.addRef(), 2);
    EXPECT_EQ(l.dropRef(), 1);

    RefCountedObject* heap = new RefCountedObject();
    zel::util::intrusive_ptr_add_ref(heap);
    zel::util::intrusive_ptr_add_ref(heap);
    int before = RefCountedObject::deleted;
    zel::util::intrusive_ptr_release(heap);
    EXPECT_EQ(RefCountedObject::deleted, before);
    zel::util::intrusive_ptr_release(heap);
    EXPECT_EQ(RefCountedObject::deleted, before + 1);

    RefCountedObject shared;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&shared] {
            for (int i = 0; i < 10000; ++i) {
                shared.addRef();
                shared.dropRef();
                shared.addRef();
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(shared.getRefCount(), 40000);
}
