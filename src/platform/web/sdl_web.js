// Our replacements for parts of emscripten's SDL 1.2 layer (library_sdl.js of
// Debian's emscripten 3.1.6), given to the linker with --js-library so that
// they take the place of the functions of the same name. Each says why the
// shipped one does not do for Plumbix. Also the few functions of our own
// that src/platform/web/*.cpp call: waiting for the next frame, the
// browser's gamepads, keeping a saved file, the numbers of the surfaces'
// pictures; pictures decoded when the game loads them; and what the page
// (page.js) hands to the game: clicks and keys of its own, and the sound
// stopped while the tab is hidden.
//
// Surfaces in that layer are canvases: a blit is a drawImage, the pixels in
// wasm memory are only a copy made when a surface is locked.

mergeInto(LibraryManager.library, {

  // ---- Frames -------------------------------------------------------------

  // The game's loops run unchanged (ASYNCIFY): at the end of every frame the
  // game sleeps here until the browser's next animation frame at which a
  // 60th of a second has passed since the last game frame, so the game keeps
  // the handheld's speed on a 60, 120 or 144 Hz display, the page shows each
  // picture, input arrives, and a hidden tab (no animation frames) costs
  // nothing. Pads are read here, once a frame, as SDL reads its joysticks.
  //
  // A frame that drew nothing at all (a still screen: PresentFrame flips
  // nothing, PlumbixPictures counts no drawing) has no picture to show, and
  // asking for an animation frame would only make the browser go through
  // making one (a third of a still page's cost): the game then sleeps on a
  // timer to the same moment instead. A hidden tab still waits for an
  // animation frame, which it does not get.
  $PlumbixFrames__deps: ['$PlumbixPads', '$PlumbixPictures'],
  $PlumbixFrames: {
    PERIOD: 1000 / 60,
    // Animation frames come a millisecond or two early or late.
    EARLY: 4,
    due: 0,
    count: 0,
    drawn: -1,  // PlumbixPictures.last at the end of the frame before
    wait: function(wakeUp) {
      var frames = PlumbixFrames;
      if (!frames.count && !Module['plumbixFirstFrameAt']) Module['plumbixFirstFrameAt'] = performance.now();
      var drew = PlumbixPictures.last !== frames.drawn;
      frames.drawn = PlumbixPictures.last;
      function later() {
        if (drew || !frames.due || document.hidden) {
          requestAnimationFrame(tick);
        } else {
          setTimeout(function() {
            tick(performance.now());
          }, Math.max(0, frames.due - performance.now()));
        }
      }
      function tick(now) {
        if (frames.due && now < frames.due - frames.EARLY) {
          later();
          return;
        }
        // After a hidden tab or a long pause the game goes on from now,
        // rather than running the missed frames at once.
        var late = !frames.due || now - frames.due > 100;
        frames.due = late ? now + frames.PERIOD : frames.due + frames.PERIOD;
        frames.count++;
        Module['plumbixFrames'] = frames.count;
        PlumbixPads.poll();
        wakeUp();
      }
      later();
    },
  },

  plumbix_wait_frame__deps: ['$PlumbixFrames'],
  plumbix_wait_frame: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      PlumbixFrames.wait(wakeUp);
    });
  },

  // ---- Gamepads -----------------------------------------------------------

  // The browser lists every pad in the standard layout with the same button
  // numbers. They reach the game as the handheld's buttons (joystick 0 of
  // the handheld, numbered as in platform/buttons.h), taken by place as on
  // the desktop: A left, B right, Y top, X bottom. Sticks, triggers and the
  // guide button do nothing. A pad without the standard layout has buttons
  // nobody can name, and is left alone.
  $PlumbixPads__deps: ['$SDL'],
  $PlumbixPads: {
    HANDHELD_BUTTON: {
      0: 15,   // bottom face button: X
      1: 13,   // right: B
      2: 12,   // left: A
      3: 14,   // top: Y
      4: 10,   // left shoulder: L
      5: 11,   // right shoulder: R
      8: 9,    // back: SELECT
      9: 8,    // start: START
      12: 0,   // d-pad up
      13: 4,   // d-pad down
      14: 2,   // d-pad left
      15: 6,   // d-pad right
    },
    held: {},  // per pad index: which of its buttons were down at the last look
    poll: function() {
      if (!SDL.startTime || typeof navigator == 'undefined' || !navigator.getGamepads) return;
      var pads = navigator.getGamepads();
      for (var i = 0; i < pads.length; i++) {
        var pad = pads[i];
        // The browser keeps empty slots for pads that may come.
        if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
        var held = PlumbixPads.held[pad.index] || (PlumbixPads.held[pad.index] = {});
        for (var b in PlumbixPads.HANDHELD_BUTTON) {
          var button = pad.buttons[b];
          var down = !!(button && button.pressed);
          if (down === !!held[b]) continue;
          held[b] = down;
          SDL.events.push({
            type: down ? 'joystick_button_down' : 'joystick_button_up',
            index: 0,
            button: PlumbixPads.HANDHELD_BUTTON[b],
          });
        }
      }
    },
  },

  // The shipped layer counts the browser's empty gamepad slots (four in
  // Chromium, with no pad at all) as joysticks; the start-up then fails to
  // open joystick 0 and the game ends before its first screen. Pads are
  // handled above instead: to SDL there is no joystick, and the keyboard
  // plays.
  SDL_NumJoysticks: function() {
    return 0;
  },

  // ---- Keys ---------------------------------------------------------------

  // The shipped table passes the browser's key codes of the main keyboard's
  // "=" / "+" and "-" keys on unchanged (187 and 189, or 61 and 173 in
  // Firefox), which are no SDL keys at all.
  $PlumbixKeys__deps: ['$SDL'],
  $PlumbixKeys__postset: 'PlumbixKeys.install();',
  $PlumbixKeys: {
    install: function() {
      SDL.keyCodes[187] = 61;  // SDLK_EQUALS
      SDL.keyCodes[61] = 61;
      SDL.keyCodes[189] = 45;  // SDLK_MINUS
      SDL.keyCodes[173] = 45;
    },
  },
  SDL_Init__deps: ['$PlumbixKeys', '$zeroMemory', '$PlumbixPictures', '$PlumbixPage'],

  // ---- Surfaces -----------------------------------------------------------

  // Every surface's picture has a number (SurfacePictureId, platform/host.h):
  // any drawing on its canvas gives it a new one, and a plain copy of a
  // whole opaque surface onto another of its size gives that one the copied
  // number, since both then hold the same pixels. PresentFrame tells a frame
  // already on the screen by it, where comparing pixels would read the whole
  // canvas back into wasm memory every frame. `opaque` says that no pixel
  // of the surface lets anything through.
  $PlumbixPictures__deps: ['$SDL'],
  $PlumbixPictures__postset: 'PlumbixPictures.install();',
  $PlumbixPictures: {
    last: 0,
    DRAWING: ['drawImage', 'fillRect', 'clearRect', 'putImageData', 'fillText', 'strokeText', 'fill', 'stroke',
              'strokeRect'],
    install: function() {
      var make = SDL.makeSurface;
      SDL.makeSurface = function() {
        var surf = make.apply(SDL, arguments);
        PlumbixPictures.watch(SDL.surfaces[surf]);
        return surf;
      };
    },
    // Every way of drawing on a surface goes through its canvas context,
    // whichever function of the layer draws. A freed surface's canvas is
    // used again for a new one: its context is wrapped once, and draws for
    // whichever surface holds it now.
    watch: function(data) {
      if (!data || !data.ctx) return;
      data.picture = ++PlumbixPictures.last;
      data.opaque = false;
      var ctx = data.ctx;
      ctx.plumbixSurface = data;
      if (ctx.plumbixWatched) return;
      ctx.plumbixWatched = true;
      PlumbixPictures.DRAWING.forEach(function(name) {
        var draw = ctx[name];
        if (typeof draw != 'function') return;
        ctx[name] = function() {
          var on = ctx.plumbixSurface;
          on.picture = ++PlumbixPictures.last;
          if (name === 'clearRect' || name === 'putImageData' || ctx.globalCompositeOperation !== 'source-over') {
            on.opaque = false;
          } else if (name === 'fillRect' && PlumbixPictures.fillsOpaque(on, arguments)) {
            on.opaque = true;
          }
          return draw.apply(ctx, arguments);
        };
      });
    },
    // A fill of the whole surface with a colour that lets nothing through.
    fillsOpaque: function(data, rect) {
      var ctx = data.ctx;
      var style = ctx.fillStyle;
      return rect[0] <= 0 && rect[1] <= 0 && rect[0] + rect[2] >= data.width && rect[1] + rect[3] >= data.height &&
             ctx.globalAlpha === 1 && typeof style == 'string' &&
             (/^#[0-9a-f]{6}$/i.test(style) || /^rgba?\([^,]+,[^,]+,[^,]+(,\s*1(\.0*)?)?\)$/.test(style));
    },
  },

  plumbix_picture_id__deps: ['$PlumbixPictures'],
  plumbix_picture_id: function(surf) {
    var data = SDL.surfaces[surf];
    return data && data.picture ? data.picture : 0;
  },

  // Missing from the shipped layer. Every surface there has the same 32-bit
  // format; the display format has no alpha, so the copy is made opaque (as
  // SDL 1.2 drops the alpha channel when it converts to a 16-bit screen).
  SDL_DisplayFormat__deps: ['$SDL'],
  SDL_DisplayFormat: function(surf) {
    var from = SDL.surfaces[surf];
    if (!from) return 0;
    var copy = SDL.makeSurface(from.width, from.height, from.flags, false, 'display:' + from.source);
    var to = SDL.surfaces[copy];
    to.ctx.save();
    to.ctx.globalCompositeOperation = 'copy';
    to.ctx.fillStyle = 'rgb(0,0,0)';
    to.ctx.fillRect(0, 0, from.width, from.height);
    to.ctx.globalCompositeOperation = 'source-over';
    to.ctx.drawImage(from.canvas, 0, 0);
    to.ctx.restore();
    to.opaque = true;
    return copy;
  },

  // The shipped one ignores colour keys ("a no-op for performance
  // reasons"), so every magenta background of the menus, tubes and cursor
  // shows. The game keys each picture once, after loading: the key colour is
  // made transparent in the canvas then, and every later blit is a plain
  // drawImage. The key is remembered for ScaleSurface.
  SDL_SetColorKey__deps: ['$SDL'],
  SDL_SetColorKey: function(surf, flag, key) {
    var data = SDL.surfaces[surf];
    if (!data) return -1;
    if (!(flag & 0x00020000)) {  // SDL_SRCCOLORKEY
      // Pixels made transparent cannot be given back; the game never asks.
      data.colorKey = undefined;
      return 0;
    }
    data.colorKey = key >>> 0;
    var r = key & 0xff, g = (key >> 8) & 0xff, b = (key >> 16) & 0xff;
    var image = data.ctx.getImageData(0, 0, data.width, data.height);
    var px = image.data;
    for (var i = 0; i < px.length; i += 4) {
      if (px[i] === r && px[i + 1] === g && px[i + 2] === b) {
        px[i] = px[i + 1] = px[i + 2] = px[i + 3] = 0;
      }
    }
    data.ctx.putImageData(image, 0, 0);
    return 0;
  },

  // The shipped blit copies the whole destination canvas back into wasm
  // memory after every blit to any surface but the screen, "for
  // compatibility" with code that reads pixels after drawing: 85 % of the
  // busy time of a frame. Nothing in the game reads pixels it has drawn.
  // It also throws on a blit from a missing picture, where SDL answers -1
  // (the game draws nothing for a picture that could not be loaded).
  //
  // A plain copy of a whole opaque surface onto another of its size hands
  // its picture's number on, and is not drawn at all when the destination
  // holds that picture already: a still screen copies its unchanged work
  // surface onto the frame sixty times a second.
  $PlumbixBlit__deps: ['$SDL', '$PlumbixPictures'],
  $PlumbixBlit: function(src, srcrect, dst, dstrect) {
    var from = SDL.surfaces[src];
    var to = SDL.surfaces[dst];
    if (!src || !dst || !from || !to) return -1;
    var sr = srcrect ? SDL.loadRect(srcrect) : {x: 0, y: 0, w: from.width, h: from.height};
    var dr = dstrect ? SDL.loadRect(dstrect) : {x: 0, y: 0, w: 0, h: 0};
    dr.w = sr.w;
    dr.h = sr.h;
    if (to.clipRect) {
      var clipped = SDL.intersectionOfRects(to.clipRect, dr);
      sr.x += clipped.x - dr.x;
      sr.y += clipped.y - dr.y;
      sr.w = clipped.w;
      sr.h = clipped.h;
      dr = clipped;
    }
    if (dstrect) SDL.updateRect(dstrect, dr);
    if (sr.w <= 0 || sr.h <= 0) return 0;
    var whole = from.opaque && from.alpha === 255 && sr.x === 0 && sr.y === 0 && sr.w === from.width &&
                sr.h === from.height && dr.x === 0 && dr.y === 0 && sr.w === to.width && sr.h === to.height;
    if (whole && to.picture === from.picture) return 0;
    var ctx = to.ctx;
    var alpha = ctx.globalAlpha;
    ctx.globalAlpha = from.alpha / 255;
    ctx.drawImage(from.canvas, sr.x, sr.y, sr.w, sr.h, dr.x, dr.y, sr.w, sr.h);
    ctx.globalAlpha = alpha;
    if (whole && from.picture) {
      to.picture = from.picture;
      to.opaque = true;
    }
    return 0;
  },
  SDL_UpperBlit__deps: ['$PlumbixBlit'],
  SDL_UpperBlit: function(src, srcrect, dst, dstrect) {
    return PlumbixBlit(src, srcrect, dst, dstrect);
  },
  SDL_BlitSurface__deps: ['$PlumbixBlit'],
  SDL_BlitSurface: function(src, srcrect, dst, dstrect) {
    return PlumbixBlit(src, srcrect, dst, dstrect);
  },

  // Whole-factor enlargement for ScaleSurface (scale_surface_web.cpp): the
  // canvas copies with nearest-neighbour sampling, transparency included.
  plumbix_scale_surface__deps: ['$SDL'],
  plumbix_scale_surface: function(surf, factor) {
    var from = SDL.surfaces[surf];
    if (!from || factor < 1) return 0;
    var result = SDL.makeSurface(from.width * factor, from.height * factor, from.flags, false, 'scaled:' + from.source);
    var to = SDL.surfaces[result];
    to.ctx.imageSmoothingEnabled = false;
    to.ctx.drawImage(from.canvas, 0, 0, to.width, to.height);
    to.colorKey = from.colorKey;
    return result;
  },

  // The shipped one does nothing (the screen's surface draws on the page's
  // canvas itself). The game flips only a frame that differs from the one
  // shown (PresentFrame): the page hears of it, for the parts of the
  // picture it shows on canvases of its own (Module.plumbixFlips counts
  // them for the browser tests).
  SDL_Flip: function(surf) {
    Module['plumbixFlips'] = (Module['plumbixFlips'] || 0) + 1;
    if (Module['plumbixFlipped']) Module['plumbixFlipped']();
    return 0;
  },

  // ---- Pictures -------------------------------------------------------------

  // The shipped IMG_Load draws only pictures the browser decoded while the
  // page loaded (the data package's preload plugins), so every picture of
  // every skin used to be decoded before the cover could offer the start:
  // most of the page's loading time. The data package now has no preload
  // plugins (CMakeLists.txt), and pictures are decoded here when the game
  // first asks for one: IMG_Load sleeps (ASYNCIFY) until the browser has
  // decoded it, then the shipped code makes the surface from it exactly as
  // before. The game loads a picture set at once (LoadImages: one skin's
  // folder and graphics/), so the first picture asked for from a folder
  // starts the decoding of every picture in it, side by side, and the
  // others are ready by the time the game asks. A skin not in use is never
  // decoded until the player chooses it.
  //
  // A picture that is missing or cannot be decoded gives no surface, as
  // SDL_image gives none on a desktop: the game says which file it lacks.
  $PlumbixImages__deps: ['$FS', '$PATH'],
  $PlumbixImages__postset: 'PlumbixImages.install();',
  $PlumbixImages: {
    isPicture: function(name) {
      return /\.(png|jpe?g|bmp)$/i.test(name);
    },
    TYPES: {png: 'image/png', jpg: 'image/jpeg', jpeg: 'image/jpeg', bmp: 'image/bmp'},
    decoding: {},  // path -> a promise settled once the picture is decoded or has failed
    settled: {},   // path -> true once that promise has settled
    folders: {},   // folder -> true once its pictures are being decoded
    install: function() {
      // For the page: a folder's pictures decoded while the cover waits.
      Module['plumbixDecodePictures'] = function(folder) {
        return PlumbixImages.decodeFolder(folder);
      };
    },
    // Into Module.preloadedImages, where the shipped IMG_Load_RW looks: an
    // ImageBitmap draws onto a surface's canvas as the preload plugin's
    // canvas did.
    decode: function(path) {
      var images = PlumbixImages;
      if (images.decoding[path]) return images.decoding[path];
      var done = function() {
        images.settled[path] = true;
      };
      var bytes = null;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        // Missing: nothing to wait for.
      }
      var extension = path.slice(path.lastIndexOf('.') + 1).toLowerCase();
      var decoded = bytes && typeof createImageBitmap == 'function'
        ? createImageBitmap(new Blob([bytes], {type: images.TYPES[extension] || ''}))
        : Promise.reject();
      images.decoding[path] = decoded.then(function(bitmap) {
        Module['preloadedImages'][path] = bitmap;
      }, function() {}).then(done);
      return images.decoding[path];
    },
    decodeFolder: function(folder) {
      var images = PlumbixImages;
      folder = PATH.normalize(folder);
      if (images.folders[folder]) return Promise.resolve();
      images.folders[folder] = true;
      var names = [];
      try {
        names = FS.readdir(folder);
      } catch (e) {
        // No such folder: the pictures the game asks for from it are missing.
      }
      return Promise.all(names.filter(function(name) {
        return images.isPicture(name);
      }).map(function(name) {
        return images.decode(PATH.join2(folder, name));
      }));
    },
  },

  IMG_Load__deps: ['IMG_Load_RW', 'SDL_RWFromFile', '$PlumbixImages', '$PATH_FS', '$PATH'],
  IMG_Load: function(filename) {
    var path = PATH_FS.resolve(UTF8ToString(filename));
    // In ASYNCIFY_IMPORTS: the game's stack goes back to the browser while
    // the picture is decoded, and comes back into this call (rewinding) once
    // it is. A picture decoded already is taken at once.
    if (Asyncify.state === Asyncify.State.Rewinding || !PlumbixImages.settled[path]) {
      Asyncify.handleSleep(function(wakeUp) {
        PlumbixImages.decodeFolder(PATH.dirname(path));
        PlumbixImages.decode(path).then(function() {
          wakeUp(0);
        });
      });
      if (Asyncify.state === Asyncify.State.Unwinding) return 0;
    }
    // The shipped function would only warn that it was not preloaded.
    if (!Module['preloadedImages'][path]) return 0;
    return _IMG_Load_RW(_SDL_RWFromFile(filename), 1);
  },

  // ---- Quitting -------------------------------------------------------------

  // The shipped ones print "... called (and ignored)" on standard output.
  // The game quits SDL as a failed start-up ends, and the page shows the
  // game's last line as the reason ("Failed to load picture ..."): that
  // line must stay the last one.
  SDL_Quit__deps: ['SDL_AudioQuit'],
  SDL_Quit: function() {
    _SDL_AudioQuit();
  },
  TTF_Quit: function() {},

  // ---- Text ---------------------------------------------------------------

  // The shipped text functions take the font size as the line spacing and
  // the height, and draw every line 2 pixels higher than SDL_ttf; the game's
  // text panels are laid out in SDL_ttf's measures (9-point DejaVu Sans
  // Condensed: 11 pixels a line). The page registers "./font.ttf" as a web
  // font with the measures SDL_ttf takes from it (prejs.js), so the text has
  // the game's own glyphs, spacing and baseline. A missing font file fails
  // to open, as it does with SDL_ttf.
  $PlumbixText__deps: ['$SDL', '$PATH_FS'],
  $PlumbixText: {
    font: function(id) {
      return SDL.fonts[id];
    },
    css: function(font) {
      return font.size + 'px "' + font.family + '", sans-serif';
    },
    width: function(font, text) {
      var ctx = SDL.ttfContext;
      ctx.font = PlumbixText.css(font);
      return Math.ceil(ctx.measureText(text).width);
    },
  },

  TTF_OpenFont__deps: ['$PlumbixText'],
  TTF_OpenFont: function(filename, size) {
    var path = PATH_FS.resolve(UTF8ToString(filename));
    var face = Module['plumbixFontFace'] ? Module['plumbixFontFace'](path) : null;
    if (!face || size <= 0) return 0;
    // SDL_ttf's measures at this size, in whole pixels, from the font's own
    // tables (FreeType's rounding: FT_MulFix, then FT_CEIL).
    function pixels(units) {
      var v = units * size * 64 / face.unitsPerEm;
      v = v < 0 ? -Math.round(-v) : Math.round(v);
      return Math.ceil(v / 64);
    }
    var ascent = pixels(face.ascender);
    var descent = pixels(face.descender);
    var id = SDL.fonts.length;
    SDL.fonts.push({
      name: path,
      family: face.family,
      size: size,
      ascent: ascent,
      descent: descent,
      height: ascent - descent + 1,
      lineSkip: pixels(face.ascender - face.descender + face.lineGap),
    });
    return id;
  },

  // Missing from the shipped layer; the game only ever asks for the normal
  // style, which is what the canvas draws.
  TTF_SetFontStyle: function(font, style) {},
  TTF_GetFontStyle: function(font) {
    return 0;
  },

  TTF_FontHeight__deps: ['$PlumbixText'],
  TTF_FontHeight: function(font) {
    return PlumbixText.font(font).height;
  },
  TTF_FontLineSkip__deps: ['$PlumbixText'],
  TTF_FontLineSkip: function(font) {
    return PlumbixText.font(font).lineSkip;
  },
  TTF_FontAscent__deps: ['$PlumbixText'],
  TTF_FontAscent: function(font) {
    return PlumbixText.font(font).ascent;
  },
  TTF_FontDescent__deps: ['$PlumbixText'],
  TTF_FontDescent: function(font) {
    return PlumbixText.font(font).descent;
  },

  TTF_SizeText__deps: ['$PlumbixText'],
  TTF_SizeText: function(font, text, w, h) {
    var data = PlumbixText.font(font);
    if (!data) return -1;
    if (w) {{{ makeSetValue('w', '0', 'PlumbixText.width(data, UTF8ToString(text))', 'i32') }}};
    if (h) {{{ makeSetValue('h', '0', 'data.height', 'i32') }}};
    return 0;
  },
  TTF_SizeUTF8: 'TTF_SizeText',

  // One line, anti-aliased, on a transparent surface of SDL_ttf's height
  // with the baseline at the font's ascent. SDL_ttf gives nothing for an
  // empty line.
  TTF_RenderText_Blended__deps: ['$PlumbixText'],
  TTF_RenderText_Blended: function(font, text, color) {
    var data = PlumbixText.font(font);
    text = UTF8ToString(text);
    if (!data || !text) return 0;
    var width = Math.max(1, PlumbixText.width(data, text));
    var surf = SDL.makeSurface(width, data.height, 0, false, 'text:' + text);
    var ctx = SDL.surfaces[surf].ctx;
    ctx.save();
    ctx.font = PlumbixText.css(data);
    ctx.fillStyle = SDL.loadColorToCSSRGB(color);
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(text, 0, data.ascent);
    ctx.restore();
    return surf;
  },
  TTF_RenderText_Solid: 'TTF_RenderText_Blended',
  TTF_RenderText_Shaded: 'TTF_RenderText_Blended',
  TTF_RenderUTF8_Blended: 'TTF_RenderText_Blended',
  TTF_RenderUTF8_Solid: 'TTF_RenderText_Blended',

  // ---- Fullscreen -----------------------------------------------------------

  // The shipped one makes the canvas itself fullscreen with the mouse
  // pointer locked and the canvas resized: the pointer could no longer click
  // a tile, and the picture would lose its whole-step scaling. Here the
  // whole page goes fullscreen, and the page scales the picture to the
  // screen as it does to a window. A browser grants it only shortly after a
  // click or key of the player's, which is when the game asks.
  SDL_WM_ToggleFullScreen: function(surf) {
    var page = document.documentElement;
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function() {});
      return 1;
    }
    if (!page.requestFullscreen) return 0;
    page.requestFullscreen().catch(function() {});
    return 1;
  },

  // ---- Music ----------------------------------------------------------------

  // As the shipped one, but a track stopped before it has started (the
  // selector fades the title music out as a level starts; quitting stops
  // everything) no longer leaves an unhandled "play() request was
  // interrupted" error behind.
  Mix_PlayMusic__deps: ['Mix_HaltMusic', '$SDL'],
  Mix_PlayMusic: function(id, loops) {
    if (SDL.music.audio) SDL.music.audio.pause();
    var info = SDL.audios[id];
    if (!info) return -1;
    var audio;
    if (info.webAudio) {
      audio = {resource: info, paused: false, currentPosition: 0};
      audio.play = function() {
        SDL.playWebAudio(this);
      };
      audio.pause = function() {
        SDL.pauseWebAudio(this);
      };
    } else if (info.audio) {
      audio = info.audio;
    } else {
      return -1;
    }
    audio['onended'] = function() {
      if (SDL.music.audio == this) _Mix_HaltMusic();
    };
    audio.loop = loops != 0 && loops != 1;
    audio.volume = SDL.music.volume;
    SDL.music.audio = audio;
    var playing = audio.play();
    if (playing && playing.catch) playing.catch(function() {});
    return 0;
  },

  // ---- The page's own input and the tab -------------------------------------

  // What page.js hands to the game: a click of its own (a tap or a long
  // press on a touch screen) at a place on the page, a key (the page's Back,
  // Undo, Restart and Hint buttons), the sound stopped and started again with
  // the tab, and the screen that runs (Undo, Restart and Hint show only in play).
  // They enter the layer's event queue as the browser's own would.
  $PlumbixPage__deps: ['$SDL'],
  $PlumbixPage__postset: 'PlumbixPage.install();',
  $PlumbixPage: {
    // What the layer asks of a browser event it queues.
    event: function(fields) {
      fields.preventDefault = function() {};
      return fields;
    },
    install: function() {
      // `button`: 1 left, 3 right (SDL's numbers); x, y: the page's
      // coordinates, as a touch gives them.
      Module['plumbixClick'] = function(button, x, y) {
        if (!SDL.startTime) return;
        var at = {button: button - 1, pageX: x + window.scrollX, pageY: y + window.scrollY};
        ['mousedown', 'mouseup'].forEach(function(type) {
          SDL.receiveEvent(PlumbixPage.event(Object.assign({type: type}, at)));
        });
      };
      // `keyCode`: the browser's code of the key.
      Module['plumbixKey'] = function(keyCode) {
        if (!SDL.startTime) return;
        ['keydown', 'keyup'].forEach(function(type) {
          SDL.receiveEvent(PlumbixPage.event({type: type, keyCode: keyCode, location: 0}));
        });
      };
      // Web Audio plays every sound and the music (noAudioDecoding): its
      // context stopped, everything stops where it is, and goes on from
      // there once started again. A track played by an <audio> element
      // instead is paused and resumed itself.
      Module['plumbixAudio'] = function(shown) {
        var context = SDL.audioContext;
        if (context) {
          var change = shown ? context.resume() : context.suspend();
          if (change && change.catch) change.catch(function() {});
        }
        var music = SDL.music && SDL.music.audio;
        if (music && typeof HTMLMediaElement != 'undefined' && music instanceof HTMLMediaElement) {
          if (!shown && !music.paused) {
            music.plumbixHidden = true;
            music.pause();
          } else if (shown && music.plumbixHidden) {
            music.plumbixHidden = false;
            var playing = music.play();
            if (playing && playing.catch) playing.catch(function() {});
          }
        }
      };
      Module['plumbixAudioState'] = function() {
        return SDL.audioContext ? SDL.audioContext.state : 'none';
      };
    },
  },

  // The panel's words changed: the page's live region takes them.
  plumbix_panel_text: function(text) {
    if (Module['plumbixPanelText']) Module['plumbixPanelText'](UTF8ToString(text));
  },

  // Where the board and the panel lie in the frame about to be presented
  // (panelX 0: one picture): the page lays them out for a phone held upright.
  plumbix_frame_parts: function(panelX, firstLine, lineSkip) {
    if (Module['plumbixFrameParts']) Module['plumbixFrameParts']({panelX: panelX, firstLine: firstLine, lineSkip: lineSkip});
  },

  plumbix_screen_changed: function(state) {
    if (Module['plumbixScreenChanged']) Module['plumbixScreenChanged'](state);
  },

  // ---- Saved files ----------------------------------------------------------

  // The game has replaced a file it keeps: the page copies it into the
  // browser's storage (prejs.js).
  plumbix_keep_file: function(path) {
    if (Module['plumbixStore']) Module['plumbixStore'].keep(PATH_FS.resolve(UTF8ToString(path)));
  },
  plumbix_keep_file__deps: ['$PATH_FS'],

  // The game has ended (Quit on the title menu, status 0) or could not start
  // (any other status): the page takes over.
  plumbix_game_ended: function(status) {
    Module['plumbixExitStatus'] = status;
    if (Module['plumbixEnded']) Module['plumbixEnded'](status);
  },
});
