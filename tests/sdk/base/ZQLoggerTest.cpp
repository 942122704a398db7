/*
 * Exercises the debug print functions and the log writer by reading back what reached standard
 * output, standard error or a file. Log content goes through logLines, which checks the form of
 * every line before a test looks at names and texts. File tests work in a temporary folder, with
 * limits small enough to force rotation. The debug print state is shared by the whole program, so
 * tests that change it set it back. Rotation is tested both for the one-shot writeLog and for a
 * ZQLogger that is kept between lines.
 */
#include "base/ZQLogger.h"
#include "TempFolder.h"
#include "TextShape.h"
#include "base/DebugPrint.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

// The lines of a log file, each checked against the line format.
std::vector<std::pair<std::string, std::string>> logLines(const std::string &file)
{
    std::vector<std::pair<std::string, std::string>> lines;
    const std::string content = TempFolder::read(file);
    // A missing file passes this check, because it reads as empty and yields no lines.
    EXPECT_TRUE(content.empty() || content.back() == '\n') << file;
    size_t start = 0;
    while (start < content.size()) {
        const size_t end = content.find('\n', start);
        const std::string line = content.substr(start, end - start);
        // "YYYY-MM-DD hh:mm:ss,[name] text"
        const size_t close = line.find("] ", 21);
        // The prefix is 19 characters of date and time plus ",[", so the name starts at 21. It
        // ends at the first "] ", and for ",[N] a [b] c" the text is "a [b] c".
        if (line.size() > 21 && hasShape(line.substr(0, 21), "dddd-dd-dd dd:dd:dd,[") &&
            close != std::string::npos)
            lines.emplace_back(line.substr(21, close - 21), line.substr(close + 2));
        else
            ADD_FAILURE() << "badly formed line: " << line;
        start = end + 1;
    }
    return lines;
}

class DebugPrintTest : public ::testing::Test
{
protected:
    // Puts level and filter back to the defaults, on which ShippedStatePrintsNothing depends.
    void TearDown() override { debugPrintState() = DebugPrintState(); }
};

TEST_F(DebugPrintTest, ShippedStatePrintsNothing)
{
    testing::internal::CaptureStdout();
    // The return value is the number of characters written, so 0 means the print was suppressed.
    EXPECT_EQ(0, debugPrint(3, "A", "hidden %d\n", 1));
    EXPECT_EQ(0, debugPrint(1, "A", "hidden\n"));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST_F(DebugPrintTest, ThresholdAndFileFilter)
{
    debugPrintState().level = 3;
    testing::internal::CaptureStdout();
    // "rate=50%" and its newline are 9 characters. A level equal to the threshold is printed, a
    // higher one is not.
    EXPECT_EQ(9, debugPrint(3, "A", "%s=%d%%\n", "rate", 50));
    EXPECT_EQ(0, debugPrint(4, "A", "too high\n"));
    EXPECT_EQ("rate=50%\n", testing::internal::GetCapturedStdout()) << "a percent sign is written unchanged";

    debugPrintState().filter[0] = "A";
    // The filter takes effect through its count: with filterCount at 0 every name passes, whatever
    // the entries hold.
    debugPrintState().filterCount = 1;
    testing::internal::CaptureStdout();
    debugPrint(2, "B", "from B\n");
    debugPrint(2, "A", "from A\n");
    EXPECT_EQ("from A\n", testing::internal::GetCapturedStdout());

    // Long texts are cut at 2047 characters.
    debugPrintState().filterCount = 0;
    testing::internal::CaptureStdout();
    debugPrint(1, "A", "%s", std::string(3000, 'x').c_str());
    EXPECT_EQ(2047u, testing::internal::GetCapturedStdout().size());
}

// An error print reaches standard error only when VM_MORVANE_STDERR asks; otherwise it is a line
// of the library log beside the program, and the host's standard error stays clean.
TEST_F(DebugPrintTest, PrintErrorGoesToTheLibraryLogUnlessStandardErrorIsAsked)
{
    struct Case {
        const char *variable; // null: unset
        bool toStandardError;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    // This path is the real log beside the test program and not one in a temporary folder, so the
    // test has to remove old content itself.
    const std::string log = libraryLogPath("Morvane.log");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "(unset)");
        if (c.variable)
            setenv("VM_MORVANE_STDERR", c.variable, 1);
        else
            unsetenv("VM_MORVANE_STDERR");
        // Removed before each case, so that exactly one line, or no file at all, can be expected
        // afterwards.
        std::remove(log.c_str());
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, printError("ThreadManager::init", "CreateEvent failed!%s", "\n"));
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.toStandardError) {
            EXPECT_EQ("ThreadManager::init: CreateEvent failed!\n", err);
            EXPECT_FALSE(std::filesystem::exists(log));
        } else {
            EXPECT_EQ("", err);
            const auto lines = logLines(log);
            ASSERT_EQ(1u, lines.size());
            EXPECT_EQ("Morvane", lines[0].first);
            // The newline at the end of the message does not produce an empty second line in the
            // log.
            EXPECT_EQ("ThreadManager::init: CreateEvent failed!", lines[0].second);
        }
    }
    unsetenv("VM_MORVANE_STDERR");
}

