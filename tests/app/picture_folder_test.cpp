/*
 * Checks the folder that demonstration pictures are saved into. Prepare makes the folder and
 * reports a problem as text, and each NextDemonstration starts a new number shared by the pictures
 * saved under it. Names continue after the highest number already in the folder. A failed save is
 * reported once on the error stream and later saves go on; an existing file is never replaced, and
 * Unprepare removes only the folders Prepare made.
 */
#include "app/picture_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of the test's own under the system's temporary folder.
class PictureFolderTest : public testing::Test {
protected:
    // Each test gets a folder named after itself, cleared first so that leftovers from an earlier
    // run cannot change the numbering.
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("quorin-pictures-" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

// The smallest picture the tests save; only file names and counts are checked here, never the
// picture's text.
DotPicture OneVertex() {
    DotPicture picture;
    picture.nodes = {{'A', ""}};
    return picture;
}

TEST_F(PictureFolderTest, MakesTheFolderAndNumbersPicturesByDemonstration) {
    std::ostringstream errors;
    // Neither a nor b exists yet, so Prepare must make both.
    PictureFolder folder((root_ / "a" / "b").string(), errors);
    // An empty string from Prepare means success; otherwise it is the message.
    ASSERT_EQ(folder.Prepare(), "");
    folder.NextDemonstration();
    folder.Save("kruskal", OneVertex());
    folder.NextDemonstration();
    folder.Save("traversal-dfs", OneVertex());
    folder.Save("traversal-bfs", OneVertex());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / "a" / "b")) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"01-kruskal.dot", "02-traversal-bfs.dot",
                                               "02-traversal-dfs.dot"}));
    EXPECT_EQ(errors.str(), "");
}

TEST_F(PictureFolderTest, AFailedWriteIsReportedOnceAndTheSessionGoesOn) {
    std::ostringstream errors;
    PictureFolder folder(root_.string(), errors);
    ASSERT_EQ(folder.Prepare(), "");
    // Removed after Prepare, so both saves below fail, yet the expected text holds only the first
    // failure.
    fs::remove_all(root_); // the folder goes away under the session
    folder.NextDemonstration();
    folder.Save("kruskal", OneVertex());
    folder.NextDemonstration();
    folder.Save("dijkstra", OneVertex());
    EXPECT_EQ(errors.str(), "quorin-demos: cannot write " + (root_ / "01-kruskal.dot").string() +
                                ": No such file or directory; the session goes on\n");
}

TEST_F(PictureFolderTest, AFileInTheWayIsAProblem) {
    fs::create_directories(root_);
    std::ofstream(root_ / "file") << "x";
    std::ostringstream errors;
    PictureFolder folder((root_ / "file").string(), errors);
    // Prepare's message has no program prefix, unlike the ones Save writes to the error stream.
    EXPECT_EQ(folder.Prepare(), "cannot create " + (root_ / "file").string() + ": Not a directory");
}

TEST_F(PictureFolderTest, UnprepareRemovesOnlyTheFoldersPrepareMade) {
    fs::create_directories(root_ / "kept");
    std::ostringstream errors;
    PictureFolder folder((root_ / "kept" / "new" / "pictures").string(), errors);
    ASSERT_EQ(folder.Prepare(), "");
    ASSERT_TRUE(fs::is_directory(root_ / "kept" / "new" / "pictures"));
    // new and pictures were made by Prepare and go; kept existed before and stays.
    folder.Unprepare();
    EXPECT_FALSE(fs::exists(root_ / "kept" / "new"));
    EXPECT_TRUE(fs::is_directory(root_ / "kept"));
}

TEST_F(PictureFolderTest, APictureNeverReplacesAFileOfItsName) {
    std::ostringstream errors;
    PictureFolder folder(root_.string(), errors);
    ASSERT_EQ(folder.Prepare(), "");
    // Written by someone else after the folder was read.
    std::ofstream(root_ / "01-kruskal.dot") << "an earlier picture\n";
    // The name 01-kruskal.dot was chosen from the folder as Prepare read it, so the save meets the
    // file and leaves it as it is.
    folder.NextDemonstration();
    folder.Save("kruskal", OneVertex());
    std::ifstream kept(root_ / "01-kruskal.dot");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "an earlier picture");
    EXPECT_EQ(errors.str(), "quorin-demos: cannot write " + (root_ / "01-kruskal.dot").string() +
                                ": File exists; the session goes on\n");
}

// A session's pictures are numbered after the highest picture number in the
// folder; names that are not the program's pictures do not count.
TEST_F(PictureFolderTest, NumbersContinueAfterTheFoldersPictures) {
    // Worked numbers: 04 is the highest, so 05; 99 goes to 100, widening past two digits; 117
    // beats 12 as a number, not as text, giving 118. None of the names in the last case counts, so
    // numbering starts at 01.
    const struct {
        std::vector<std::string> present;
        std::string first;
    } cases[] = {
        {{}, "01-kruskal.dot"},
        {{"01-kruskal.dot", "02-dijkstra.dot", "04-traversal-dfs.dot", "04-traversal-bfs.dot"},
         "05-kruskal.dot"},
        {{"99-kruskal.dot"}, "100-kruskal.dot"},
        {{"117-dijkstra.dot", "12-kruskal.dot"}, "118-kruskal.dot"},
        {{"7-kruskal.dot", "08.dot", "09-kruskal.txt", "10-", "notes", "pictures.jsonl",
          "1234567890-kruskal.dot"},
         "01-kruskal.dot"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so earlier cases' pictures do not raise the number.
        fs::remove_all(root_);
        fs::create_directories(root_);
        for (const std::string& name : c.present) {
            std::ofstream(root_ / name) << "kept\n";
        }
        std::ostringstream errors;
        PictureFolder folder(root_.string(), errors);
        ASSERT_EQ(folder.Prepare(), "");
        folder.NextDemonstration();
        folder.Save("kruskal", OneVertex());
        EXPECT_TRUE(fs::exists(root_ / c.first)) << c.first;
        EXPECT_EQ(errors.str(), "") << c.first;
        // The files already present must be left untouched.
        for (const std::string& name : c.present) {
            std::ifstream kept(root_ / name);
            std::string text;
            std::getline(kept, text);
            EXPECT_EQ(text, "kept") << name;
        }
    }
}

} // namespace
