/*
 * Checks a copyable holder for a callable without arguments. Copies of a holder share one
 * callable, which the last of them destroys; a live-object counter makes this visible. Bound
 * methods, a plain function and a throwing method are then called through the same holder type.
 */
#include "base/Function.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A callable that counts its live copies.
struct CountingCallable
{
    static inline int live = 0;
    CountingCallable() { ++live; }
    // Declaring the copy constructor suppresses the implicit move, so moves are counted as copies
    // too.
    CountingCallable(const CountingCallable &) { ++live; }
    ~CountingCallable() { --live; }
    int operator()() { return 5; }
};

struct Worker
{
    int calls = 0;
    int last = 0;
    int step()
    {
        ++calls;
        return calls;
    }
    int take(int value)
    {
        last = value;
        return value * 2;
    }
    int fail() { throw std::runtime_error("job failed"); }
};

TEST(FunctionTest, CopiesShareOneCallableDeletedWithTheLastCopy)
{
    {
        auto *first = new function<int>(CountingCallable());
        EXPECT_EQ(1, CountingCallable::live) << "the holder keeps one copy of the callable";
        auto *second = new function<int>(*first);
        function<int> third(*second);
        EXPECT_EQ(1, CountingCallable::live) << "copying a holder copied the callable";
        EXPECT_EQ(5, third());
        // The original holder goes first, to show that the copies do not depend on it.
        delete first;
        delete second;
        EXPECT_EQ(1, CountingCallable::live);
        EXPECT_EQ(5, third());
    }
    EXPECT_EQ(0, CountingCallable::live);
}

TEST(FunctionTest, BindersCallMethodsOfTheirObject)
{
    // The binder keeps a pointer to the worker, so the worker must outlive the holder.
    Worker worker;
    {
        function<int> step(bind_funcobj(&Worker::step, &worker));
        EXPECT_EQ(1, step());
        EXPECT_EQ(2, step());
    }
    EXPECT_EQ(2, worker.calls) << "the bound object lives on";

    int argument = 21;
    function<int> take(bind_funcobj(&Worker::take, &worker, argument));
    argument = 99;
    EXPECT_EQ(42, take());
    EXPECT_EQ(21, worker.last) << "the argument is the one kept at binding time";
}

TEST(FunctionTest, PlainFunctionsAndExceptions)
{
    function<int> noop(noOpCallback);
    EXPECT_EQ(0, noop());
    EXPECT_EQ(0, noop());

    Worker worker;
    function<int> failing(bind_funcobj(&Worker::fail, &worker));
    // The holder does not catch: the exception reaches whoever makes the call.
    EXPECT_THROW(failing(), std::runtime_error);
}

} // namespace