TEST(ZQLoggerTest, LineFormat)
{
    TempFolder folder;
    const std::string path = folder.path("a.log");
    writeLog(path.c_str(), "ThreadException", "thread(x,1) running exception,message[boom]", 10240, 1);
    // The text is written as it stands and not used as a format, so the percent sign survives.
    writeLog(path.c_str(), "SystemStop", "100% done", 10240, 2);
    const auto lines = logLines(path);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("ThreadException", lines[0].first);
    EXPECT_EQ("thread(x,1) running exception,message[boom]", lines[0].second);
    EXPECT_EQ("SystemStop", lines[1].first);
    EXPECT_EQ("100% done", lines[1].second);
}

TEST(ZQLoggerTest, OneShotWriterMovesFullFileToDotOne)
{
    TempFolder folder;
    const std::string path = folder.path("ThreadException.log");
    // One byte below the limit of 10240, so the first line is still appended. That line has 44
    // characters and brings the file to 10283 bytes, and the second line then finds the file full.
    TempFolder::write(path, std::string(10239, 'a'));
    TempFolder::write(path + ".1", "older");

    writeLog(path.c_str(), "ThreadException", "first", 10240, 3);
    EXPECT_GT(std::filesystem::file_size(path), 10240u) << "the check comes before the line";
    EXPECT_EQ("older", TempFolder::read(path + ".1"));

    writeLog(path.c_str(), "ThreadException", "second", 10240, 3);
    // The moved file holds the filling and the first line, and the older content of .1 is gone.
    const std::string moved = TempFolder::read(path + ".1");
    EXPECT_EQ(std::string(10239, 'a'), moved.substr(0, 10239)) << "the older .1 was not replaced";
    EXPECT_NE(std::string::npos, moved.find(",[ThreadException] first\n"));
    const auto lines = logLines(path);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("second", lines[0].second);
    EXPECT_FALSE(std::filesystem::exists(path + ".2")) << "a fresh logger always rotates to .1";
}

TEST(ZQLoggerTest, KeptLoggerCyclesRotationNumbers)
{
    TempFolder folder;
    const std::string path = folder.path("cycle.log");
    ZQLogger logger;
    logger.init(path.c_str(), 1, 3); // every line fills the file
    for (int i = 0; i < 5; ++i)
        logger.write("N", std::to_string(i).c_str());
    // Line 0 went to the new file; each later line moved the previous file aside.
    EXPECT_EQ("4", logLines(path).at(0).second);
    EXPECT_EQ("3", logLines(path + ".1").at(0).second); // 4th rotation wrapped back to .1
    EXPECT_EQ("1", logLines(path + ".2").at(0).second);
    EXPECT_EQ("2", logLines(path + ".3").at(0).second);
    EXPECT_FALSE(std::filesystem::exists(path + ".4"));
}

