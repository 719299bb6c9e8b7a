# The monkey program counts surfaces: every call of the game that makes a
# surface, and SDL_FreeSurface, goes through the counters of surface_count.cpp.
# The screen functions go through screen_visits.cpp, which counts the visits
# and checks that every screen frees what it made before it returns.
set(monkey_wrapped
  SDL_CreateRGBSurface SDL_DisplayFormat SDL_DisplayFormatAlpha SDL_ConvertSurface
  IMG_Load TTF_RenderText_Blended zoomSurface SDL_FreeSurface
  # The screen functions, by their linker names (void Name()).
  _Z11IntroScreenv _Z10PlayScreenv _Z11TitleScreenv _Z20LevelCompletedScreenv
  _Z17LevelSelectScreenv _Z21CongratulationsScreenv _Z13CreditsScreenv
  _Z19LevelTypeMenuScreenv _Z18GameTypeMenuScreenv _Z14NoLevelsScreenv _Z19LevelOverviewScreenv
  _Z16StatisticsScreenv)
foreach(symbol ${monkey_wrapped})
  target_link_options(test_${area} PRIVATE -Wl,--wrap=${symbol})
endforeach()
