// Placeholders until the picture set, sound, settings and text land.
#include <stdio.h>
#include "app/settings.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"

// Static storage starts at zero, and LoadSettings here leaves it so.
int Progress[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];
int KeptStartScreenX = 20, KeptStartScreenY = 24;
void LoadSettings() {}
void SaveSettings() {}

char SkinList[MAX_SKINS][SKIN_NAME_SIZE];
int SkinCount = 0;
// With SkinCount at 0 and an empty SkinName this selects the default skin, and NextSkin and
// PreviousSkin leave it there.
int SkinIndex = -1;
char SkinName[SKIN_NAME_SIZE];
SDL_Color TextColor = {255, 255, 255, 0};
char MissingImage[64];
void BuildSkinList() {}
// Reports success without filling a picture, so callers carry on with null pictures and an empty
// MissingImage.
bool LoadImages() { return true; }
void ReleaseImages() {}
// These all start null. ScaleSurface answers a null picture with null, and BlitKeyedCell draws
// nothing for one.
SDL_Surface *ImgCursor, *ImgTubesConnected, *ImgTitleScreen, *ImgPlay1, *ImgPlay2, *ImgCredits1, *ImgCredits2,
    *ImgQuit1, *ImgQuit2, *ImgSelect, *ImgEasy, *ImgMedium, *ImgHard, *ImgTutorial, *ImgCustom, *ImgRandomEasy,
    *ImgRandomMedium, *ImgRandomHard, *ImgSelect2, *ImgRotating, *ImgSliding, *ImgSlidingRotating, *ImgTubes,
    *ImgArrows, *ImgNoLevelsFound, *ImgBack, *ImgCreditsInfo1, *ImgCreditsInfo2, *ImgCreditsInfo3, *ImgIntro1,
    *ImgIntro2, *ImgIntro3, *ImgL1, *ImgL2, *ImgE, *ImgV, *ImgC, *ImgO, *ImgM, *ImgP, *ImgT, *ImgD,
    *ImgCongratulations, *ImgYouHaveFinishedThe, *ImgEasyLevels, *ImgMediumLevels, *ImgHardLevels,
    *ImgTutorialLevels, *ImgCustomLevels;

unsigned char SoundOn = 1;
int Volume = 128;
Mix_Chunk *Sounds[SOUND_COUNT];
Mix_Music *Musics[MUSIC_COUNT];
void (*SoundTrace)(const char *, int) = nullptr;
void LoadSounds() {}
void FreeSounds() {}
// The volume functions leave Volume at 128, and the playing ones make no mixer call although
// SoundOn is 1.
void SetVolume(int) {}
void VolumeUp() {}
void VolumeDown() {}
void PlaySound(int) {}
void KeepMusicPlaying(int) {}
void FadeOutMusic() {}

void DrawText(SDL_Surface *, TTF_Font *, const char *, int, int, int, int, SDL_Color) {}
void NextSkin() {}
void PreviousSkin() {}
