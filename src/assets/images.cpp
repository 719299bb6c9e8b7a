// The picture set: the 54 picture files of PICTURE_FILES, loaded for the
// current skin with "./graphics/" as the fallback, each in the language in
// use where it has a copy there, converted to the display format once so
// that every draw is a plain rectangle copy.
#include "assets/images.h"

#include <stdio.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "assets/catalogue.h"
#include "display/display.h"
#include "assets/picture_table.h"
#include "assets/keyed_cells.h"
#include "assets/letter_places.h"
#include "assets/sheet_cover.h"

SDL_Surface *ImgCursor, *ImgTubesConnected, *ImgTitleScreen, *ImgPlay1, *ImgPlay2, *ImgCredits1, *ImgCredits2,
    *ImgQuit1, *ImgQuit2, *ImgSelect, *ImgEasy, *ImgMedium, *ImgHard, *ImgTutorial, *ImgCustom, *ImgRandomEasy,
    *ImgRandomMedium, *ImgRandomHard, *ImgSelect2, *ImgRotating, *ImgSliding, *ImgSlidingRotating, *ImgTubes,
    *ImgArrows, *ImgNoLevelsFound, *ImgBack, *ImgCreditsInfo1, *ImgCreditsInfo2, *ImgCreditsInfo3, *ImgIntro1,
    *ImgIntro2, *ImgIntro3, *ImgL1, *ImgL2, *ImgE, *ImgV, *ImgC, *ImgO, *ImgM, *ImgP, *ImgT, *ImgD,
    *ImgCongratulations, *ImgYouHaveFinishedThe, *ImgEasyLevels, *ImgMediumLevels, *ImgHardLevels,
    *ImgTutorialLevels, *ImgCustomLevels;
SDL_Surface *ImgLock, *ImgHelpButton;
SDL_Surface *ImgIntro1Touch, *ImgSelectTouch, *ImgSelect2Touch;

SDL_Color TextColor = {255, 255, 255, 0};
char MissingImage[64];

namespace {

std::string SkinFolder()
{
    return std::string("./skins/") + SkinName + "/";
}

// A language's copy of a picture: null, silently, when there is none; a
// copy that is there but does not load is named in one line, and the
// picture then comes from where English takes it.
SDL_Surface *LoadLanguageCopy(const std::string &path)
{
    if (!FileExists(path.c_str()))
        return nullptr;
    SDL_Surface *loaded = IMG_Load(path.c_str());
    if (!loaded)
        printf("Failed to load picture %s: the English one is used\n", path.c_str());
    return loaded;
}

// Where the pictures come from, first first: the skin's copy in the language
// in use, the skin's own folder, the default set's copy in the language, and
// "./graphics/", which has every picture. (A skin drawn in English keeps its
// look in every language; the default set's copies only stand in for it
// where the skin has no picture of its own.)
struct PictureFolder {
    std::string path;
    bool languageCopy;  // a language's copies: one that does not load is named
};
std::vector<PictureFolder> PictureFolders()
{
    std::vector<PictureFolder> folders;
    const std::string language = LanguageInUse();
    if (SkinName[0]) {
        if (!language.empty())
            folders.push_back({LanguagePictureFolder(language, SkinName), true});
        folders.push_back({SkinFolder(), false});
    }
    if (!language.empty())
        folders.push_back({LanguagePictureFolder(language, ""), true});
    folders.push_back({"./graphics/", false});
    return folders;
}

// The first folder's file that loads (a skin's file that does not load is
// passed over silently, as skins always were), else "./graphics/"'s.
SDL_Surface *LoadPictureFile(const char *file)
{
    const std::vector<PictureFolder> folders = PictureFolders();
    for (size_t i = 0; i + 1 < folders.size(); i++) {
        const std::string path = folders[i].path + file;
        SDL_Surface *loaded = nullptr;
        if (folders[i].languageCopy)
            loaded = LoadLanguageCopy(path);
        else if (FileExists(path.c_str()))
            loaded = IMG_Load(path.c_str());
        if (loaded)
            return loaded;
    }
    return IMG_Load((folders.back().path + file).c_str());
}

// Takes ownership of `loaded`; returns the finished picture or null.
SDL_Surface *Prepare(SDL_Surface *loaded, PictureTreatment treatment)
{
    if (treatment == ALPHA_SCALE_FIRST) {
        // Enlarging before the conversion keeps the letters' edges as drawn.
        SDL_Surface *source = loaded;
        if (Scale > 1) {
            source = ScaleSurface(loaded, Scale);
            SDL_FreeSurface(loaded);
            if (!source)
                return nullptr;
        }
        SDL_Surface *converted = SDL_DisplayFormatAlpha(source);
        SDL_FreeSurface(source);
        return converted;
    }

    SDL_Surface *converted = treatment == ALPHA ? SDL_DisplayFormatAlpha(loaded) : SDL_DisplayFormat(loaded);
    SDL_FreeSurface(loaded);
    if (!converted)
        return nullptr;
    if (Scale > 1) {
        SDL_Surface *enlarged = ScaleSurface(converted, Scale);
        SDL_FreeSurface(converted);
        converted = enlarged;
        if (!converted)
            return nullptr;
    }
    if (treatment == KEYED_RLE || treatment == KEYED) {
        const Uint32 flags = treatment == KEYED_RLE ? SDL_SRCCOLORKEY | SDL_RLEACCEL : SDL_SRCCOLORKEY;
        SDL_SetColorKey(converted, flags, SDL_MapRGB(converted->format, 255, 0, 255));
    }
    return converted;
}

// The title's letters in the language in use and the pictures they show
// (a letter that comes again shares its picture).
std::vector<TitleLetter> gLetters;
std::vector<SDL_Surface *> gLetterPictures;

void ReleaseLanguageLetters()
{
    for (SDL_Surface *picture : gLetterPictures)
        SDL_FreeSurface(picture);
    gLetterPictures.clear();
    gLetters.clear();
}

// The letter set of `folder` ("letters.dat" and its pictures): false, with
// nothing kept, when it does not load, and then named in one line.
bool LoadLetterSet(const std::string &folder)
{
    const std::string path = folder + "letters.dat";
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<LetterPlace> places;
    if ((!in.good() && !in.eof()) || !ReadLetterPlaces(text, &places)) {
        printf("Failed to load letters %s: the English ones are used\n", path.c_str());
        return false;
    }
    std::map<std::string, SDL_Surface *> pictures;
    for (const LetterPlace &place : places) {
        SDL_Surface *&picture = pictures[place.file];
        if (!picture) {
            const std::string file = folder + place.file;
            SDL_Surface *loaded = IMG_Load(file.c_str());
            picture = loaded ? Prepare(loaded, ALPHA_SCALE_FIRST) : nullptr;
            if (!picture) {
                printf("Failed to load letters %s: the English ones are used\n", file.c_str());
                ReleaseLanguageLetters();
                return false;
            }
            gLetterPictures.push_back(picture);
        }
        gLetters.push_back({picture, place.x, place.tall});
    }
    return true;
}

// The English letters' files: a skin holding any of them draws its own.
const char *const ENGLISH_LETTER_FILES[] = {"l1.png", "l2.png", "e.png", "v.png", "c.png",
                                            "o.png",  "m.png",  "p.png", "t.png", "d.png"};

// The letters come from the pictures' folders in their order: a language's
// set that loads, else a skin's own English letters, else English.
void LoadLanguageLetters()
{
    ReleaseLanguageLetters();
    if (LanguageInUse().empty())
        return;
    const std::vector<PictureFolder> folders = PictureFolders();
    for (size_t i = 0; i + 1 < folders.size(); i++) {
        const std::string &folder = folders[i].path;
        if (folders[i].languageCopy) {
            if (FileExists((folder + "letters.dat").c_str()) && LoadLetterSet(folder))
                return;
            continue;
        }
        for (const char *file : ENGLISH_LETTER_FILES)
            if (FileExists((folder + file).c_str()))
                return;
    }
}

}  // namespace

