// "./settings.dat": read once at start-up, written once at exit. The file is
// replaced as a whole, so that a failed write never costs the player's progress.
#include "app/settings.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "app/display.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "platform/host.h"

int Progress[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];
int KeptStartScreenX = 20, KeptStartScreenY = 24;

namespace {

const char *const SETTINGS_FILE = "./settings.dat";
const char *const SETTINGS_NEW_FILE = "./settings.dat.tmp";

// The file names the sets of each game type in the order easy, medium, hard, tutorial.
const int FILE_SET_ORDER[PROGRESS_LEVEL_TYPES] = {LEVEL_EASY, LEVEL_MEDIUM, LEVEL_HARD, LEVEL_TUTORIAL};
const char *const PROGRESS_FORMATS[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES] = {
    {"00=%d\n", "01=%d\n", "02=%d\n", "03=%d\n"},
    {"10=%d\n", "11=%d\n", "12=%d\n", "13=%d\n"},
    {"20=%d\n", "21=%d\n", "22=%d\n", "23=%d\n"},
};

// The TV picture is centred when no position is known.
const int DEFAULT_TV_X = 20, DEFAULT_TV_Y = 24;

static_assert(SKIN_NAME_SIZE == 4096, "the skin line is read with a width of 4095");

// What a first start uses; also what every entry the file does not hold keeps.
void UseFirstStartValues()
{
    for (auto &sets : Progress) {
        for (int &level : sets)
            level = 1;  // level 1 of every set is open
    }
    Volume = 128;
    KeptStartScreenX = DEFAULT_TV_X;
    KeptStartScreenY = DEFAULT_TV_Y;
    StartScreenX = (Screen && Buffer) ? (Screen->w - Buffer->w) / 2 : 0;
    StartScreenY = (Screen && Buffer) ? (Screen->h - Buffer->h) / 2 : 0;
    SkinName[0] = 0;
    SkinIndex = -1;
}

void ReadNumber(FILE *file, const char *format, int *value)
{
    int read;
    if (fscanf(file, format, &read) == 1)
        *value = read;
}

// One plain folder name under "./skins": nothing that leads elsewhere.
bool IsPlainFolderName(const char *name)
{
    return name[0] && strchr(name, '/') == nullptr && strcmp(name, ".") != 0 && strcmp(name, "..") != 0;
}

void ReadSkinName(FILE *file)
{
    char name[SKIN_NAME_SIZE];
    if (fscanf(file, "Skin=%4095s", name) != 1)
        return;
    // A name too long to keep cannot be a skin folder: the default skin is used.
    const int next = fgetc(file);
    if (next != EOF && !isspace(next))
        return;
    if (IsPlainFolderName(name))
        memcpy(SkinName, name, strlen(name) + 1);
}

int FindSkin(const char *name)
{
    for (int i = 0; i < SkinCount; i++) {
        if (strcmp(SkinList[i], name) == 0)
            return i;
    }
    return -1;
}

bool WriteSettings(FILE *file)
{
    bool ok = fprintf(file, "Volume=%d\n", Volume) >= 0;
    ok = fprintf(file, "StartScreenX=%d\n", TvOut ? StartScreenX : KeptStartScreenX) >= 0 && ok;
    ok = fprintf(file, "StartScreenY=%d\n", TvOut ? StartScreenY : KeptStartScreenY) >= 0 && ok;
    for (int game = 0; game < GAME_TYPE_COUNT; game++) {
        for (int set = 0; set < PROGRESS_LEVEL_TYPES; set++)
            ok = fprintf(file, PROGRESS_FORMATS[game][set], Progress[game][FILE_SET_ORDER[set]]) >= 0 && ok;
    }
    ok = fprintf(file, "Skin=%s\n", SkinName) >= 0 && ok;
    return ok;
}

// Storage that cannot sync a single file (EINVAL) still gets the sync() at the end.
bool ReachesStorage(FILE *file)
{
    if (fflush(file) != 0)
        return false;
    return fsync(fileno(file)) == 0 || errno == EINVAL;
}

// A TV position from the file that would put the picture partly or wholly off
// the TV (a hand-edited or damaged file) is brought back to the nearest place
// where the whole picture shows; the player could not see to move it back.
void KeepPictureOnTheTv()
{
    if (!Screen || !Buffer)
        return;
    const int maxX = Screen->w - Buffer->w;
    const int maxY = Screen->h - Buffer->h;
    StartScreenX = StartScreenX < 0 ? 0 : (StartScreenX > maxX ? maxX : StartScreenX);
    StartScreenY = StartScreenY < 0 ? 0 : (StartScreenY > maxY ? maxY : StartScreenY);
}

}  // namespace

void LoadSettings()
{
    UseFirstStartValues();
    FILE *file = fopen(SETTINGS_FILE, "r");
    if (file) {
        // Each entry has its own read; an entry that does not match keeps its first-start value.
        ReadNumber(file, "Volume=%d\n", &Volume);
        ReadNumber(file, "StartScreenX=%d\n", TvOut ? &StartScreenX : &KeptStartScreenX);
        ReadNumber(file, "StartScreenY=%d\n", TvOut ? &StartScreenY : &KeptStartScreenY);
        if (!TvOut) {
            // The LCD shows the whole picture; the TV position is only kept for the next TV run.
            StartScreenX = 0;
            StartScreenY = 0;
        } else {
            KeepPictureOnTheTv();
        }
        for (int game = 0; game < GAME_TYPE_COUNT; game++) {
            for (int set = 0; set < PROGRESS_LEVEL_TYPES; set++)
                ReadNumber(file, PROGRESS_FORMATS[game][set], &Progress[game][FILE_SET_ORDER[set]]);
        }
        ReadSkinName(file);
        fclose(file);
    }
    SetVolume(Volume);
    SkinIndex = FindSkin(SkinName);
}

void SaveSettings()
{
    // The new file is written beside the old one and only then takes its place.
    FILE *file = fopen(SETTINGS_NEW_FILE, "w");
    if (!file)
        return;
    bool ok = WriteSettings(file);
    ok = ReachesStorage(file) && ok;
    ok = fclose(file) == 0 && ok;
    if (!ok || rename(SETTINGS_NEW_FILE, SETTINGS_FILE) != 0) {
        unlink(SETTINGS_NEW_FILE);
        return;
    }
    sync();
    KeepSavedFile(SETTINGS_FILE);
}
