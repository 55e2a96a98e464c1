/*
 * Checks how files are replaced, read and appended to when something unexpected stands in the way.
 * ReplaceFile and AppendToFile return an error, so false means success in these tests, while a
 * false result of ReadFile means that there is no content. A second temporary folder stands for
 * files that belong to someone else, and the tests check that links into it change nothing there.
 */
#include "engine/storage/Files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// More than a signed 32-bit number can hold, so a size cut to 32 bits would show.
constexpr std::uintmax_t SPARSE_BYTES = 3'000'000'000;

}  // namespace

TEST(Files, TheTemporaryFileIsMadeAnewWhateverStandsAtItsName) {
    const TempFolder folder;
    const TempFolder outside;
    outside.Write("theirs", "someone else's");
    const fs::path file = folder.Path() / "save";
    const fs::path temporary = folder.Path() / "save.tmp";
    // In turn: a link to an existing file, one to a file that does not exist, one to a folder, and
    // a leftover longer than the new bytes, whose tail would show if it were written over in
    // place.
    const std::function<void()> planted[] = {
        [&] { fs::create_symlink(outside.Path() / "theirs", temporary); },
        [&] { fs::create_symlink(outside.Path() / "new", temporary); },
        [&] { fs::create_symlink(outside.Path(), temporary); },
        [&] { folder.Write("save.tmp", "left by a write that was cut short, and longer than the new bytes"); },
    };
    for (std::size_t plant = 0; plant < std::size(planted); ++plant) {
        SCOPED_TRACE(plant);
        planted[plant]();
        EXPECT_FALSE(ReplaceFile(file, "new bytes", Durability::Cached));
        EXPECT_EQ(ReadFile(file, MEBIBYTE), "new bytes");
        // symlink_status looks at the name itself. A plain exists follows links and would miss one
        // that points nowhere.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_EQ(outside.Read("theirs"), "someone else's");
        EXPECT_FALSE(fs::exists(outside.Path() / "new"));
        EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), {}), 1);
    }

    // What cannot be taken away stays, and so do the old bytes.
    fs::create_directory(temporary);
    EXPECT_TRUE(ReplaceFile(file, "newer bytes", Durability::Cached));
    EXPECT_EQ(ReadFile(file, MEBIBYTE), "new bytes");
}

TEST(Files, AFileBeyondItsBoundIsNotReadAndTheLogSaysSo) {
    const TempFolder folder;
    const fs::path sparse = folder.Path() / "sparse";
    folder.Write("sparse", "");
    // Lengthens the file without writing data, so on common file systems the size takes up hardly
    // any disk space.
    ASSERT_EQ(truncate(sparse.c_str(), SPARSE_BYTES), 0);
    folder.Write("bound", std::string(1000, 'x'));
    ASSERT_EQ(mkfifo((folder.Path() / "fifo").c_str(), 0600), 0);

    const LogCapture log;
    EXPECT_FALSE(ReadFile(sparse, 64 * MEBIBYTE));
    // Checked right after the first read, before the reads below can add warnings of their own.
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("holds 3000000000 bytes")));
    EXPECT_EQ(ReadFile(folder.Path() / "bound", 1000).value_or("").size(), 1000u);
    // The bound itself is allowed: 1000 bytes pass with a bound of 1000 and fail with 999.
    EXPECT_FALSE(ReadFile(folder.Path() / "bound", 999));
    // Opening a pipe for reading normally blocks until someone writes, which would hang the test.
    EXPECT_FALSE(ReadFile(folder.Path() / "fifo", MEBIBYTE)) << "and it does not wait for a writer";
    EXPECT_FALSE(ReadFile(folder.Path(), MEBIBYTE));
    EXPECT_FALSE(ReadFile(folder.Path() / "none", MEBIBYTE));
}

TEST(Files, ALogGrowsWhereItLiesAndNeverThroughALink) {
    const TempFolder folder;
    const TempFolder outside;
    outside.Write("theirs", "someone else's");
    const fs::path log = folder.Path() / "analytics.log";
    // The first append also creates the file.
    EXPECT_FALSE(AppendToFile(log, "one\n"));
    EXPECT_FALSE(AppendToFile(log, "two\n"));
    EXPECT_EQ(ReadFile(log, MEBIBYTE), "one\ntwo\n");

    fs::remove(log);
    fs::create_symlink(outside.Path() / "theirs", log);
    // The link leads to a writable file, so an append that followed it would succeed and change
    // the other folder.
    EXPECT_TRUE(AppendToFile(log, "three\n"));
    EXPECT_EQ(outside.Read("theirs"), "someone else's");
}
