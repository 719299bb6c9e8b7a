#include "platform/pad_mapping.h"

#include <dlfcn.h>

#include "platform/buttons.h"
#include "platform/controls.h"

int PadLayoutAnswer = -1;

int HandheldButtonForPad(int padButton)
{
    // The pad's rows of the controls table: its buttons by their place.
    const Control *control = FindControl(CONTROL_PAD, padButton);
    return control ? control->button : -1;
}

namespace {

// The few calls of the SDL2 library underneath sdl12-compat that tell
// whether it shows joystick 0 as a standard pad. SDL 1.2 itself has no such
// question; on the handheld there is no SDL2 and the answer is "no".
const Uint32 SDL2_INIT_GAMECONTROLLER = 0x2000;

struct Sdl2Calls {
    bool tried = false;
    int (*NumJoysticks)() = nullptr;
    Sint32 (*DeviceInstanceId)(int) = nullptr;
    void *(*ControllerFromInstanceId)(Sint32) = nullptr;
    Uint32 (*WasInit)(Uint32) = nullptr;
    int (*InitSubSystem)(Uint32) = nullptr;

    bool Ready() const
    {
        return NumJoysticks && DeviceInstanceId && ControllerFromInstanceId && WasInit && InitSubSystem;
    }
};

Sdl2Calls sdl2;

template <class Function>
void Find(void *library, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(dlsym(library, name));
}

// Looks the calls up once, in the SDL2 that sdl12-compat has already loaded
// (never loading one of our own).
const Sdl2Calls &Sdl2()
{
    if (!sdl2.tried) {
        sdl2.tried = true;
        void *library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (library) {
            Find(library, "SDL_NumJoysticks", &sdl2.NumJoysticks);
            Find(library, "SDL_JoystickGetDeviceInstanceID", &sdl2.DeviceInstanceId);
            Find(library, "SDL_GameControllerFromInstanceID", &sdl2.ControllerFromInstanceId);
            Find(library, "SDL_WasInit", &sdl2.WasInit);
            Find(library, "SDL_InitSubSystem", &sdl2.InitSubSystem);
        }
    }
    return sdl2;
}

// sdl12-compat opens the pad behind joystick 0 as an SDL2 game controller
// exactly when it presents the standard layout; the game opens no other.
bool AnyControllerOpen()
{
    const Sdl2Calls &calls = Sdl2();
    if (!calls.Ready())
        return false;
    int count = calls.NumJoysticks();
    for (int i = 0; i < count; i++) {
        if (calls.ControllerFromInstanceId(calls.DeviceInstanceId(i)))
            return true;
    }
    return false;
}

}  // namespace

bool StandardPadOpen()
{
    if (PadLayoutAnswer >= 0)
        return PadLayoutAnswer == 1;
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) || !SDL_JoystickOpened(0))
        return false;
    return AnyControllerOpen();
}

void EnablePadEvents()
{
    if (PadLayoutAnswer >= 0 || !StandardPadOpen())
        return;
    const Sdl2Calls &calls = Sdl2();
    if (!calls.WasInit(SDL2_INIT_GAMECONTROLLER))
        calls.InitSubSystem(SDL2_INIT_GAMECONTROLLER);
}

bool TranslatePadEvent(SDL_Event *event)
{
    if (event->type != SDL_JOYBUTTONDOWN && event->type != SDL_JOYBUTTONUP)
        return true;
    if (event->jbutton.which != 0 || !StandardPadOpen())
        return true;
    int button = HandheldButtonForPad(event->jbutton.button);
    if (button < 0)
        return false;
    event->jbutton.button = (Uint8)button;
    return true;
}
