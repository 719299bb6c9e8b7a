/*
 * Makes a unique folder with mkdtemp and deletes it through an nftw walk.
 */
#include "harness/temp_folder.h"

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

namespace harness {

namespace {

int RemoveEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return remove(path);
}

}  // namespace

void RemoveTree(const std::string &path)
{
    // FTW_DEPTH visits contents first, since remove() fails on a folder that is not empty.
    nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

TempFolder::TempFolder(const std::string &prefix)
{
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp rewrites the X's in place, so it needs a writable copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    if (mkdtemp(name.data()))
        path_ = name.data();
}

TempFolder::~TempFolder()
{
    if (!path_.empty())
        RemoveTree(path_);
}

}  // namespace harness
