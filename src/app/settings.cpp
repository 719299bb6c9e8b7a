// "./settings.dat": read once at start-up, written when a level opens and at
// exit. Each entry is found by its key, so that a damaged line costs only its
// own entry; the save goes through SaveFileDurably, so that a save cut short
// leaves the old file; and a save keeps the progress another copy of the game
// (a second window, a second tab) saved into the same file meanwhile.
#include "app/settings.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "display/display.h"
#include "platform/durable_save.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "platform/host.h"
#include "platform/saved_entries.h"

int Progress[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];
int KeptStartScreenX = 20, KeptStartScreenY = 24;

namespace {

const char *const SETTINGS_FILE = "./settings.dat";

using ProgressTable = int[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];

// One row per key of the file, in the order the file holds them (after
// Chocolate Doom's default_t): reading, writing and the web page's change
// check (CurrentSettingsText) all go through this table, so a key is named
// once. A number lives in `number`, or in `numberWithoutTv` while there is
// no TV-out (the file's TV position is then only kept for the next TV run);
// a progress entry names its game type and level type instead (the file
// names the sets of each game type easy, medium, hard, tutorial); the skin
// has neither.
struct SettingsKey {
    const char *name;
    int *number;
    int *numberWithoutTv;
    int game, levelType;
    bool IsProgress() const { return game >= 0; }
    bool IsSkin() const { return !number && game < 0; }
};

#define PROGRESS_KEY(name, game, levelType) {name, nullptr, nullptr, game, levelType}
const SettingsKey SETTINGS_KEYS[] = {
    {"Volume", &Volume, nullptr, -1, -1},
    {"StartScreenX", &StartScreenX, &KeptStartScreenX, -1, -1},
    {"StartScreenY", &StartScreenY, &KeptStartScreenY, -1, -1},
    PROGRESS_KEY("00", GAME_ROTATING, LEVEL_EASY),
    PROGRESS_KEY("01", GAME_ROTATING, LEVEL_MEDIUM),
    PROGRESS_KEY("02", GAME_ROTATING, LEVEL_HARD),
    PROGRESS_KEY("03", GAME_ROTATING, LEVEL_TUTORIAL),
    PROGRESS_KEY("10", GAME_SLIDING, LEVEL_EASY),
    PROGRESS_KEY("11", GAME_SLIDING, LEVEL_MEDIUM),
    PROGRESS_KEY("12", GAME_SLIDING, LEVEL_HARD),
    PROGRESS_KEY("13", GAME_SLIDING, LEVEL_TUTORIAL),
    PROGRESS_KEY("20", GAME_SLIDING_ROTATING, LEVEL_EASY),
    PROGRESS_KEY("21", GAME_SLIDING_ROTATING, LEVEL_MEDIUM),
    PROGRESS_KEY("22", GAME_SLIDING_ROTATING, LEVEL_HARD),
    PROGRESS_KEY("23", GAME_SLIDING_ROTATING, LEVEL_TUTORIAL),
    {"Skin", nullptr, nullptr, -1, -1},
};
#undef PROGRESS_KEY
static_assert(sizeof SETTINGS_KEYS / sizeof SETTINGS_KEYS[0] == 4 + GAME_TYPE_COUNT * PROGRESS_LEVEL_TYPES,
              "one key per progress entry besides the volume, the TV position and the skin");

const SettingsKey *KeyNamed(const std::string &name)
{
    for (const SettingsKey &key : SETTINGS_KEYS)
        if (name == key.name)
            return &key;
    return nullptr;
}

// The TV picture is centred when no position is known.
const int DEFAULT_TV_X = 20, DEFAULT_TV_Y = 24;

// The game writes a few hundred bytes; a longer skin name adds its length.
// Past this the file is not one the game or a player wrote.
const long MOST_BYTES_READ = 1 << 20;

// A skin word from the file that the game will not load pictures from (it
// leads out of "./skins", or is too long to be a folder name). The default
// skin is used instead, and the word is written back as it was read as long
// as the default skin is in use, so that the player's line is not lost.
std::string keptSkinWord;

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
    keptSkinWord.clear();
}

// One plain folder name under "./skins" that SkinName can hold: nothing that
// leads elsewhere.
bool IsPlainFolderName(const std::string &name)
{
    return !name.empty() && name.size() < (size_t)SKIN_NAME_SIZE && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name != "." && name != "..";
}

void UseSkinWord(const std::string &word)
{
    if (IsPlainFolderName(word))
        memcpy(SkinName, word.c_str(), word.size() + 1);
    else
        keptSkinWord = word;
}

// The int a numeric key fills and is written from; null for the skin.
int *NumberOf(const SettingsKey &key)
{
    if (key.IsProgress())
        return &Progress[key.game][key.levelType];
    return TvOut || !key.numberWithoutTv ? key.number : key.numberWithoutTv;
}