TEST(ZQLoggerTest, MissingFolderAndUninitialisedLoggerWriteNothing)
{
    TempFolder folder;
    const std::string path = folder.path("missing/x.log");
    writeLog(path.c_str(), "N", "lost", 10240, 1);
    // The logger does not create missing folders; the line is dropped without an error reaching
    // the caller.
    EXPECT_FALSE(std::filesystem::exists(folder.path("missing")));

    ZQLogger logger;
    // The default level would hide the message, so it is raised for this one call and reset below,
    // as no fixture does it here.
    debugPrintState().level = 3;
    testing::internal::CaptureStdout();
    logger.write("N", "early");
    const std::string printed = testing::internal::GetCapturedStdout();
    debugPrintState() = DebugPrintState();
    EXPECT_NE(std::string::npos, printed.find("Logger is not inition,")) << printed;
    EXPECT_NE(std::string::npos, printed.find(",[N] early\n")) << printed;
}

TEST(ZQLoggerTest, FileMovedByAnotherWriterIsReopened)
{
    TempFolder folder;
    const std::string path = folder.path("shared.log");
    ZQLogger logger;
    logger.init(path.c_str(), 10240, 2);
    logger.write("N", "one");
    std::filesystem::rename(path, path + ".moved");
    // On Linux an open file follows a rename, so without a fresh look at the path "two" would land
    // in the moved file.
    logger.write("N", "two");
    std::filesystem::remove(path);
    logger.write("N", "three");
    // "two" went away with the removed file, so the new file holds "three" alone and the moved one
    // holds "one".
    ASSERT_EQ(1u, logLines(path).size());
    EXPECT_EQ("three", logLines(path)[0].second);
    EXPECT_EQ(1u, logLines(path + ".moved").size());
}

TEST(ZQLoggerTest, LinesOfOtherWritersCountTowardsTheLimit)
{
    TempFolder folder;
    const std::string path = folder.path("two.log");
    ZQLogger logger;
    logger.init(path.c_str(), 100, 2);
    logger.write("Kept", "first");
    // The first line has 33 characters and this one 149. Together they pass the logger's limit of
    // 100, although its own line does not. The large limit given here keeps writeLog from rotating
    // the file itself.
    writeLog(path.c_str(), "Other", std::string(120, 'o').c_str(), 100000, 1);
    logger.write("Kept", "second");
    ASSERT_EQ(1u, logLines(path).size());
    EXPECT_EQ("second", logLines(path)[0].second);
    // Both earlier lines were moved together, so the size checked was that of the file and not a
    // count of the logger's own output.
    EXPECT_EQ(2u, logLines(path + ".1").size());
}

TEST(ZQLoggerTest, ThreadsShareOneLoggerWithoutTornLines)
{
    TempFolder folder;
    const std::string path = folder.path("threads.log");
    ZQLogger logger;
    // 800 lines of 78 characters are 62400 bytes, far below this limit of 1048576, so no rotation
    // splits the lines over two files.
    logger.init(path.c_str(), 1 << 20, 2);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&logger, t] {
            const std::string text = "worker " + std::to_string(t) + std::string(40, 'x');
            for (int i = 0; i < 200; ++i)
                logger.write("Worker", text.c_str());
        });
    }
    for (auto &thread : threads)
        thread.join();
    const auto lines = logLines(path);
    ASSERT_EQ(800u, lines.size());
    for (const auto &line : lines)
        EXPECT_EQ(48u, line.second.size()) << line.second;
}

TEST(ZQLoggerTest, LogFolderBesideTheExecutable)
{
    char exe[4096] = {};
    // readlink adds no terminator; the zeroed array and the byte held back supply it.
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    const std::filesystem::path expected = std::filesystem::path(exe).parent_path() / "log";
    // The folder follows from the location of the program, so the working directory has no
    // influence on it.
    EXPECT_EQ(expected.string(), libraryLogFolder());
    EXPECT_EQ((expected / "ffmpegDxva2.log").string(), libraryLogPath("ffmpegDxva2.log"));
}

} // namespace