const std::vector<TitleLetter> &LanguageLetters()
{
    return gLetters;
}

std::string LanguagePictureFolder(const std::string &language, const char *skin)
{
    const std::string folder = LanguageFolder(language);
    return skin && *skin ? folder + "skins/" + skin + "/" : folder + "graphics/";
}

// "R=", "G=" and "B=" lines; a component the file does not hold stays 255.
void ReadTextColor()
{
    int red = 255, green = 255, blue = 255;
    FILE *file = fopen((SkinFolder() + "color.txt").c_str(), "r");
    if (file) {
        int value;
        if (fscanf(file, "R=%d\n", &value) == 1)
            red = value;
        if (fscanf(file, "G=%d\n", &value) == 1)
            green = value;
        if (fscanf(file, "B=%d\n", &value) == 1)
            blue = value;
        fclose(file);
    }
    TextColor.r = (Uint8)red;
    TextColor.g = (Uint8)green;
    TextColor.b = (Uint8)blue;
}

bool FileExists(const char *path)
{
    FILE *file = fopen(path, "rb");
    if (!file)
        return false;
    fclose(file);
    return true;
}

bool LoadImages()
{
    ReadTextColor();
    ReleaseImages();
    MissingImage[0] = 0;
    bool complete = true;
    for (const PictureFile &picture : PICTURE_FILES) {
        SDL_Surface *loaded = LoadPictureFile(picture.file);
        *picture.image = loaded ? Prepare(loaded, picture.treatment) : nullptr;
        if (!*picture.image && complete) {
            // The picture stays null (blitting null draws nothing); the rest still load.
            complete = false;
            snprintf(MissingImage, sizeof MissingImage, "%s", picture.file);
        }
    }
    LoadLanguageLetters();
    // A player's skin may let the dry tube show through its water.
    MeasureSheetCover();
    ForgetKeyedCells();
    return complete;
}

void ReleaseImages()
{
    for (const PictureFile &picture : PICTURE_FILES) {
        if (*picture.image)
            SDL_FreeSurface(*picture.image);
        *picture.image = nullptr;
    }
    ReleaseLanguageLetters();
    MeasureSheetCover();  // no sheets: nothing covers
    ForgetKeyedCells();
}
