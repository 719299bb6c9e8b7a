// Listing the skins: the folders under "./skins", in the listing's order.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "assets/images.h"
#include "harness/harness.h"

namespace {

// The folder's entries in the order the system lists them.
std::vector<std::string> Listing(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (struct dirent *entry = readdir(dir))
        names.push_back(entry->d_name);
    closedir(dir);
    return names;
}

std::vector<std::string> Listed()
{
    return std::vector<std::string>(SkinList, SkinList + SkinCount);
}

class SkinListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.Remove("skins");
        mkdir(Path("skins").c_str(), 0755);
    }
    std::string Path(const std::string &relative) const { return run.path() + "/" + relative; }
    harness::RunDir run;
};

TEST_F(SkinListTest, ListsFoldersAndLinksToFoldersOnly)
{
    for (const char *folder : {"skins/blue", "skins/green", "skins/.hidden", "elsewhere"})
        mkdir(Path(folder).c_str(), 0755);
    run.Write("skins/plainfile", "not a skin");
    run.Write("skins/.dotfile", "not a skin");
    run.Write("afile", "x");
    ASSERT_EQ(0, symlink(Path("elsewhere").c_str(), Path("skins/linked").c_str()));
    ASSERT_EQ(0, symlink(Path("afile").c_str(), Path("skins/filelink").c_str()));
    ASSERT_EQ(0, symlink(Path("nowhere").c_str(), Path("skins/broken").c_str()));

    SkinIndex = 5;
    BuildSkinList();

    std::vector<std::string> expected;
    for (const std::string &name : Listing(Path("skins"))) {
        if (name == "blue" || name == "green" || name == "linked")
            expected.push_back(name);
    }
    ASSERT_EQ(3u, expected.size());
    EXPECT_EQ(expected, Listed());
    EXPECT_EQ(-1, SkinIndex);
}

TEST_F(SkinListTest, KeepsTheFirstHundred)
{
    for (int i = 0; i < 101; i++)
        mkdir(Path("skins/skin" + std::to_string(i)).c_str(), 0755);
    BuildSkinList();
    std::vector<std::string> expected;
    for (const std::string &name : Listing(Path("skins"))) {
        if (name[0] != '.' && expected.size() < 100)
            expected.push_back(name);
    }
    ASSERT_EQ(100, SkinCount);
    EXPECT_EQ(expected, Listed());
}

TEST_F(SkinListTest, NoSkinsFolderMeansNoSkins)
{
    mkdir(Path("skins/one").c_str(), 0755);
    BuildSkinList();
    ASSERT_EQ(1, SkinCount);
    run.Remove("skins");
    BuildSkinList();
    EXPECT_EQ(0, SkinCount);
    EXPECT_EQ(-1, SkinIndex);
    // An empty folder lists nothing either.
    mkdir(Path("skins").c_str(), 0755);
    BuildSkinList();
    EXPECT_EQ(0, SkinCount);
}

// On 32-bit systems readdir() needs large-file support wherever directory
// offsets or inode numbers do not fit in 32 bits (ext4 seen from a 32-bit
// program under qemu, some cards and network shares): without it the call
// fails with EOVERFLOW and every folder reads as empty.
static_assert(sizeof(off_t) == 8 && sizeof(ino_t) == 8, "build with _FILE_OFFSET_BITS=64");

// The skins the build made, listed from the build's own folder, on whatever
// file system the build lives on.
TEST(SkinListOnDisk, ListsEverySkinTheBuildMade)
{
    harness::RunDir run;  // its "skins" leads to the build's skins folder
    const std::string folder = std::string(PLUMBIX_RUN_DIR) + "/skins";
    std::vector<std::string> expected;
    for (const std::string &name : Listing(folder)) {
        struct stat status;
        if (name[0] != '.' && stat((folder + "/" + name).c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            expected.push_back(name);
    }
    ASSERT_FALSE(expected.empty()) << "no skin folder could be listed in " << folder;
    BuildSkinList();
    EXPECT_EQ(expected, Listed());
}

}  // namespace
