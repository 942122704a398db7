// Error texts: table sizes, samples from every table, the unknown fallback.
#include "base/ErrorInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Checks the shape of the tables: their number and sizes, negative codes without repeats inside a
// table, and texts that end inside their arrays.
TEST(ErrorInfo, TablesHoldTheirEntriesInSearchOrder)
{
    int count = 0;
    const ErrorTable *tables = errorTables(count);
    ASSERT_EQ(count, 7);
    const int sizes[] = {20, 6, 27, 19, 11, 34, 53};
    for (int t = 0; t < count; ++t) {
        EXPECT_EQ(tables[t].count, sizes[t]) << "table " << t + 1;
        // The set is new for each table, because a code may stand in two tables, as -652 does, but
        // not twice in one.
        std::set<int> codes;
        for (int i = 0; i < tables[t].count; ++i) {
            const ErrorEntry &e = tables[t].entries[i];
            EXPECT_LT(e.code, 0);
            EXPECT_TRUE(codes.insert(e.code).second) << e.code;
            // strnlen returns the array's size when it finds no terminating zero, so a smaller
            // result proves there is one.
            EXPECT_LT(strnlen(e.text, sizeof e.text), sizeof e.text) << e.code;
        }
    }
    // Two long texts are checked by length, which would show a cut. The 73 counts bytes, including
    // the two non-ASCII ones in the middle.
    EXPECT_EQ(getErrorText(-235).size(), 73u);
    EXPECT_EQ(getErrorText(-306).size(), 75u);
}

TEST(ErrorInfo, SamplesFromEveryTable)
{
    struct Case
    {
        int code;
        const char *text;
    };
    // The texts are compared byte for byte, odd spelling and spacing included: -238 has two blanks
    // in a row and -234 ends with one. Tidying a text in the tables or here breaks the match.
    const Case cases[] = {
        // general
        {-2, "There is no enough memory available for allocating."},
        {-15, "System was already timeout."},
        {-17, "It needn't the SSL encryption"},
        {-652, "General SOAP invoking error."}, // also in the device table; this one wins
        // command
        {-401, "It's an unknown command."},
        {-406, "Command version is incorrect."},
        // network
        {-201, "Network socket was not created."},
        {-207, "Cannot accept client's connecting request;Accepting connection failed."},
        {-232, "Cannot create data header; Creating data header failed"},
        {-234, "Failed to create data packet "},
        {-235, "Error occurred while analyzing RTP extend field\xA3\xBBRTP extend header error."},
        {-238, "Socket send again  without clog"},
        // files, disks and ports
        {-101, "File did not existed."},
        {-114, "The disk formating."},
        {-155, "Error occurred when writing data to USB."},
        // database
        {-301, "Failed to open database."},
        {-306, "Error occurred while executing database insertion;Database insertion error;"},
        {-311, "Recordset is empty"},
        // device, video and audio
        {-501, "It's an unexpected response."},
        {-519, "validate code."},
        {-555, "Failed to Device decoder shortage."},
        {-651, "The video OSD character overload"},
        // recording and storage
        {-701, "The disk has no free space."},
        {-702, "Failed to open record file ."},
        {-725, "File seek failed."},
        {-752, "File seek failed."},
        {-753, "It is record invalid date."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getErrorText(c.code), c.text) << c.code;
}

TEST(ErrorInfo, UnknownCodes)
{
    // Besides zero, positive numbers and the smallest int, the list holds codes that lie near
    // known ones, such as -239 just past -238. A lookup that went by range instead of by exact
    // code would fail here.
    for (int code : {-1, 0, 1, 100, -111, -219, -229, -239, -554, -663, -999, -2147483647 - 1})
        EXPECT_EQ(getErrorText(code), "Unknown Error.") << code;
    // The object form has the same fallback as the free function.
    ErrorInfo own;
    EXPECT_EQ(own.getMessage(-22), "Unknown Error.");
    EXPECT_EQ(own.getMessage(-8), "Invalid parameter.");
}

TEST(ErrorInfo, ConcurrentCallersGetTheirOwnText)
{
    std::vector<std::thread> threads;
    // Each thread adds only to its own element, so the counters need no lock.
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &wrong] {
            // Odd and even threads ask for different texts, so a text buffer shared between
            // callers would show up as a mismatch.
            const int code = t % 2 ? -210 : -508;
            const std::string expected = t % 2 ? "Sending data failed." : "Login password is incorrect.";
            for (int i = 0; i < 2000; ++i)
                wrong[t] += getErrorText(code) != expected;
        });
    // The counters may be read only after the joins, which make the threads' writes visible here.
    for (auto &th : threads)
        th.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}
