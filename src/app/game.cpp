#include "app/game.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>

#include "display/display.h"
#include "app/records.h"
#include "app/settings.h"
#include "app/current_level.h"
#include "app/state.h"
#include "app/statistics.h"
#include "assets/images.h"
#include "assets/catalogue.h"
#include "assets/language.h"
#include "assets/sound.h"
#include "platform/audio_chunk.h"
#include "platform/buttons.h"
#include "platform/fullscreen.h"
#include "platform/input.h"
#include "platform/tvout.h"
#include "platform/window_icon.h"
#include "puzzle/board.h"

SDL_Joystick *Joystick = nullptr;
Board *GameBoard = nullptr;

static void FreeDrawingSurfaces()
{
    if (Buffer)
        SDL_FreeSurface(Buffer);
    if (OutputBuffer)
        SDL_FreeSurface(OutputBuffer);
    Buffer = nullptr;
    OutputBuffer = nullptr;
}

static SDL_Surface *MakeDrawingSurface(int width, int height)
{
    const SDL_PixelFormat *f = Screen->format;
    return SDL_CreateRGBSurface(SDL_HWSURFACE, width, height, 16, f->Rmask, f->Gmask, f->Bmask, f->Amask);
}

static void CloseFonts()
{
    if (SmallFont)
        TTF_CloseFont(SmallFont);
    if (BigFont)
        TTF_CloseFont(BigFont);
    SmallFont = nullptr;
    BigFont = nullptr;
}

// A start-up step failed: release whatever the steps before it set up. Every
// release here is safe on something never made.
static void AbandonStartUp()
{
    ReleaseImages();
    FreeSounds();
    Mix_CloseAudio();
    CloseFonts();
    TTF_Quit();
    CloseButtons(Joystick);
    Joystick = nullptr;
    FreeDrawingSurfaces();
    SDL_Quit();
}

bool StartUp()
{
    srand((unsigned)time(nullptr));

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK) < 0) {
        printf("Couldn't initialise SDL!\n");
        return false;
    }
    printf("SDL Succesfully initialized\n");

    SDL_Rect physical;
    int width = ScreenWidth, height = ScreenHeight;
    TvOut = 0;
    if (QueryPhysicalScreen(&physical)) {
        TvOut = 1;
        width = 360;
        height = 288;
    }

    // The icon goes with the window, which the video mode opens.
    SetWindowIcon();
    Screen = SDL_SetVideoMode(width, height, 16, SDL_HWSURFACE);
    ReleaseWindowIcon();
    if (!Screen) {
        printf("Failed to Set Videomode %dx%dx16\n", width, height);
        SDL_Quit();
        return false;
    }
    printf("Succesfully Set %dx%dx16\n", width, height);

    Buffer = MakeDrawingSurface(ScreenWidth, ScreenHeight);
    OutputBuffer = MakeDrawingSurface(width, height);
    if (!Buffer || !OutputBuffer) {
        printf("Failed To Create Buffer\n");
        AbandonStartUp();
        return false;
    }
    SDL_WM_SetCaption("Plumbix GP2X", nullptr);
    printf("Succesfully Created Buffer\n");
    SDL_FillRect(Buffer, nullptr, SDL_MapRGB(Buffer->format, 0, 0, 0));
    SDL_ShowCursor(SDL_DISABLE);
    ForgetLastInputDevice();
    SetTouchScreen(false);
    StartScreensAfresh();
    ForgetFullscreen();
    StartFullscreenIfWanted();
    // A new window shows nothing yet, whatever an earlier one showed.
    RequestRedraw();

    if (!OpenButtons(&Joystick)) {
        printf("Failed to open joystick(0)!\n");
        AbandonStartUp();
        return false;
    }

    SoundOn = 1;
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, AUDIO_CHUNK_SAMPLES) < 0) {
        SoundOn = 0;
        printf("Failed to initialise sound!\n");
        printf("%s\n", SDL_GetError());
    } else {
        printf("Audio Succesfully initialised!\n");
    }

    if (TTF_Init() < 0) {
        printf("Failed to initialize TTF\n");
        AbandonStartUp();
        return false;
    }
    printf("Succesfully initialized TTF\n");

    SmallFont = TTF_OpenFont("./font.ttf", 9 * Scale);
    BigFont = TTF_OpenFont("./font.ttf", 16 * Scale);
    if (!SmallFont || !BigFont) {
        printf("Failed to Load fonts\n");
        AbandonStartUp();
        return false;
    }
    printf("Succesfully Loaded fonts\n");
    TTF_SetFontStyle(SmallFont, TTF_STYLE_NORMAL);

    BuildSkinList();
    LoadSettings();
    LoadRecords();
    LoadSounds();
    if (!LoadImages()) {
        // Without the default pictures there is nothing to draw with.
        printf("Failed to load picture %s\n", MissingImage);
        AbandonStartUp();
        return false;
    }

    GameBoard = new Board();
    ForgetCurrentLevel();
    return true;
}

