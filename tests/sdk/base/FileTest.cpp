/*
 * Exercises two file wrappers and a string splitter, with a temporary folder for the files that
 * get created. Both wrappers take an integer of open flags, and the contents are read back through
 * TempFolder, independently of the wrapper under test. Refused opens, calls on a closed file and a
 * failing write are covered beside the normal path.
 */
#include "TempFolder.h"
#include "base/SplitString.h"
#include "base/StdFile.h"
#include "base/WinFile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(StdFileTest, OpenFlagsToModes)
{
    struct Case
    {
        int flags;
        const char *mode;
    };
    // Exactly one of the bits 0x01, 0x02 and 0x04 must be set, or there is no mode. With 0x02, the
    // bit 0x40 turns appending into truncating. With 0x04 it takes 0x20 and 0x40 together to
    // truncate: 0x44 stays "r+b" while 0x64 gives "w+b".
    const Case cases[] = {
        {0x01, "rb"},    {0x02, "ab"},    {0x22, "ab"},    {0x42, "wb"},    {0x04, "r+b"},
        {0x44, "r+b"},   {0x24, "a+b"},   {0x64, "w+b"},   {0x03, nullptr}, {0x06, nullptr},
        {0x00, nullptr}, {0x20, nullptr}, {0x07, nullptr},
    };
    for (const Case &c : cases) {
        const char *mode = StdFile::modeOf(c.flags);
        if (c.mode)
            EXPECT_STREQ(c.mode, mode) << std::hex << c.flags;
        else
            EXPECT_EQ(nullptr, mode) << std::hex << c.flags;
    }
}

TEST(StdFileTest, WritesAppendsAndReportsSize)
{
    TempFolder folder;
    const std::string path = folder.path("a.bin");
    StdFile file;
    EXPECT_FALSE(file.open(path.c_str(), 0x03));
    EXPECT_FALSE(std::filesystem::exists(path)) << "a refused open touched the file system";
    EXPECT_FALSE(file.open(nullptr, 0x02));
    // On a file that is not open, write and size answer -1 and flush fails, yet close succeeds.
    EXPECT_EQ(-1, file.write("x", 1));
    EXPECT_EQ(-1, file.size());
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.flush());

    ASSERT_TRUE(file.open(path.c_str(), 0x22));
    EXPECT_EQ(3, file.write("abc", 3));
    EXPECT_EQ(-1, file.write(nullptr, 3));
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(3, file.size());
    EXPECT_TRUE(file.close());
    // Flag 0x02 opens in mode "ab", so the new bytes follow the "abc" already there.
    ASSERT_TRUE(file.open(path.c_str(), 0x02));
    file.write("de", 2);
    file.close();
    EXPECT_EQ("abcde", TempFolder::read(path));

    // A missing parent folder is not created, even with 0x20 set.
    EXPECT_FALSE(file.open(folder.path("missing/a.bin").c_str(), 0x22));
}

TEST(WinFileTest, CreateTruncateAndPosition)
{
    TempFolder folder;
    // The name holds a non-ASCII character as UTF-8 bytes, so the later read also proves that the
    // name reached the file system unchanged.
    const std::string path = folder.path("\xE6\xB5\x8B.ts");
    WinFile file;
    EXPECT_FALSE(file.open(nullptr, 0x62));
    EXPECT_FALSE(file.open(path.c_str(), 0x02)) << "no create flag, no file";
    EXPECT_EQ(-1, file.write("x", 1));

    // 0x62 combines 0x02 for writing, 0x20 for creating and 0x40 for truncating.
    ASSERT_TRUE(file.open(path.c_str(), 0x62));
    EXPECT_EQ(6, file.write("abcdef", 6));
    EXPECT_EQ(-1, file.write(nullptr, 1));
    EXPECT_TRUE(file.close());
    EXPECT_EQ("abcdef", TempFolder::read(path));

    // Create without truncate keeps the content and writes from the start.
    WinFile again;
    ASSERT_TRUE(again.open(path.c_str(), 0x22));
    EXPECT_EQ(2, again.write("XY", 2));
    again.close();
    EXPECT_EQ("XYcdef", TempFolder::read(path));

    WinFile truncating;
    ASSERT_TRUE(truncating.open(path.c_str(), 0x62));
    truncating.close();
    EXPECT_EQ("", TempFolder::read(path));
}

TEST(WinFileTest, FailedWriteClosesTheFile)
{
    WinFile file;
    // On Linux /dev/full opens normally but fails every write with "no space left". It already
    // exists, so no create flag is needed.
    ASSERT_TRUE(file.open("/dev/full", 0x02));
    EXPECT_EQ(-1, file.write("abc", 3));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(-1, file.write("abc", 3));
}

TEST(SplitStringTest, PiecesIncludingEmptyOnes)
{
    struct Case
    {
        std::string text;
        std::string delimiter;
        std::vector<std::string> pieces;
    };
    // Each delimiter found adds a piece, so "a,b,,c," with four commas gives five, the last one
    // empty. Empty text gives none, and an empty delimiter leaves the text whole.
    const Case cases[] = {
        {"a,b,,c,", ",", {"a", "b", "", "c", ""}},
        {"", ",", {}},
        {"whole", ",", {"whole"}},
        {",", ",", {"", ""}},
        {"1;2", ";", {"1", "2"}},
        {"a::b", "::", {"a", "b"}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> out;
        splitString(c.text, out, c.delimiter);
        EXPECT_EQ(c.pieces, out) << "'" << c.text << "'";
    }
    // The pieces are added behind what the vector already holds; a caller that reuses a vector
    // must clear it.
    std::vector<std::string> kept{"old"};
    splitString("x,y", kept, ",");
    EXPECT_EQ((std::vector<std::string>{"old", "x", "y"}), kept);
}

} // namespace
