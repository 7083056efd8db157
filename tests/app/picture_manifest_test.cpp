/*
 * Checks the manifest kept beside the pictures. PictureManifestLine formats one JSON line per
 * demonstration, and PictureFolder appends that line to pictures.jsonl when EndDemonstration is
 * called, listing only pictures that were written, in the order saved. Existing bytes are kept,
 * with a line feed added after a line cut short. Anything in the manifest's place that is not a
 * plain single-named file is left alone and reported once, while the pictures still get saved.
 */
#include "app/picture_folder.h"
#include "app/picture_manifest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode so the bytes, line feeds included, compare exactly.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

DotPicture OneVertex() {
    DotPicture picture;
    picture.nodes = {{'A', ""}};
    return picture;
}

TEST(PictureManifestLine, NamesTheDemonstrationAndItsFilesInTheOrderGiven) {
    const struct {
        int number;
        std::vector<std::string> files;
        std::string line;
    } cases[] = {
        {1,
         {"01-kruskal.dot"},
         R"({"demonstration":1,"files":["01-kruskal.dot"]})"
         "\n"},
        {4,
         {"04-traversal-dfs.dot", "04-traversal-bfs.dot"},
         R"({"demonstration":4,"files":["04-traversal-dfs.dot","04-traversal-bfs.dot"]})"
         "\n"},
        {123,
         {"a\"b\\c\x01\x1f.dot"},
         R"({"demonstration":123,"files":["a\"b\\c\u0001\u001f.dot"]})"
         "\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureManifestLine(c.number, c.files), c.line);
    }
}

// A folder of the test's own under the system's temporary folder, made.
class PictureManifestTest : public testing::Test {
protected:
    // Unlike the folder tests, the folder is made here, so a manifest can be placed in it before
    // Prepare.
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("quorin-manifest-" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // The manifest sits in the pictures' folder under a fixed name.
    fs::path Manifest() const { return root_ / "pictures.jsonl"; }

    // Runs a Kruskal demonstration's pictures through `folder`, to its end.
    static void Kruskal(PictureFolder& folder) {
        folder.NextDemonstration();
        folder.Save("kruskal", OneVertex());
        folder.EndDemonstration();
    }

    fs::path root_;
};

TEST_F(PictureManifestTest, EachDemonstrationAddsOneLineWhenItEndsAndOnlyThen) {
    std::ostringstream errors;
    PictureFolder folder(root_.string(), errors);
    ASSERT_EQ(folder.Prepare(), "");
    folder.NextDemonstration();
    folder.Save("kruskal", OneVertex());
    // Nothing is written at Save; the line waits for EndDemonstration.
    EXPECT_FALSE(fs::exists(Manifest())) << "listed before the demonstration ended";
    folder.EndDemonstration();
    const std::string first = R"({"demonstration":1,"files":["01-kruskal.dot"]})"
                              "\n";
    EXPECT_EQ(ReadFile(Manifest()), first);
    // A demonstration that saved nothing (an empty graph) adds no line.
    folder.EndDemonstration();
    EXPECT_EQ(ReadFile(Manifest()), first);
    folder.NextDemonstration();
    folder.Save("traversal-dfs", OneVertex());
    folder.Save("traversal-bfs", OneVertex());
    folder.EndDemonstration();
    // Files appear in the order saved, dfs before bfs, not in name order.
    EXPECT_EQ(ReadFile(Manifest()),
              first +
                  R"({"demonstration":2,"files":["02-traversal-dfs.dot","02-traversal-bfs.dot"]})"
                  "\n");
    EXPECT_EQ(errors.str(), "");
}

TEST_F(PictureManifestTest, LinesAreAppendedAfterWhatTheFileHeldByteForByte) {
    const struct {
        const char* title;
        std::string before;
        std::string kept; ///< what the file starts with afterwards
    } cases[] = {
        {"an earlier session's lines", "{\"demonstration\":7,\"files\":[]}\n",
         "{\"demonstration\":7,\"files\":[]}\n"},
        {"a line cut short by a full disk", "{\"demonstration\":7,\"fi",
         "{\"demonstration\":7,\"fi\n"},
        {"an empty file", "", ""},
    };
    // The cut-short case shows that a line feed is added before appending when the file does not
    // end in one; an empty file gains nothing before the new line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        fs::remove_all(root_);
        fs::create_directories(root_);
        WriteFile(Manifest(), c.before);
        std::ostringstream errors;
        PictureFolder folder(root_.string(), errors);
        ASSERT_EQ(folder.Prepare(), "");
        Kruskal(folder);
        // The one picture in the folder is the new line's, whatever its number.
        std::vector<std::string> pictures;
        for (const auto& entry : fs::directory_iterator(root_)) {
            if (entry.path().extension() == ".dot") {
                pictures.push_back(entry.path().filename().string());
            }
        }
        ASSERT_EQ(pictures.size(), 1u);
        // stoi reads the leading digits of a name like 01-kruskal.dot and stops at the hyphen.
        const int number = std::stoi(pictures[0]);
        // The kept bytes, then exactly one new line naming the single picture.
        EXPECT_EQ(ReadFile(Manifest()), c.kept + PictureManifestLine(number, pictures));
        EXPECT_EQ(errors.str(), "");
    }
}

