// The skins: every folder under "./skins" is one, listed once at start-up.
#include <dirent.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include "assets/images.h"

char SkinList[MAX_SKINS][SKIN_NAME_SIZE];
int SkinCount = 0;
int SkinIndex = -1;
char SkinName[SKIN_NAME_SIZE];

void BuildSkinList()
{
    SkinCount = 0;
    SkinIndex = -1;
    DIR *folder = opendir("./skins");
    if (!folder)
        return;
    while (SkinCount < MAX_SKINS) {
        const struct dirent *entry = readdir(folder);
        if (!entry)
            break;
        const char *name = entry->d_name;
        const size_t length = strlen(name);
        // Hidden names (and "." and "..") are not skins; the name must fit with room to spare.
        if (name[0] == '.' || length > (size_t)SKIN_NAME_SIZE - 2)
            continue;
        struct stat status;
        const std::string path = std::string("./skins/") + name;
        if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            continue;  // plain files, and links that lead nowhere or to a file
        memcpy(SkinList[SkinCount], name, length + 1);
        SkinCount++;
    }
    closedir(folder);
}