void ShutDown()
{
    delete GameBoard;
    GameBoard = nullptr;
    ReleaseImages();
    FreeSounds();
    // A record whose save failed in play is still held: the last chance.
    SaveRecords();
    SaveSettings();
    Mix_CloseAudio();
    CloseFonts();
    TTF_Quit();
    CloseButtons(Joystick);
    Joystick = nullptr;
    FreeDrawingSurfaces();
    SDL_Quit();
    Screen = nullptr;
}

// The text after `--play`; null when the command line has none. False when
// `--play` ends the line.
static bool PlayArgument(int argc, char **argv, const char **text)
{
    *text = nullptr;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--play") == 0) {
            if (i + 1 >= argc)
                return false;
            *text = argv[i + 1];
        } else if (strncmp(argv[i], "--play=", 7) == 0) {
            *text = argv[i] + 7;
        }
    }
    return true;
}

// The device the player holds, from how the game was started: a desktop
// window is played on the keyboard; the handheld's and the port's launchers
// pass `--buttons` (the words are then the buttons' that act: the
// handheld's own, or a standard pad's, platform/pad_mapping.h), the web page
// on a touch screen `--touch`.
static int StartDevice(int argc, char **argv)
{
    int device = DEVICE_KEYBOARD;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--buttons") == 0)
            device = DEVICE_BUTTONS;
        else if (strcmp(argv[i], "--touch") == 0)
            device = DEVICE_TOUCH;
    }
    return device;
}

// `--language NAME` (or `--language=NAME`): the web page's and the port's
// launcher's choice, before desktop.dat's. Null without one.
static const char *LanguageArgument(int argc, char **argv)
{
    const char *language = nullptr;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--language") == 0 && i + 1 < argc)
            language = argv[++i];
        else if (strncmp(argv[i], "--language=", 11) == 0)
            language = argv[i] + 11;
    }
    return language;
}

// True when the command line holds `word` itself.
static bool HasArgument(int argc, char **argv, const char *word)
{
    for (int i = 1; i < argc; i++)
        if (strcmp(argv[i], word) == 0)
            return true;
    return false;
}

int GameMain(int argc, char **argv)
{
    // Start-up messages reach the terminal line by line even when it is a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // The statistics are printed from the files alone: no window opens.
    if (HasArgument(argc, argv, "--stats")) {
        PrintStatistics();
        return EXIT_SUCCESS;
    }
    const char *play = nullptr;
    if (!PlayArgument(argc, argv, &play)) {
        fprintf(stderr, "plumbix: --play needs a level code or daily\n");
        return EXIT_FAILURE;
    }
    // A code that names no level ends the game before any window opens: a
    // different level than the one asked for would be worse than none.
    PlayRequest request = {};
    std::string why;
    if (play && !ReadPlayRequest(play, GAME_ROTATING, Today(), &request, &why)) {
        fprintf(stderr, "plumbix: \"%s\" is no level code: %s\n", play, why.c_str());
        return EXIT_FAILURE;
    }
    // The words and the pictures of words are the language's from the first frame.
    const char *language = LanguageArgument(argc, argv);
    // A player's report then says which catalogue spoke; English says nothing.
    const std::string spoken = StartLanguage(language ? language : ReadDesktopFile(false).language);
    if (!spoken.empty())
        printf("Speaking %s: %s\n", spoken.c_str(), CataloguePath(spoken).c_str());
    // A launcher, a package's check or a handheld's log can tell a failed
    // start-up from a game played and quit only by the status.
    if (!StartUp())
        return EXIT_FAILURE;
    // The panels name the player's controls from the first frame on.
    StartWithDevice(StartDevice(argc, argv));
    // "daily" names the game type of the last daily, which the records hold.
    if (play && ReadPlayArgument(play, &request, &why)) {
        OpenPlayRequest(request);
        if (request.daily)
            printf("Playing the daily puzzle of %s: %s\n", DailyDateText(request.date).c_str(),
                   LevelCodeText(request.code).c_str());
        else
            printf("Playing level %s\n", LevelCodeText(request.code).c_str());
    }
    RunStateLoop();
    ShutDown();
    return EXIT_SUCCESS;
}
