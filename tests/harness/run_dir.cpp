/*
 * Builds a throwaway working folder out of symbolic links, and turns a linked folder into a real
 * copy once a test changes something inside it. The constructor remembers the old working
 * directory, makes the links and moves in; the destructor moves back out. Write and Remove go
 * through OwnFolderOf and MakeReal, which replaces the link by what CopyTree copies.
 */
#include "harness/run_dir.h"

#include <dirent.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace harness {

namespace {

void MakeParents(const std::string &file)
{
    // Starts at 1 to pass over the leading slash: "/a/b/c" makes "/a", then "/a/b". For a folder
    // that exists mkdir just fails, which is ignored.
    for (size_t i = 1; i < file.size(); i++) {
        if (file[i] == '/')
            mkdir(file.substr(0, i).c_str(), 0755);
    }
}

void CopyTree(const std::string &from, const std::string &to)
{
    struct stat st;
    // stat follows links, so a link inside the source is copied as the file or folder it leads to.
    if (stat(from.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        mkdir(to.c_str(), 0755);
        DIR *dir = opendir(from.c_str());
        if (!dir)
            return;
        while (struct dirent *entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            CopyTree(from + "/" + name, to + "/" + name);
        }
        closedir(dir);
    } else {
        std::ifstream in(from, std::ios::binary);
        std::ofstream out(to, std::ios::binary);
        out << in.rdbuf();
    }
}

}  // namespace

RunDir::RunDir()
{
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd))
        previous_ = cwd;
    path_ = folder_.path();
    DIR *dir = opendir(PLUMBIX_RUN_DIR);
    if (dir) {
        while (struct dirent *entry = readdir(dir)) {
            std::string name = entry->d_name;
            // Settings saved in the build's folder are left out, so they cannot influence a test.
            if (name == "." || name == ".." || name == "plumbix" || name == "settings.dat")
                continue;
            std::string target = std::string(PLUMBIX_RUN_DIR) + "/" + name;
            if (symlink(target.c_str(), (path_ + "/" + name).c_str()) != 0)
                perror("symlink");
        }
        closedir(dir);
    }
    if (chdir(path_.c_str()) != 0)
        perror("chdir");
}

RunDir::~RunDir()
{
    // Out of the folder before it goes.
    if (!previous_.empty() && chdir(previous_.c_str()) != 0)
        perror("chdir");
}

// A name inside a linked folder ("levels/par.dat") would reach the build's
// own files through the link: the folder is made real first.
void RunDir::OwnFolderOf(const std::string &relative)
{
    // "levels/par.dat" makes "levels" real.
    const size_t slash = relative.find('/');
    if (slash != std::string::npos)
        MakeReal(relative.substr(0, slash));
}

void RunDir::Remove(const std::string &name)
{
    OwnFolderOf(name);
    RemoveTree(path_ + "/" + name);
}

void RunDir::MakeReal(const std::string &name)
{
    std::string link = path_ + "/" + name;
    char target[4096];
    // readlink fails on anything but a link, so a folder made real earlier is left as it is, with
    // the test's changes. It writes no terminator, hence the byte kept free for the zero.
    ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    if (n < 0)
        return;
    target[n] = 0;
    // The link has to go first: with it in place the copy would be written through it, onto the
    // source files themselves.
    unlink(link.c_str());
    CopyTree(target, link);
}

void RunDir::Write(const std::string &relative, const std::string &content)
{
    OwnFolderOf(relative);
    std::string file = path_ + "/" + relative;
    MakeParents(file);
    std::ofstream out(file, std::ios::binary);
    out << content;
}

// A file that cannot be opened reads as an empty string; Exists tells the two apart.
std::string RunDir::Read(const std::string &relative) const
{
    std::ifstream in(path_ + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool RunDir::Exists(const std::string &relative) const
{
    struct stat st;
    return stat((path_ + "/" + relative).c_str(), &st) == 0;
}

}  // namespace harness