// False for an unknown key or a value that is not one.
bool UseEntry(const std::string &name, const std::string &value)
{
    const SettingsKey *key = KeyNamed(name);
    if (!key)
        return false;
    if (key->IsSkin()) {
        UseSkinWord(value);
        return true;
    }
    int read;
    if (!ParseNumber(value, &read))
        return false;
    *NumberOf(*key) = read;
    return true;
}

// False when the file cannot be opened: a first start.
bool ReadWholeFile(const char *path, std::string *text, bool *cutShort)
{
    return ReadFileBounded(path, MOST_BYTES_READ, text, cutShort);
}

int FindSkin(const char *name)
{
    for (int i = 0; i < SkinCount; i++) {
        if (strcmp(SkinList[i], name) == 0)
            return i;
    }
    return -1;
}

// Always every entry, in the table's order, one to a line; the progress given.
std::string SettingsText(const ProgressTable &progress)
{
    std::string text;
    for (const SettingsKey &key : SETTINGS_KEYS) {
        text += key.name;
        text += "=";
        if (key.IsSkin())
            text += SkinName[0] == 0 ? keptSkinWord : std::string(SkinName);
        else if (key.IsProgress())
            text += std::to_string(progress[key.game][key.levelType]);
        else
            text += std::to_string(*NumberOf(key));
        text += "\n";
    }
    return text;
}

// A progress entry of the file, as far as one save needs to know it.
struct FileEntry {
    bool held = false;  // the file holds it in a readable form
    int level = 0;
};
using FileProgress = FileEntry[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];

// The progress entries `text` holds, read by the same rules as at start-up.
void ReadProgress(const std::string &text, bool cutShort, FileProgress &file)
{
    for (auto &sets : file)
        for (FileEntry &entry : sets)
            entry = FileEntry();
    ReadEntries(text, cutShort, [&file](const std::string &name, const std::string &value) {
        const SettingsKey *key = KeyNamed(name);
        int level;
        if (!key || !key->IsProgress() || !ParseNumber(value, &level))
            return false;
        file[key->game][key->levelType].held = true;
        file[key->game][key->levelType].level = level;
        return true;
    });
}

// Each progress entry of the file as this copy of the game last read it or
// wrote it with a value of its own (not held: the file held none, or held
// what another copy had saved there).
FileProgress ownInFile;

// What a save writes for each progress entry: the running game's, raised to
// the file's as it is now where another copy of the game, running in this
// folder, has opened more levels since this one read the file or last wrote
// it. The one case where this copy writes less than the file holds is an
// entry it wrote itself and has stepped back from since (a finished set's
// progress, one past its last level, back to that level).
void MergeWithFile(ProgressTable &progress)
{
    std::string text;
    bool cutShort = false;
    if (!ReadWholeFile(SETTINGS_FILE, &text, &cutShort))
        return;
    FileProgress now;
    ReadProgress(text, cutShort, now);
    for (int game = 0; game < GAME_TYPE_COUNT; game++) {
        for (int type = 0; type < PROGRESS_LEVEL_TYPES; type++) {
            const FileEntry &file = now[game][type];
            const FileEntry &own = ownInFile[game][type];
            const bool untouched = own.held && file.held && file.level == own.level;
            if (file.held && !untouched && file.level > progress[game][type])
                progress[game][type] = file.level;
        }
    }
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
    std::string text;
    bool cutShort = false;
    for (auto &sets : ownInFile)
        for (FileEntry &entry : sets)
            entry = FileEntry();
    if (ReadWholeFile(SETTINGS_FILE, &text, &cutShort)) {
        ReadEntries(text, cutShort, UseEntry);
        ReadProgress(text, cutShort, ownInFile);
        if (!TvOut) {
            // The LCD shows the whole picture; the TV position is only kept for the next TV run.
            StartScreenX = 0;
            StartScreenY = 0;
        } else {
            KeepPictureOnTheTv();
        }
    }
    SetVolume(Volume);
    SkinIndex = FindSkin(SkinName);
}

bool WriteSettings()
{
    ProgressTable progress;
    memcpy(progress, Progress, sizeof progress);
    MergeWithFile(progress);
    std::string why;
    if (!SaveFileDurably(SETTINGS_FILE, SettingsText(progress), &why)) {
        fprintf(stderr, "Progress and settings not saved: %s\n", why.c_str());
        return false;
    }
    for (int game = 0; game < GAME_TYPE_COUNT; game++) {
        for (int type = 0; type < PROGRESS_LEVEL_TYPES; type++) {
            FileEntry &own = ownInFile[game][type];
            own.held = progress[game][type] == Progress[game][type];
            own.level = progress[game][type];
        }
    }
    KeepSavedFile(SETTINGS_FILE);
    return true;
}

std::string CurrentSettingsText()
{
    return SettingsText(Progress);
}

void SaveSettings()
{
    // The file and its folder have reached the storage already. The whole
    // system's write-back, which on a card with other writes pending can
    // take seconds, is left to the moment the game ends: a handheld is often
    // switched off right after.
    if (WriteSettings())
        sync();
}
