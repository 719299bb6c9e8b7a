// The picture set and the skins: one global surface per picture file,
// loaded from the current skin's folder with "./graphics/" as the fallback.
//
// The pictures that hold words have a copy in each language the asset tool
// drew them for, beside the language's catalogue: "./locale/LANG/graphics/"
// for the default set and "./locale/LANG/skins/<skin>/" for a skin's own
// pictures. In a language (LanguageInUse()) a picture is taken from the
// first of: the skin's language copy, the skin's own picture, the default
// set's language copy, "./graphics/". So a skin's look comes before the
// language (a player's skin drawn only in English keeps its pictures), and
// a picture or a language without a copy is the English picture, silently.
// A copy that is there but does not load is named in one line on stdout and
// passed over.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

const int MAX_SKINS = 100;
const int SKIN_NAME_SIZE = 4096;

extern char SkinList[MAX_SKINS][SKIN_NAME_SIZE];  // skin folders under "./skins", in listing order
extern int SkinCount;                             // used slots of SkinList
extern int SkinIndex;                             // current skin in SkinList; -1 is the default skin
extern char SkinName[SKIN_NAME_SIZE];             // folder of the current skin; empty for the default
extern SDL_Color TextColor;                       // screen text colour, white unless "color.txt" says

extern SDL_Surface *ImgCursor, *ImgTubesConnected, *ImgTitleScreen;
extern SDL_Surface *ImgPlay1, *ImgPlay2, *ImgCredits1, *ImgCredits2, *ImgQuit1, *ImgQuit2;
extern SDL_Surface *ImgSelect, *ImgEasy, *ImgMedium, *ImgHard, *ImgTutorial, *ImgCustom;
extern SDL_Surface *ImgRandomEasy, *ImgRandomMedium, *ImgRandomHard;
extern SDL_Surface *ImgSelect2, *ImgRotating, *ImgSliding, *ImgSlidingRotating;
extern SDL_Surface *ImgTubes, *ImgArrows, *ImgNoLevelsFound, *ImgBack;
extern SDL_Surface *ImgCreditsInfo1, *ImgCreditsInfo2, *ImgCreditsInfo3;
extern SDL_Surface *ImgIntro1, *ImgIntro2, *ImgIntro3;
extern SDL_Surface *ImgL1, *ImgL2, *ImgE, *ImgV, *ImgC, *ImgO, *ImgM, *ImgP, *ImgT, *ImgD;
extern SDL_Surface *ImgCongratulations, *ImgYouHaveFinishedThe;
extern SDL_Surface *ImgEasyLevels, *ImgMediumLevels, *ImgHardLevels, *ImgTutorialLevels, *ImgCustomLevels;
extern SDL_Surface *ImgLock;        // the mark over a locked tile
extern SDL_Surface *ImgHelpButton;  // the title's "?"
// What a touch screen shows in place of the pictures that name buttons and
// keys: the intro's first page ("Tap to start") and the two menus' frames
// ("Tap the arrows to change").
extern SDL_Surface *ImgIntro1Touch, *ImgSelectTouch, *ImgSelect2Touch;

const int IMAGE_COUNT = 54;

void BuildSkinList();
// Reads the skin's text colour and (re)loads all 54 pictures for SkinName.
// False when a picture could be loaded neither from the skin nor from
// "./graphics/"; MissingImage then names the first such file.
bool LoadImages();
void ReleaseImages();
// Sets TextColor from "./skins/<SkinName>/color.txt" ("R=", "G=", "B=" lines);
// white where the file or a line is missing. Part of LoadImages.
void ReadTextColor();
extern char MissingImage[64];

// One letter of the level-completed title: its picture, its x, and whether
// it is drawn at the letters' row (tall) or 10 pixels lower.
struct TitleLetter {
    SDL_Surface *picture;
    int x;
    bool tall;
};
// The title's letters in the language in use, loaded with the pictures
// (LoadImages) from the "letters.dat" the asset tool wrote beside the
// language's copies, the skin's first: a skin with letter pictures of its
// own and no language set keeps its English letters, as it keeps its other
// pictures. Empty where the English letters (ImgL1 ... ImgD) are drawn: in
// English, in a language without a letter set, and where the set does not
// load (a line it cannot read, a picture missing or broken), which is
// named in one line on stdout.
const std::vector<TitleLetter> &LanguageLetters();

// Where the copies of `language` ("fr") are: of the default set for an
// empty `skin`, else of that skin; ends with "/".
std::string LanguagePictureFolder(const std::string &language, const char *skin);

SDL_Surface *ScaleSurface(SDL_Surface *surface, int factor);
bool FileExists(const char *path);
