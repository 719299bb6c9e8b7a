// The page around the game: the picture fitted to the window, the cover that
// waits for the first click or key (browsers let a page play sound only
// after one) and offers the progress file, today's puzzle with the daily
// streak and the timer's choice, starting the game, touch play
// (taps, long presses and the buttons a keyboard would have), the service
// worker, sound that stops while the tab is hidden, and what the page shows
// once the game has ended.
var Module = (function() {
  var frame = document.getElementById('frame');
  var canvas = document.getElementById('screen');
  var cover = document.getElementById('cover');
  var coverText = document.getElementById('cover-text');
  var progress = document.getElementById('progress');
  var progressNote = document.getElementById('progress-note');
  var pad = document.getElementById('pad');
  var hint = document.getElementById('hint');
  // The page's words in the player's language (load.js).
  var words = window.plumbixWords;
  function tr(english) { return words.tr(english); }
  // A word with one "%s" filled in.
  function trWith(english, value) { return tr(english).replace('%s', value); }

  // loading -> ready (cover waits) -> running -> ending -> ended (cover
  // offers a new game)
  var state = 'loading';
  // The key that took the cover away: its release is the cover's too.
  var coverKey = null;
  var times = {};
  window.plumbixTimes = times;
  // What index.html fetched for the module (its data and compiled wasm)
  // and, on a first visit, keeps for the service worker.
  var load = window.plumbixLoad;

  // GameState's play screen (src/app/state.h).
  var STATE_GAME = 2;
  // ... the screens before any choice: the intro, the title and the credits.
  var STATE_INTRO = 1;
  var STATE_TITLE = 3;
  var STATE_CREDITS = 7;
  // ... and its level selector, whose map of the set the Levels button opens.
  var STATE_LEVEL_SELECT = 5;
  // The game's last line on standard output: what went wrong when it cannot
  // start.
  var lastLine = '';

  // ---- The picture's size -------------------------------------------------

  // A touch screen has no keys: it gets the page's own buttons, and the
  // picture as large as it fits, since a finger needs large tiles.
  var touchSeen = false;
  function touchScreen() {
    return touchSeen || navigator.maxTouchPoints > 0 ||
           (window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
  }

  // Room kept for the buttons under or beside the picture, in CSS pixels.
  var PAD_ROOM = 88;
  // A whole number of device pixels per picture pixel keeps every pixel the
  // same square; on a touch screen it is taken only when it fills nearly as
  // much as the largest size that fits.
  var WHOLE_STEP_SHARE = 0.95;

  // A touch screen's scale: a whole number of device pixels per picture
  // pixel when that fills nearly as much as `largest`, else `largest`.
  function touchStep(largest) {
    var whole = Math.floor(largest);
    return whole >= 1 && whole / largest >= WHOLE_STEP_SHARE ? whole : Math.max(largest, 0.25);
  }

  // ---- Held upright -----------------------------------------------------------

  // Fitted whole to a phone held upright, the picture is as wide as the
  // phone and the panel's text too small to read (its capitals 8.5 CSS
  // pixels tall on a phone 390 wide). Where the frame is the board with its
  // text panel beside it (play, the selector, Level Completed: the game
  // says so before every frame, plumbixFrameParts), the page then shows the
  // board on top, the game's canvas cut to the board's columns, and under it
  // the panel on a canvas of its own: the panel's lines in blocks of whole
  // lines side by side, as wide as the screen. The game draws its one frame
  // as everywhere; the page copies the panel's column into its canvas only
  // when the game flips a new frame (plumbixFlipped), and taps on the
  // panel's canvas reach the game at the point of the picture they show.
  var panelView = document.getElementById('panel-view');
  var panelContext = panelView.getContext('2d');
  // The frame's parts as the game told them last: the panel from column
  // panelX to the right edge (0: a picture shown whole), its lines lineSkip
  // apart from firstLine down.
  var parts = {panelX: 0, firstLine: 0, lineSkip: 0};
  // The layout in use upright (null: the picture whole): the scales of the
  // board and the panel in device pixels per picture pixel, the number of
  // blocks and the lines in each.
  var upright = null;
  // The panel's small font draws capitals this many picture pixels tall;
  // held upright they are to be at least LEGIBLE_CAPITAL CSS pixels.
  var CAPITAL_PIXELS = 7;
  var LEGIBLE_CAPITAL = 11;
  // More blocks than this side by side would make lines too short to read
  // across (each block is a column of the panel's width).
  var MOST_BLOCKS = 4;

  // The upright layout for a window `width` x `height` (device pixels) with
  // `room` kept under it for the buttons, or null when there is none that
  // makes the panel's capitals legible with the board at least `least`
  // (today's whole picture's scale). Of the ways to cut the panel, the one
  // with the largest board, then the largest text.
  function uprightLayout(width, height, room, dpr, least) {
    var pictureW = canvas.width, pictureH = canvas.height;
    var boardW = parts.panelX, panelW = pictureW - parts.panelX, skip = parts.lineSkip;
    if (boardW <= 0 || panelW <= 0 || skip <= 0) return null;
    var lines = Math.ceil((pictureH - parts.firstLine) / skip);
    var best = null;
    for (var blocks = 1; blocks <= MOST_BLOCKS && blocks <= lines; blocks++) {
      var perBlock = Math.ceil(lines / blocks);
      if ((blocks - 1) * perBlock >= lines) continue;  // one block would be empty
      var panel = touchStep(width / (panelW * blocks));
      // More blocks are only narrower and smaller.
      if (panel * CAPITAL_PIXELS / dpr < LEGIBLE_CAPITAL) break;
      var board = touchStep(Math.min(width / boardW, (height - room - perBlock * skip * panel) / pictureH));
      if (board < least) continue;
      if (!best || board > best.board || (board === best.board && panel > best.panel)) {
        best = {board: board, panel: panel, blocks: blocks, lines: perBlock};
      }
    }
    return best;
  }

  // The panel's lines into its canvas, block by block; what the last block
  // has below the picture's bottom takes the panel's bottom row.
  function copyPanel() {
    if (!upright) return;
    var panelW = canvas.width - parts.panelX, blockH = upright.lines * parts.lineSkip;
    for (var i = 0; i < upright.blocks; i++) {
      var top = parts.firstLine + i * blockH;
      var shown = Math.min(blockH, canvas.height - top);
      panelContext.drawImage(canvas, parts.panelX, top, panelW, shown, i * panelW, 0, panelW, shown);
      if (shown < blockH) {
        panelContext.drawImage(canvas, parts.panelX, canvas.height - 1, panelW, 1, i * panelW, shown, panelW,
                               blockH - shown);
      }
    }
    Module['plumbixPanelCopies']++;
  }

  // The point of the game's picture that the page shows at (x, y) (CSS
  // pixels of the window) on `element`, the game's canvas or the panel's;
  // null where it shows none.
  function pictureAt(element, x, y) {
    var r = element.getBoundingClientRect();
    if (!r.width || !r.height) return null;
    var u = (x - r.left) * element.width / r.width, v = (y - r.top) * element.height / r.height;
    if (element === canvas) return {x: u, y: v};
    if (element !== panelView || !upright) return null;
    var panelW = canvas.width - parts.panelX;
    var block = Math.floor(u / panelW);
    var py = parts.firstLine + block * upright.lines * parts.lineSkip + v;
    if (block < 0 || block >= upright.blocks || py >= canvas.height) return null;
    return {x: parts.panelX + u - block * panelW, y: py};
  }

  // Where the game hears a click on (x, y) of `element`: the window's point
  // over its canvas's place for the picture's point shown there (the
  // canvas is laid out whole even where the page cuts it). Null for none.
  function toGame(element, x, y) {
    if (element === canvas) return {x: x, y: y};
    var at = pictureAt(element, x, y);
    if (!at) return null;
    var r = canvas.getBoundingClientRect();
    return {x: r.left + at.x * r.width / canvas.width, y: r.top + at.y * r.height / canvas.height};
  }

  // Where the page shows the picture's point (x, y), in CSS pixels of the
  // window, or null where it does not: for the browser tests, which tap the
  // panel's words wherever the page has put them.
  function pointOnPage(x, y) {
    var r;
    if (!upright || x < parts.panelX) {
      r = canvas.getBoundingClientRect();
      if (upright && y >= canvas.height) return null;
      return {x: r.left + x * r.width / canvas.width, y: r.top + y * r.height / canvas.height};
    }
    var blockH = upright.lines * parts.lineSkip, panelW = canvas.width - parts.panelX;
    var block = Math.floor((y - parts.firstLine) / blockH);
    if (y < parts.firstLine || block >= upright.blocks || x >= canvas.width) return null;
    r = panelView.getBoundingClientRect();
    var u = block * panelW + x - parts.panelX, v = y - parts.firstLine - block * blockH;
    return {x: r.left + u * r.width / panelView.width, y: r.top + v * r.height / panelView.height};
  }
  // Which layout the page shows, for the browser tests.
  function layoutShown() {
    return upright ? {upright: true, board: upright.board, panel: upright.panel, blocks: upright.blocks,
                      lines: upright.lines} : {upright: false};
  }

  // The board on top, the panel under it and the buttons under that, in
  // the middle of the window.
  function placeUpright(width, height, room, dpr) {
    var boardW = Math.floor(parts.panelX * upright.board), pictureW = Math.floor(canvas.width * upright.board);
    var pictureH = Math.floor(canvas.height * upright.board);
    var panelW = canvas.width - parts.panelX;
    var viewW = panelW * upright.blocks, viewH = upright.lines * parts.lineSkip;
    var shownW = Math.floor(viewW * upright.panel), shownH = Math.floor(viewH * upright.panel);
    var top = Math.max(0, Math.floor((height - pictureH - shownH - room) / 2));
    var style = frame.style;
    style.position = 'absolute';
    style.overflow = 'hidden';
    style.width = (boardW / dpr) + 'px';
    style.height = (pictureH / dpr) + 'px';
    style.left = (Math.max(0, Math.floor((width - boardW) / 2)) / dpr) + 'px';
    style.top = (top / dpr) + 'px';
    canvas.style.width = (pictureW / dpr) + 'px';
    canvas.style.height = (pictureH / dpr) + 'px';
    if (panelView.width !== viewW || panelView.height !== viewH) {
      panelView.width = viewW;
      panelView.height = viewH;
    }
    var ps = panelView.style;
    ps.width = (shownW / dpr) + 'px';
    ps.height = (shownH / dpr) + 'px';
    ps.left = (Math.max(0, Math.floor((width - shownW) / 2)) / dpr) + 'px';
    ps.top = ((top + pictureH) / dpr) + 'px';
    panelView.hidden = false;
    pad.hidden = false;
    var pad_ = pad.style;
    pad_.flexDirection = 'row';
    pad_.left = '0px';
    pad_.top = ((top + pictureH + shownH) / dpr) + 'px';
    pad_.width = (width / dpr) + 'px';
    pad_.height = (room / dpr) + 'px';
    copyPanel();
  }

  function partsTold(told) {
    parts = told;
    fit();
  }

  // The 320x240 picture placed on whole device pixels. With a mouse, at the
  // largest whole number of device pixels per picture pixel that fits the
  // window. On a touch screen, in the largest size that fits beside or under
  // the buttons (whichever leaves the larger picture), sharp all the same:
  // the canvas is enlarged nearest-neighbour (image-rendering: pixelated).
  // Held upright (a touch screen taller than wide, whose whole picture
  // would draw the panel's capitals under LEGIBLE_CAPITAL CSS pixels), a
  // frame with the board and its panel is laid out apart instead (above).
  function fit() {
    var dpr = window.devicePixelRatio || 1;
    var width = Math.round(window.innerWidth * dpr);
    var height = Math.round(window.innerHeight * dpr);
    var touch = touchScreen();
    var room = Math.round(PAD_ROOM * dpr);
    var areaW = width, areaH = height, beside = false;
    var scale;
    if (!touch) {
      scale = Math.max(1, Math.floor(Math.min(width / 320, height / 240)));
    } else {
      var under = Math.min(width / 320, (height - room) / 240);
      var side = Math.min((width - room) / 320, height / 240);
      beside = side > under;
      if (beside) areaW = width - room;
      else areaH = height - room;
      scale = touchStep(Math.max(under, side));
    }
    var wasUpright = upright;
    upright = null;
    if (touch && height > width && parts.panelX > 0 && state === 'running' && cover.hidden &&
        scale * CAPITAL_PIXELS / dpr < LEGIBLE_CAPITAL) {
      upright = uprightLayout(width, height, room, dpr, scale);
    }
    if (upright) {
      placeUpright(width, height, room, dpr);
      return;
    }
    if (wasUpright) {
      frame.style.overflow = '';
      canvas.style.width = '';
      canvas.style.height = '';
      panelView.hidden = true;
    }
    var picW = Math.floor(320 * scale), picH = Math.floor(240 * scale);
    // The picture and its buttons together, in the middle of the window.
    var groupW = picW + (touch && beside ? room : 0);
    var groupH = picH + (touch && !beside ? room : 0);
    var left = Math.max(0, Math.floor((width - groupW) / 2));
    var top = Math.max(0, Math.floor((height - groupH) / 2));
    var style = frame.style;
    style.position = 'absolute';
    style.width = (picW / dpr) + 'px';
    style.height = (picH / dpr) + 'px';
    style.left = (left / dpr) + 'px';
    style.top = (top / dpr) + 'px';
    cover.style.fontSize = Math.max(12, 8 * Math.min(scale, 2.5 * dpr) / dpr) + 'px';

    pad.hidden = !touch;
    if (touch) {
      var ps = pad.style;
      ps.flexDirection = beside ? 'column' : 'row';
      ps.left = ((beside ? left + picW : left) / dpr) + 'px';
      ps.top = ((beside ? top : top + picH) / dpr) + 'px';
      ps.width = ((beside ? room : picW) / dpr) + 'px';
      ps.height = ((beside ? picH : room) / dpr) + 'px';
    }
  }
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  if (window.matchMedia) {
    var coarse = window.matchMedia('(pointer: coarse)');
    if (coarse.addEventListener) coarse.addEventListener('change', fit);
  }
  fit();

  // A right click turns a tile clockwise: it opens no menu.
  [canvas, cover, pad, panelView].forEach(function(element) {
    element.addEventListener('contextmenu', function(event) {
      event.preventDefault();
    });
  });

  // ---- Touch ----------------------------------------------------------------

  // The game takes a tap as the left click it is (a counter-clockwise turn,
  // a menu choice) and a press held for half a second as a right click (a
  // clockwise turn, back in a menu), which a touch screen cannot otherwise
  // give. The click reaches the game through its SDL layer (sdl_web.js) at
  // the finger's place; the browser's own handling of the touch (scrolling,
  // zooming, its emulated mouse) is held back.
  var LONG_PRESS_MS = 500;
  // A finger that wanders further than this (CSS pixels) is no press.
  var SLOP = 12;
  var press = null;

  function hintAt(x, y, shown) {
    hint.style.left = x + 'px';
    hint.style.top = y + 'px';
    hint.className = shown ? 'taken' : '';
  }

  function endPress() {
    if (!press) return;
    clearTimeout(press.timer);
    press = null;
    hint.className = '';
  }

  // The game's picture is its canvas, and upright the panel's canvas too.
  function onPicture(event) {
    return state === 'running' && (event.target === canvas || event.target === panelView);
  }

  // A click at the finger's place on `element`, where the game hears it.
  function clickAt(button, element, x, y) {
    var at = toGame(element, x, y);
    if (at) Module['plumbixClick'](button, at.x, at.y);
  }

  function touchStart(event) {
    if (!touchSeen) {
      touchSeen = true;
      fit();
      if (state === 'running') tellTouch();
    }
    // The cover takes its tap as a click of its own.
    if (!onPicture(event)) return;
    event.preventDefault();
    event.stopPropagation();
    if (press || event.touches.length !== 1) {
      // A second finger: no press at all.
      endPress();
      return;
    }
    var touch = event.changedTouches[0];
    press = {id: touch.identifier, x: touch.clientX, y: touch.clientY, long: false, on: event.target};
    press.timer = setTimeout(function() {
      if (!press) return;
      press.long = true;
      hintAt(press.x, press.y, true);
      clickAt(3, press.on, press.x, press.y);
    }, LONG_PRESS_MS);
  }

  function touchMove(event) {
    if (!onPicture(event)) return;
    event.preventDefault();
    event.stopPropagation();
    if (!press) return;
    for (var i = 0; i < event.changedTouches.length; i++) {
      var touch = event.changedTouches[i];
      if (touch.identifier === press.id && !press.long &&
          Math.hypot(touch.clientX - press.x, touch.clientY - press.y) > SLOP) {
        endPress();
      }
    }
  }

  function touchEnd(event) {
    if (!onPicture(event)) return;
    event.preventDefault();
    event.stopPropagation();
    if (!press) return;
    var tapped = !press.long && event.type === 'touchend';
    var x = press.x, y = press.y, on = press.on;
    endPress();
    if (tapped) clickAt(1, on, x, y);
  }
  [frame, panelView].forEach(function(element) {
    element.addEventListener('touchstart', touchStart, {capture: true, passive: false});
    element.addEventListener('touchmove', touchMove, {capture: true, passive: false});
    element.addEventListener('touchend', touchEnd, {capture: true, passive: false});
    element.addEventListener('touchcancel', touchEnd, {capture: true, passive: false});
  });

  // The game's canvas hears a mouse itself; on the panel's canvas a mouse
  // button's release is its click there.
  panelView.addEventListener('mouseup', function(event) {
    if (!onPicture(event)) return;
    event.preventDefault();
    clickAt(event.button + 1, panelView, event.clientX, event.clientY);
  });

  // The keys the buttons stand for (browser key codes): Escape goes back,
  // Backspace undoes a move, R restarts the level, G makes a hint's move,
  // Tab shows the map of the level set.
  var PAD_KEYS = {back: 27, undo: 8, restart: 82, 'give-hint': 71, levels: 9};
  Object.keys(PAD_KEYS).forEach(function(id) {
    var button = document.getElementById(id);
    button.addEventListener('click', function(event) {
      event.preventDefault();
      if (state === 'running') Module['plumbixKey'](PAD_KEYS[id]);
    });
  });

  // The game names taps and the page's buttons on its panels once it knows
  // the picture is on a touch screen: a screen found to be one only after
  // the start (a first touch) is told at the next change of screen.
  function tellTouch() {
    if (touchScreen() && Module['_plumbix_touch_screen']) Module['_plumbix_touch_screen'](1);
  }

  // The panel's words, a line an element, in the live region: a screen
  // reader announces the lines that changed (the level, the count, "Level
  // Completed", a hint's answer) and not the whole panel again.
  var panelText = document.getElementById('panel-text');
  function showPanelText(text) {
    var lines = text ? text.split('\n') : [];
    while (panelText.children.length > lines.length) panelText.removeChild(panelText.lastChild);
    lines.forEach(function(line, i) {
      var element = panelText.children[i];
      if (!element) element = panelText.appendChild(document.createElement('div'));
      if (element.textContent !== line) element.textContent = line;
    });
  }

  // Back is shown only where there is something to go back to: not on the
  // cover (the game has not started), the intro (nothing came before it, and
  // a tap starts), the title (its Back would end the game: a page is left by
  // closing it, and the title's own Quit is there for a player who wants to
  // end) nor the credits (which take no Back).
  var NOTHING_BEHIND = [STATE_INTRO, STATE_TITLE, STATE_CREDITS];
  var back = document.getElementById('back');
  function showBack(screen) {
    back.hidden = state !== 'running' || screen < 0 || NOTHING_BEHIND.indexOf(screen) >= 0;
  }

  // Undo, Restart and Hint only mean something in a level, Levels in the
  // selector.
  function screenChanged(screen) {
    showBack(screen);
    var playing = screen === STATE_GAME;
    ['undo', 'restart', 'give-hint'].forEach(function(id) {
      document.getElementById(id).hidden = !playing;
    });
    document.getElementById('levels').hidden = screen !== STATE_LEVEL_SELECT;
    shareShown(screen);
    tellTouch();
  }

  // ---- Sharing a level --------------------------------------------------------

  // A random or daily level has a code: the link index.html#CODE opens it.
  // Share offers it on the play and level-completed screens: the system's
  // share sheet on a phone, the clipboard elsewhere.
  var STATE_LEVEL_DONE = 4;
  var sharing = document.getElementById('sharing');
  var shareNote = document.getElementById('share-note');

  function levelCode() {
    return Module['_plumbix_level_code'] ? Module['UTF8ToString'](Module['_plumbix_level_code']()) : '';
  }

  function shareShown(screen) {
    shareNote.textContent = '';
    sharing.hidden = !((screen === STATE_GAME || screen === STATE_LEVEL_DONE) && levelCode());
  }

  // The note stands over the picture's panel: it goes after a few seconds.
  var noteTimer = null;
  function noteShared(text) {
    shareNote.textContent = text;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(function() { shareNote.textContent = ''; }, 4000);
  }

  function shareLink(code) {
    return location.href.split('#')[0] + '#' + code;
  }

  document.getElementById('share').addEventListener('click', function() {
    var code = levelCode();
    if (!code) return;
    var line = Module['UTF8ToString'](Module['_plumbix_share_line']());
    var link = shareLink(code);
    if (navigator.share && touchScreen()) {
      navigator.share({title: 'Plumbix', text: line, url: link}).catch(function() {});
      return;
    }
    navigator.clipboard.writeText(line + '\n' + link).then(function() {
      noteShared(trWith('Copied: %s', code));
    }, function() {
      noteShared(line + ' ' + link);
    });
  });

  // What index.html#CODE asks the game to open (`--play CODE`); nothing
  // for a page opened without one.
  function requestedLevel() {
    var asked = '';
    try {
      asked = decodeURIComponent(location.hash.slice(1)).trim();
    } catch (e) {
      asked = location.hash.slice(1);
    }
    return asked ? ['--play', asked] : [];
  }

  // ---- The cover ----------------------------------------------------------

  // What the cover says, again in the language the player chooses on it.
  var coverWords = null;
  function showCover(text, waiting) {
    coverWords = typeof text === 'function' ? text : null;
    if (coverWords) text = coverWords();
    coverText.setAttribute('data-shown', 'game');
    coverText.textContent = '';
    text.split('\n').forEach(function(line, i) {
      if (i) coverText.appendChild(document.createElement('br'));
      coverText.appendChild(document.createTextNode(line));
    });
    cover.className = waiting ? 'waiting' : '';
    progress.hidden = waiting || !Module['FS'];
    progressNote.textContent = '';
    cover.hidden = false;
    fit();
    document.getElementById('back').hidden = true;
    if (!progress.hidden) {
      showStreak();
      showTimerChoice();
    }
  }

  // ---- Today's puzzle and the timer -------------------------------------------

  // The daily streak, as the game counts it from records.dat (which the
  // browser's storage has put in the run directory) and today's date.
  var streak = document.getElementById('streak');
  function showStreak() {
    // In the cover's language: the game speaks it before it starts.
    if (Module['_plumbix_speak']) Module['ccall']('plumbix_speak', null, ['string'], [words.language || 'en']);
    var line = Module['_plumbix_daily_streak'];
    streak.textContent = line ? Module['UTF8ToString'](line()) : '';
  }

  // The play panel's running time is desktop.dat's "Timer=1", which the
  // game reads as it starts: the page writes the file when the player
  // changes the choice, and keeps it in the browser's storage as it keeps
  // settings.dat.
  var timerChoice = document.getElementById('timer');
  var PREFERENCES_FILE = 'desktop.dat';
  function preferencesPath() {
    return Module['plumbixRunDir'] + '/' + PREFERENCES_FILE;
  }
  function preferences() {
    try {
      return new TextDecoder().decode(Module['FS'].readFile(preferencesPath()));
    } catch (e) {
      return '';
    }
  }
  function showTimerChoice() {
    timerChoice.checked = /^Timer=1\r?$/m.test(preferences());
  }
  timerChoice.addEventListener('change', function() {
    var lines = preferences().split('\n').filter(function(line) {
      return line.replace(/\r$/, '') !== '' && !/^Timer=/.test(line);
    });
    lines.push('Timer=' + (timerChoice.checked ? 1 : 0));
    Module['FS'].writeFile(preferencesPath(), lines.join('\n') + '\n');
    Module['plumbixStore'].keep(preferencesPath());
  });

  // On a touch screen the game hears so on its command line (`--touch`):
  // its panels name taps from the first frame, before any tap.
  function start(args) {
    // A language chosen on the cover whose pictures are still on their
    // way: the cover waits for them, then the game starts.
    var language = words.language;
    if (!picturesDone[language]) {
      state = 'starting';
      cover.className = 'waiting';
      putPictures(language).then(function() {
        state = 'ready';
        start(args);
      });
      return;
    }
    state = 'running';
    cover.hidden = true;
    times.started = performance.now();
    keepStorage();
    // The game speaks the page's language: English is asked for by name, so
    // that a desktop.dat from another machine does not choose.
    Module['callMain']((touchScreen() ? ['--touch'] : []).concat(['--language', language || 'en'],
                                                                 args || requestedLevel()));
  }

  // The language: the browser's, or the one chosen here, which the page
  // keeps (load.js). The page's words change at once; the game speaks it
  // from its next start.
  var languageChoice = document.getElementById('language');
  ['' ].concat(words.languages).forEach(function(language) {
    var option = document.createElement('option');
    option.value = language;
    option.textContent = words.name(language);
    languageChoice.appendChild(option);
  });
  languageChoice.value = words.language;
  languageChoice.addEventListener('change', function() {
    words.choose(languageChoice.value);
    if (coverWords) showCover(coverWords, cover.className === 'waiting');
    else if (!progress.hidden) showStreak();
    // The language's pictures are fetched now; the cover shows it is busy
    // until they are in (a start meanwhile waits for them).
    if (state !== 'ready') return;
    var language = words.language;
    if (!picturesDone[language]) cover.className = 'waiting';
    putPictures(language).then(function() {
      if (state === 'ready' && words.language === language) cover.className = '';
    });
  });
  // A choice on the cover is no click to start the game.
  ['click', 'mousedown', 'mouseup', 'keydown', 'keyup', 'touchstart', 'touchend'].forEach(function(type) {
    document.getElementById('language-choice').addEventListener(type, function(event) {
      event.stopPropagation();
    });
  });

  document.getElementById('daily').addEventListener('click', function() {
    if (state === 'ready') start(['--play', 'daily']);
  });

  // The cover's click or key only takes the cover away: it reaches no
  // screen of the game.
  function coverInput() {
    if (state === 'ready') {
      start();
    } else if (state === 'ended') {
      window.location.reload();
    }
  }

  window.addEventListener('keydown', function(event) {
    if (state === 'running') return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.repeat) return;
    if (state === 'ready') coverKey = event.code;
    coverInput();
  }, true);
  window.addEventListener('keyup', function(event) {
    if (coverKey === null || event.code !== coverKey) return;
    coverKey = null;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  // Taken on the release, so neither the press nor the release of the
  // button reaches the game's picture under the cover.
  cover.addEventListener('mouseup', function(event) {
    event.preventDefault();
    coverInput();
  });
  // A tap, on the finger's release too; the browser then makes no click of
  // it for the game's picture under the cover.
  cover.addEventListener('touchend', function(event) {
    if (progress.contains(event.target)) return;
    event.preventDefault();
    coverInput();
  });

  // ---- Pictures ---------------------------------------------------------------

  // The pictures with words of the language in use come in a file of their
  // own (pictures-LANG.bin, fetched by load.js) and are written into the
  // game's files where the game's loading looks for a language's copy of a
  // picture (/game/locale/LANG/graphics, .../skins/SKIN). A file that
  // cannot be fetched or read leaves the English pictures, and one console
  // line says so. language -> a promise settled once that is done;
  // picturesDone[language] is true from then on ('' needs nothing).
  var picturesIn = {};
  var picturesDone = {'': true};
  var PICTURES_MAGIC = 'PLUMBIX-PICTURES 1\n';
  var PICTURE_NAME = /^[A-Za-z0-9_.-]+$/;

  // The pictures a language's file holds, [{path, bytes}] with paths
  // relative to the run directory (tools/pagepictures/pagepictures.py
  // writes the file: its first line, a line "SIZE PATH" a picture, an empty
  // line, then the pictures' bytes in the index's order). Throws for a file
  // that is not one, or that names a path outside that language's folders.
  function readPictures(language, buffer) {
    var all = new Uint8Array(buffer);
    var end = -1;
    for (var i = 1; i < all.length; i++) {
      if (all[i] === 10 && all[i - 1] === 10) {
        end = i + 1;
        break;
      }
    }
    if (end < 0) throw new Error('no index');
    var index = String.fromCharCode.apply(null, all.subarray(0, end));
    if (index.slice(0, PICTURES_MAGIC.length) !== PICTURES_MAGIC) throw new Error('not a pictures file');
    var lines = index.slice(PICTURES_MAGIC.length, end - 1).split('\n');
    lines.pop();  // the index's last line ends before the empty one
    var at = end, found = [];
    lines.forEach(function(line) {
      var entry = /^(\d+) (.+)$/.exec(line);
      var parts = entry ? entry[2].split('/') : [];
      var inFolder = parts.length === 4 ? parts[2] === 'graphics' : parts.length === 5 && parts[2] === 'skins';
      if (!entry || parts[0] !== 'locale' || parts[1] !== language || !inFolder ||
          !/(\.png|\/letters\.dat)$/.test(entry[2]) || parts.some(function(p) {
            return !PICTURE_NAME.test(p) || p === '.' || p === '..';
          })) {
        throw new Error('a bad line in its index: ' + JSON.stringify(line));
      }
      var size = Number(entry[1]);
      if (at + size > all.length) throw new Error('shorter than its index');
      found.push({path: entry[2], bytes: all.subarray(at, at + size)});
      at += size;
    });
    if (at !== all.length) throw new Error('longer than its index');
    return found;
  }

  function putPictures(language) {
    if (!language) return Promise.resolve();
    if (!picturesIn[language]) {
      picturesIn[language] = load.pictures(language).then(function(got) {
        if (got instanceof Error) throw got;
        var dir = Module['plumbixRunDir'];
        var FS = Module['FS'];
        readPictures(language, got).forEach(function(picture) {
          FS.mkdirTree(dir + '/' + picture.path.slice(0, picture.path.lastIndexOf('/')));
          FS.writeFile(dir + '/' + picture.path, picture.bytes);
        });
      }).catch(function(e) {
        console.log('plumbix: the ' + language + ' pictures could not be loaded (' + (e && e.message || e) +
                    '): the game shows the English ones');
      }).then(function() {
        picturesDone[language] = true;
        handOverLater();
      });
    }
    return picturesIn[language];
  }

  // While the cover waits for the player, the pictures the game will load
  // first are decoded: graphics/ and the folder of the skin settings.dat
  // names. Only once the cover has been drawn, so that it never waits for
  // them; a start before they are done waits only for those still left.
  function decodePicturesBehindCover() {
    var folders = [Module['plumbixRunDir'] + '/graphics'];
    // ... and the language's copies of them.
    if (words.language) folders.push(Module['plumbixRunDir'] + '/locale/' + words.language + '/graphics');
    try {
      var settings = new TextDecoder().decode(Module['FS'].readFile(progressPath()));
      var skin = /^Skin=([^\/\r\n]+)$/m.exec(settings);
      if (skin && skin[1] !== '.' && skin[1] !== '..') {
        folders.push(Module['plumbixRunDir'] + '/skins/' + skin[1]);
        if (words.language) folders.push(Module['plumbixRunDir'] + '/locale/' + words.language + '/skins/' + skin[1]);
      }
    } catch (e) {
      // No settings yet: the default pictures.
    }
    requestAnimationFrame(function() {
      setTimeout(function() {
        folders.forEach(function(folder) {
          Module['plumbixDecodePictures'](folder);
        });
      }, 0);
    });
  }

  // ---- The progress file ----------------------------------------------------

  // settings.dat holds the player's progress; the cover offers it as a file
  // to keep, and takes one back (for another browser or phone). A file
  // loaded here is put in place of settings.dat and read by the game's own
  // reader as it starts, so a damaged one gives what a damaged settings.dat
  // gives: every entry that can be read, first-start values for the rest.
  var PROGRESS_FILE = 'settings.dat';
  function progressPath() {
    return Module['plumbixRunDir'] + '/' + PROGRESS_FILE;
  }

  [progress, progressNote].forEach(function(element) {
    element.addEventListener('mouseup', function(event) {
      event.stopPropagation();
    });
  });

  document.getElementById('save-progress').addEventListener('click', function() {
    var bytes;
    try {
      bytes = Module['FS'].readFile(progressPath());
    } catch (e) {
      progressNote.textContent = tr('Nothing to save yet: no level has been won in this browser.');
      return;
    }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = 'plumbix-progress.dat';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() {
      URL.revokeObjectURL(link.href);
    }, 10000);
    progressNote.textContent = trWith('Progress saved as %s.', 'plumbix-progress.dat');
  });

  var chooser = document.getElementById('progress-file');
  document.getElementById('load-progress').addEventListener('click', function() {
    chooser.value = '';
    chooser.click();
  });
  chooser.addEventListener('change', function() {
    var file = chooser.files && chooser.files[0];
    if (!file) return;
    file.arrayBuffer().then(function(buffer) {
      Module['FS'].writeFile(progressPath(), new Uint8Array(buffer));
      Module['plumbixStore'].keep(progressPath());
      return Module['plumbixStore'].written();
    }).then(function() {
      progressNote.textContent = trWith('Progress loaded from %s.', file.name);
      times.progressLoaded = performance.now();
    }, function(e) {
      progressNote.textContent = trWith('That file could not be read (%s).', e);
    });
  });

  // Kept progress should outlive the browser's clean-ups of storage it
  // needs room for; asked once the player has started (some browsers ask
  // the player, which is better done after a click).
  function keepStorage() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(function(granted) {
      times.persistent = granted;
    }, function() {
      times.persistent = false;
    });
  }

  // ---- Sound while hidden -----------------------------------------------------

  // A hidden tab gets no animation frames, so the game waits; its sound
  // would go on. It stops with the tab and comes back with it, and so does
  // the player's time in a level.
  document.addEventListener('visibilitychange', function() {
    if (Module['plumbixAudio']) Module['plumbixAudio'](!document.hidden);
    if (state === 'running' && Module['_plumbix_page_shown']) Module['_plumbix_page_shown'](document.hidden ? 0 : 1);
  });

  // ---- Offline ------------------------------------------------------------------

  // The service worker (sw.js) keeps the site for visits without the
  // network. A new version of the site waits until this page has loaded
  // everything of its own version, then takes over for the next visit.
  // How long a first visit waits for its worker to become active.
  var WORKER_WAIT_MS = 10000;
  // The worker a first visit handed its files to: a language's pictures
  // fetched after that (chosen on the cover later) go to it as they come.
  var handedTo = null;
  function handOverLater() {
    if (!handedTo || !Object.keys(load.fetched).length) return;
    handedTo.postMessage({loaded: load.fetched});
    load.fetched = {};
  }
  function keepSiteOffline() {
    if (!('serviceWorker' in navigator)) return;
    // A first visit fetched the game's files itself, without waiting for
    // the worker: they go to the worker once it is active (sw.js keeps only
    // its own version's), and it fetches what the page never asked for.
    // The page's icons and manifest are linked once the worker has them.
    // (On a later visit the page came from the worker's own cache, and the
    // network may already hold another version.)
    var tooSlow = null;
    if (window.plumbixFirstVisit) {
      load.worker = 'waiting';
      // A worker that never becomes active (its install stuck, a browser
      // that keeps it from running) would leave the page without its icons
      // and manifest: past the limit they come from the network.
      var wait = typeof window.plumbixWorkerWaitMs === 'number' ? window.plumbixWorkerWaitMs : WORKER_WAIT_MS;
      tooSlow = setTimeout(function() {
        load.worker = 'not active in time';
        load.addLinks();
        console.log('plumbix: the service worker was not active within ' + wait / 1000 +
                    ' s: the icons and the manifest come from the network');
      }, wait);
      Promise.all([navigator.serviceWorker.ready, load.fetchedAll]).then(function(got) {
        clearTimeout(tooSlow);
        if (load.worker === 'waiting') load.worker = 'active';
        var registration = got[0];
        var channel = new MessageChannel();
        channel.port1.onmessage = function() {
          if (load.worker === 'active') load.worker = 'kept';
          load.addLinks();
        };
        // Copied as it is posted: the page lets go of its own copies.
        registration.active.postMessage({loaded: load.fetched}, [channel.port2]);
        load.fetched = {};
        handedTo = registration.active;
      });
    }
    navigator.serviceWorker.register('sw.js').then(function(registration) {
      function takeOver() {
        if (registration.waiting) registration.waiting.postMessage('take-over');
      }
      function watch(worker) {
        if (!worker) return;
        worker.addEventListener('statechange', function() {
          if (worker.state === 'installed') takeOver();
        });
      }
      takeOver();
      watch(registration.installing);
      registration.addEventListener('updatefound', function() {
        watch(registration.installing);
      });
    }, function(e) {
      clearTimeout(tooSlow);
      load.worker = 'failed';
      load.addLinks();
      console.log('plumbix: the page cannot be kept for offline visits (' + e + ')');
    });
  }

  return {
    canvas: canvas,
    noInitialRun: true,
    // Sounds and music stay files in the package and are decoded by Web
    // Audio when the game loads them, instead of each waiting for an
    // <audio> element to be ready while the page loads (seconds). Pictures
    // are decoded when the game loads them too (IMG_Load in sdl_web.js):
    // the data package has no preload plugins.
    noAudioDecoding: true,
    // The data and the wasm were asked for by index.html at once, beside
    // the scripts: the module takes them instead of asking again.
    getPreloadedPackage: function() {
      return load.data;
    },
    instantiateWasm: function(imports, receive) {
      load.wasm.then(function(module) {
        return WebAssembly.instantiate(module, imports);
      }).then(function(instance) {
        receive(instance);
      }, function(e) {
        state = 'failed';
        showCover(trWith('Plumbix could not start: %s', e), false);
      });
      return {};
    },
    print: function(text) {
      if (text) lastLine = text;
      console.log(text);
    },
    printErr: function(text) {
      // The game's own line on standard error (a code that names no level)
      // is what the cover says when it cannot start.
      if (/^plumbix: /.test(text)) lastLine = text;
      console.error(text);
    },
    onRuntimeInitialized: function() {
      // The cover waits for the pictures of the language in use as it
      // waits for the data.
      Promise.all([Module['plumbixPrepare'](), putPictures(words.language)]).then(function() {
        times.ready = performance.now();
        state = 'ready';
        var asked = requestedLevel();
        showCover(function() {
          return asked.length ? trWith('click or press a key to play %s', asked[1]) : tr('click or press a key to start');
        }, false);
        keepSiteOffline();
        decodePicturesBehindCover();
      });
    },
    plumbixScreenChanged: screenChanged,
    plumbixFrameParts: partsTold,
    plumbixFlipped: copyPanel,
    // Copies of the panel into its own canvas, for the browser tests.
    plumbixPanelCopies: 0,
    plumbixPointOnPage: pointOnPage,
    plumbixLayout: layoutShown,
    plumbixPanelText: showPanelText,
    // Quit on the title menu: the saves are in, the picture is not left
    // standing as if the game had frozen. A game that could not start says
    // why, in its own last line.
    plumbixEnded: function(status) {
      screenChanged(-1);
      showPanelText('');
      if (status) {
        state = 'failed';
        showCover(trWith('Plumbix could not start: %s', lastLine), false);
        return;
      }
      state = 'ending';
      Module['plumbixStore'].written().then(function() {
        state = 'ended';
        showCover(function() { return tr('Plumbix has ended.\nClick or press a key to play again.'); }, false);
      });
    },
    onAbort: function(what) {
      state = 'failed';
      showCover(trWith('Plumbix has stopped: %s', what), false);
    },
  };
})();
