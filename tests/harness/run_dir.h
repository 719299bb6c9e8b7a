// A private run directory for a test: links to the built game's data in a
// temporary folder, the working directory moved into it. Needs no SDL, so
// the model's tests use it too.
#pragma once
#include <string>

#include "harness/temp_folder.h"

namespace harness {

// A private run directory: a temporary folder holding links to everything in
// the built run directory (font, graphics, sound, music, levels, skins), with
// the working directory moved into it. Removed again, with all it holds, when
// the object goes out of scope.
class RunDir {
public:
    RunDir();
    ~RunDir();
    RunDir(const RunDir &) = delete;
    RunDir &operator=(const RunDir &) = delete;

    const std::string &path() const { return path_; }
    // Removes the link (or file) `name` so the test can put its own in place.
    // A name inside a linked folder first makes that folder real (see
    // MakeReal), as Write does: the build's own files are never touched.
    void Remove(const std::string &name);
    // Replaces the link `name` with a real folder holding a copy of what it
    // linked to, so that the test can change files inside it.
    void MakeReal(const std::string &name);
    // Writes a file (creating its folders) relative to the run directory.
    void Write(const std::string &relative, const std::string &content);
    std::string Read(const std::string &relative) const;
    bool Exists(const std::string &relative) const;

private:
    void OwnFolderOf(const std::string &relative);

    TempFolder folder_;
    std::string path_;
    std::string previous_;
};

}  // namespace harness
