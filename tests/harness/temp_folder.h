// A fresh folder under /tmp for one test, removed with all it holds at the
// end of its scope.
#pragma once
#include <string>

namespace harness {

class TempFolder {
public:
    // The folder is named /tmp/<prefix>-XXXXXX; path() is empty when it
    // could not be made.
    explicit TempFolder(const std::string &prefix = "plumbix-test");
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// Removes a file or a folder with everything below it, following no links.
void RemoveTree(const std::string &path);

}  // namespace harness