TEST_F(PictureManifestTest, APictureThatFailedIsNotListed) {
    std::ostringstream errors;
    PictureFolder folder(root_.string(), errors);
    ASSERT_EQ(folder.Prepare(), "");
    // Made by someone else after the folder was read: in the way of the
    // first picture, which must not be written through or removed.
    fs::create_directory(root_ / "01-traversal-dfs.dot");
    // The first save meets the folder and fails with File exists; the second still goes ahead
    // under the same number.
    folder.NextDemonstration();
    folder.Save("traversal-dfs", OneVertex());
    folder.Save("traversal-bfs", OneVertex());
    folder.EndDemonstration();
    EXPECT_EQ(ReadFile(Manifest()), R"({"demonstration":1,"files":["01-traversal-bfs.dot"]})"
                                    "\n");
    EXPECT_EQ(errors.str(), "quorin-demos: cannot write " +
                                (root_ / "01-traversal-dfs.dot").string() +
                                ": File exists; the session goes on\n");
    // The folder in the way is neither written through nor removed.
    EXPECT_TRUE(fs::is_directory(root_ / "01-traversal-dfs.dot"));
}

// Whatever stands in the manifest's place that the program did not make as a
// file of its own is left as it is: nothing is written through it, the
// problem is reported once, and the pictures and the session go on.
TEST_F(PictureManifestTest, WritesNothingThroughWhatStandsInItsPlace) {
    // A file beside the test's folder, outside it, that the links point at; it must come through
    // unchanged.
    const fs::path victim = root_.string() + "-victim";
    const struct {
        const char* title;
        std::function<void(const fs::path&)> make;
        std::string reason;
    } cases[] = {
        {"a symbolic link to a file", [&](const fs::path& at) { fs::create_symlink(victim, at); },
         "it is a symbolic link"},
        {"a symbolic link to a missing file",
         [&](const fs::path& at) { fs::create_symlink(victim.string() + "-missing", at); },
         "it is a symbolic link"},
        {"a hard link", [&](const fs::path& at) { fs::create_hard_link(victim, at); },
         "it has more than one name (a hard link)"},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
         "it is not a regular file"},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        fs::remove_all(root_);
        fs::create_directories(root_);
        WriteFile(victim, "someone else's\n");
        // Placed before Prepare, so the folder finds it already there.
        c.make(Manifest());
        std::ostringstream errors;
        PictureFolder folder(root_.string(), errors);
        ASSERT_EQ(folder.Prepare(), "");
        Kruskal(folder);
        // Two demonstrations, but the expected errors hold a single report, and 02-kruskal.dot
        // shows that the second still saved its picture.
        Kruskal(folder);
        EXPECT_EQ(errors.str(), "quorin-demos: cannot write " + Manifest().string() + ": " +
                                    c.reason + "; the session goes on\n");
        EXPECT_EQ(ReadFile(victim), "someone else's\n");
        // The dangling link's target must not be created by writing through it.
        EXPECT_FALSE(fs::exists(victim.string() + "-missing"));
        EXPECT_TRUE(fs::exists(root_ / "02-kruskal.dot"));
    }
    // The victim lies outside root_, so TearDown would not remove it.
    fs::remove(victim);
}

} // namespace
