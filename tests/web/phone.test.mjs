// The web build on a phone's screen (390x844 CSS pixels, three device pixels
// to each, touch only): the picture's size upright and turned, taps and long
// presses that play a level, the page's Back button, Undo, Restart and Hint shown
// only in a level, the panels naming taps from a link's first frame and after
// the page's buttons, and the sound stopped while the tab is hidden.
// Screenshots of each step go to build-web/test-output/.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {ROOT, SCREEN, newPage, openGame, panelWords, pointOnPage, press, rectOf, screen, sharedSite, shot, sleep, solveRotating, tileCentre, waitFrames, waitScreen} from './lib/browser.mjs';

const TUTORIAL = path.join(ROOT, 'data/levels/rotating/tutorial');
const PORTRAIT = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const LANDSCAPE = {...PORTRAIT, width: 844, height: 390};
const site = sharedSite();

// A page the size of a phone's, touch only, with storage of its own.
async function withPhone(play) {
  const context = await site.browser.createBrowserContext();
  const page = await newPage(context, 390, 844);
  try {
    await page.setViewport(PORTRAIT);
    await play(page);
  } finally {
    await context.close();
  }
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
  await waitFrames(page, 3);
}

// A finger held `ms` milliseconds on one place; `whileHeld` runs before it
// lets go.
async function hold(page, x, y, ms, whileHeld) {
  await page.touchscreen.touchStart(x, y);
  await sleep(ms);
  if (whileHeld) await whileHeld();
  await page.touchscreen.touchEnd();
  await waitFrames(page, 3);
}

// A tap on the upper middle of the picture (above the cover's buttons), and
// the screen it leads to.
async function tapPast(page, next) {
  const canvas = await rectOf(page, '#screen');
  await tap(page, (canvas.left + canvas.right) / 2, canvas.top + canvas.height * 0.15);
  await waitScreen(page, next);
}

// Where a point of the 320x240 picture is on the page (held upright in a
// level, the panel's points are under the board).
const pictureAt = pointOnPage;

// How many pixels of the rows `top` to `bottom` of a picture file of the
// game's data (drawn at (x, y) of the picture, its magenta and see-through
// pixels left out) the game's canvas shows otherwise; and how many it has.
function unlike(page, file, x, y, top, bottom) {
  return page.evaluate(async (f, px, py, t, b) => {
    const bitmap = await createImageBitmap(new Blob([Module.FS.readFile(f)], {type: 'image/png'}));
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const ctx = canvas.getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const want = ctx.getImageData(0, t, bitmap.width, b - t).data;
    const shown = document.getElementById('screen').getContext('2d').getImageData(px, py + t, bitmap.width, b - t).data;
    let differ = 0, counted = 0;
    for (let i = 0; i < want.length; i += 4) {
      const key = want[i] === 255 && want[i + 1] === 0 && want[i + 2] === 255;
      if (key || want[i + 3] < 255) continue;
      counted++;
      if (Math.max(...[0, 1, 2].map((k) => Math.abs(want[i + k] - shown[i + k]))) > 24) differ++;
    }
    return {differ, counted};
  }, file, x, y, top, bottom);
}

// The cover and the intro taken away with taps, then the keys' way to the
// rotating tutorial's selector (the menus' touch use is the clicks' use,
// tested with the mouse).
async function tapToTutorialSelector(page) {
  const canvas = await rectOf(page, '#screen');
  // Above the cover's buttons.
  const middle = {x: (canvas.left + canvas.right) / 2, y: canvas.top + canvas.height * 0.15};
  await tap(page, middle.x, middle.y);
  await waitScreen(page, SCREEN.INTRO);
  await tap(page, middle.x, middle.y);
  await waitScreen(page, SCREEN.TITLE);
  for (const next of [SCREEN.GAME_TYPE_MENU, SCREEN.LEVEL_TYPE_MENU, SCREEN.LEVEL_SELECT]) {
    await press(page, 'Enter');
    await waitScreen(page, next);
  }
  await waitFrames(page, 15);
}

// The page opened, the first tutorial level played from its selector, faded in.
async function openTutorialLevel(page) {
  await openGame(page, site.server.url);
  await tapToTutorialSelector(page);
  await press(page, 'Enter');
  await waitScreen(page, SCREEN.GAME);
  await waitFrames(page, 15);
}

test('the picture fills a phone screen upright and turned, sharp, beside buttons that leave it free', async () => {
  await withPhone(async (page) => {
    await openGame(page, site.server.url);
    // On a menu, where Back shows.
    await tapPast(page, SCREEN.INTRO);
    await tapPast(page, SCREEN.TITLE);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.GAME_TYPE_MENU);
    const cases = [
      {name: 'portrait', viewport: PORTRAIT, fills: (r) => r.width >= 0.95 * 390, what: 'of the width'},
      {name: 'landscape', viewport: LANDSCAPE, fills: (r) => r.height >= 0.9 * 390, what: 'of the height'},
      {name: 'portrait again', viewport: PORTRAIT, fills: (r) => r.width >= 0.95 * 390, what: 'of the width'},
    ];
    for (const c of cases) {
      await page.setViewport(c.viewport);
      await page.waitForFunction((w) => innerWidth === w, {timeout: 5000}, c.viewport.width);
      await sleep(200);  // the page's resize handler has run
      const picture = await rectOf(page, '#screen');
      const back = await rectOf(page, '#back');
      await shot(page, `phone-${c.name.replace(' ', '-')}`);
      assert.ok(c.fills(picture), `${c.name}: the picture is ${picture.width}x${picture.height}, too little ${c.what}`);
      assert.ok(Math.abs(picture.width * 3 - picture.height * 4) <= 4, `${c.name}: ${picture.width}x${picture.height} is not 4:3`);
      assert.ok(picture.left >= 0 && picture.top >= 0 && picture.right <= c.viewport.width + 0.01 &&
        picture.bottom <= c.viewport.height + 0.01, `${c.name}: the picture leaves the screen`);
      assert.ok(back.shown, `${c.name}: no Back button on a touch screen`);
      assert.ok(!overlap(picture, back), `${c.name}: Back covers the picture`);
      assert.ok(back.right <= c.viewport.width + 0.01 && back.bottom <= c.viewport.height + 0.01,
        `${c.name}: Back is off the screen`);
      assert.ok(back.width >= 44 && back.height >= 44, `${c.name}: Back is ${back.width}x${back.height}, too small a target`);
      const rendering = await page.evaluate(() => getComputedStyle(document.getElementById('screen')).imageRendering);
      assert.equal(rendering, 'pixelated');
    }
  });
});

test('on a phone the intro asks for a tap, the menus for taps on their arrows, and Back shows only where it goes back', async () => {
  await withPhone(async (page) => {
    const backShown = async () => (await rectOf(page, '#back')).shown;
    await openGame(page, site.server.url);
    assert.equal(await backShown(), false, 'Back on the cover, before the game has started');
    await tapPast(page, SCREEN.INTRO);
    await waitFrames(page, 15);
    await shot(page, 'phone-intro');
    assert.equal(await backShown(), false, 'Back on the intro, which a tap takes away');
    // "Tap to start" where a desktop reads "Press a button to start".
    const intro = await unlike(page, '/game/graphics/intro1touch.png', 0, 0, 182, 204);
    const desktopIntro = await unlike(page, '/game/graphics/intro1.png', 0, 0, 182, 204);
    assert.ok(intro.counted > 1000 && intro.differ < intro.counted / 100, `the touch intro's words: ${JSON.stringify(intro)}`);
    assert.ok(desktopIntro.differ > intro.differ + 100, `the desktop's words: ${JSON.stringify(desktopIntro)}`);

    await tapPast(page, SCREEN.TITLE);
    await waitFrames(page, 15);
    assert.equal(await backShown(), false, 'Back on the title, where it would end the game');
    // Play, with a tap: the game-type menu's frame says to tap its arrows.
    const play = await pictureAt(page, 160, 93);
    await tap(page, play.x, play.y);
    await waitScreen(page, SCREEN.GAME_TYPE_MENU);
    await waitFrames(page, 15);
    await shot(page, 'phone-game-type-menu');
    assert.equal(await backShown(), true, 'no Back on the game-type menu');
    const frame = await unlike(page, '/game/graphics/select2touch.png', 57, 108, 74, 92);
    const desktopFrame = await unlike(page, '/game/graphics/select2.png', 57, 108, 74, 92);
    assert.ok(frame.counted > 1000 && frame.differ < frame.counted / 100, `the touch frame's words: ${JSON.stringify(frame)}`);
    assert.ok(desktopFrame.differ > frame.differ + 50, `the desktop's words: ${JSON.stringify(desktopFrame)}`);

    // Back to the title, whose Quit ends the game: no Back on the cover
    // that follows either.
    const back = await rectOf(page, '#back');
    await tap(page, (back.left + back.right) / 2, (back.top + back.bottom) / 2);
    await waitScreen(page, SCREEN.TITLE);
    assert.equal(await backShown(), false, 'Back on the title');
    const quit = await pictureAt(page, 160, 187);
    await page.touchscreen.tap(quit.x, quit.y);
    await page.waitForFunction(() => /has ended/.test(document.getElementById('cover-text').textContent),
      {timeout: 10000, polling: 50});
    assert.equal(await backShown(), false, 'Back on the cover after Quit');
    assert.deepEqual(page.lines.filter((line) => line.startsWith('page error')), []);
  });
});

test('on a phone a tap on the play panel\'s Undo takes the move back', async () => {
  await withPhone(async (page) => {
    await openTutorialLevel(page);
    // The panel's words Undo and Redo are its thirteenth line, in the
    // font's line skip (SDL_ttf's rounding, as sdl_web.js measures it).
    const skip = await page.evaluate(() => {
      const face = Module.plumbixFontFace('/game/font.ttf');
      let v = ((face.ascender - face.descender + face.lineGap) * 9 * 64) / face.unitsPerEm;
      v = v < 0 ? -Math.round(-v) : Math.round(v);
      return Math.ceil(v / 64);
    });
    const undo = await pictureAt(page, 243 + 8, 1 + 12 * skip + skip / 2);
    // Tile (4,4) wants three clockwise turns, (6,4) one. A tap on (4,4) and
    // Undo; then the tap and a long press on (6,4) solve it only if the
    // first tap was taken back.
    const {turns} = solveRotating(path.join(TUTORIAL, 'level1.lev'));
    const at = Object.fromEntries(await Promise.all(turns.map(async (t) => [t.count, await tileCentre(page, t.x, t.y)])));
    await tap(page, at[3].x, at[3].y);
    await tap(page, undo.x, undo.y);
    await shot(page, 'phone-panel-undo');
    assert.equal(await screen(page), SCREEN.GAME);
    await tap(page, at[3].x, at[3].y);
    assert.equal(await screen(page), SCREEN.GAME);
    await hold(page, at[1].x, at[1].y, 700);
    await waitFrames(page, 5);
    assert.equal(await screen(page), SCREEN.LEVEL_DONE, 'the tap on Undo took no move back');
  });
});

test('on a phone a level is solved with a tap and a long press, and Back leaves it', async () => {
  await withPhone(async (page) => {
    await openGame(page, site.server.url);
    await tapToTutorialSelector(page);
    const undoOutside = await rectOf(page, '#undo');
    assert.equal(undoOutside.shown, false, 'Undo shows outside a level');

    // Level 1 in, Back out, again in: the Back button is Escape.
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 15);
    await shot(page, 'phone-play-level1');
    for (const id of ['#back', '#undo', '#restart', '#give-hint']) {
      const button = await rectOf(page, id);
      assert.ok(button.shown, `${id} does not show in a level`);
      assert.ok(!overlap(button, await rectOf(page, '#screen')), `${id} covers the picture`);
    }
    const back = await rectOf(page, '#back');
    await tap(page, (back.left + back.right) / 2, (back.top + back.bottom) / 2);
    await waitScreen(page, SCREEN.LEVEL_SELECT, 3000);
    await waitFrames(page, 15);
    await shot(page, 'phone-back-to-selector');
    assert.equal((await rectOf(page, '#undo')).shown, false, 'Undo stays after the level');
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 15);

    // Tile (4,4) wants three clockwise turns: one tap, counter-clockwise.
    // Tile (6,4) wants one: a long press, with its hint while it is held.
    const {turns} = solveRotating(path.join(TUTORIAL, 'level1.lev'));
    assert.deepEqual(turns.map((t) => t.count).sort(), [1, 3]);
    for (const {count, x, y} of turns) {
      const at = await tileCentre(page, x, y);
      if (count === 3) {
        await tap(page, at.x, at.y);
        assert.equal(await screen(page), SCREEN.GAME, 'a tap did more than one turn');
      } else {
        let hint = null;
        await hold(page, at.x, at.y, 700, async () => {
          await shot(page, 'phone-long-press-hint');
          hint = await page.evaluate(() => {
            const h = document.getElementById('hint');
            return {taken: h.className === 'taken', opacity: Number(getComputedStyle(h).opacity)};
          });
        });
        assert.ok(hint.taken && hint.opacity > 0.5, `no hint that the long press was taken: ${JSON.stringify(hint)}`);
      }
    }
    await waitFrames(page, 5);
    assert.equal(await screen(page), SCREEN.LEVEL_DONE, 'the tap and the long press did not solve the level');
    await waitFrames(page, 30);
    await shot(page, 'phone-level-completed');
    const scroll = await page.evaluate(() => ({x: scrollX, y: scrollY, zoom: visualViewport.scale,
      selected: String(getSelection())}));
    assert.deepEqual(scroll, {x: 0, y: 0, zoom: 1, selected: ''}, 'the page scrolled, zoomed or selected');
    assert.deepEqual(page.lines.filter((line) => line.startsWith('page error')), []);
  });
});

test('on a phone the page\'s Hint button alone solves a level, a move a tap', async () => {
  await withPhone(async (page) => {
    await openTutorialLevel(page);
    const {turns} = solveRotating(path.join(TUTORIAL, 'level1.lev'));
    const par = turns.length;  // its shortest way turns each of these tiles the shorter way round once
    const button = await rectOf(page, '#give-hint');
    assert.ok(button.shown, 'Hint does not show in a level');
    for (let i = 0; i < par; i++) {
      assert.equal(await screen(page), SCREEN.GAME, `solved after ${i} hints`);
      await tap(page, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
      await waitFrames(page, 5);
    }
    await shot(page, 'phone-solved-by-hints');
    assert.equal(await screen(page), SCREEN.LEVEL_DONE, `${par} hints did not solve the level`);
    assert.deepEqual(page.lines.filter((line) => line.startsWith('page error')), []);
  });
});

test('on a phone the page\'s Hint, Undo and Restart buttons keep the panels naming taps', async () => {
  await withPhone(async (page) => {
    await openTutorialLevel(page);
    assert.equal(await panelWords(page), 'Arrow Keys', 'Enter is a keyboard\'s');
    // A tap on the panel's first line, which takes no tap: the finger's words.
    const first = await pictureAt(page, 280, 4);
    await tap(page, first.x, first.y);
    assert.equal(await panelWords(page), 'Tap');
    for (const id of ['#give-hint', '#undo', '#restart']) {
      const button = await rectOf(page, id);
      await tap(page, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
      await shot(page, `phone-words-after-${id.slice(1)}`);
      assert.equal(await screen(page), SCREEN.GAME);
      assert.equal(await panelWords(page), 'Tap', `${id} made the panels name another device's controls`);
    }
  });
});

test('a level opened from a link on a phone names taps from its first frame', async () => {
  await withPhone(async (page) => {
    await openGame(page, site.server.url + 'index.html#R6-0000-01W');
    const canvas = await rectOf(page, '#screen');
    // The tap only takes the cover away: it reaches no screen of the game.
    await page.touchscreen.tap((canvas.left + canvas.right) / 2, canvas.top + canvas.height * 0.15);
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 15);
    await shot(page, 'phone-code-link-play');
    assert.equal(await panelWords(page), 'Tap');
  });
});

test('on a phone the Levels button opens the map of the set from the selector only, and Back returns', async () => {
  await withPhone(async (page) => {
    await openGame(page, site.server.url);
    await tapToTutorialSelector(page);
    const levels = await rectOf(page, '#levels');
    assert.ok(levels.shown, 'no Levels button in the selector');
    assert.ok(!overlap(levels, await rectOf(page, '#screen')), 'Levels covers the picture');
    await tap(page, (levels.left + levels.right) / 2, (levels.top + levels.bottom) / 2);
    await waitScreen(page, SCREEN.LEVEL_OVERVIEW, 3000);
    await waitFrames(page, 15);
    await shot(page, 'phone-level-overview');
    assert.equal((await rectOf(page, '#levels')).shown, false, 'Levels shows outside the selector');
    const back = await rectOf(page, '#back');
    await tap(page, (back.left + back.right) / 2, (back.top + back.bottom) / 2);
    await waitScreen(page, SCREEN.LEVEL_SELECT, 3000);
    await waitFrames(page, 15);
    await shot(page, 'phone-selector-touch-hints');
  });
});

test('a short touch that wanders off is no tap, and a long press stays one turn', async () => {
  await withPhone(async (page) => {
    await openTutorialLevel(page);
    const at = await tileCentre(page, 6, 4);
    const shown = await page.evaluate(() => Module.plumbixFrames);
    // A swipe across the tile turns nothing and scrolls nothing: a long one,
    // and short ones just past the finger's slop (12 CSS pixels) every way,
    // an odd number of them (four taps would turn the tile round once).
    for (const [dx, dy] of [[60, 40], [20, 0], [-20, 0], [0, 20], [0, -20], [-15, 15]]) {
      await page.touchscreen.touchStart(at.x, at.y);
      await page.touchscreen.touchMove(at.x + dx, at.y + dy);
      await page.touchscreen.touchEnd();
      await waitFrames(page, 3);
    }
    assert.ok(await page.evaluate((n) => Module.plumbixFrames > n, shown));
    // One long press on (6,4), which wants one clockwise turn, and one tap
    // on (4,4), which wants three, made by a finger that trembles within
    // the slop: solved. Had a swipe turned anything, it would not be.
    await hold(page, at.x, at.y, 1500);
    assert.equal(await screen(page), SCREEN.GAME);
    const other = await tileCentre(page, 4, 4);
    await page.touchscreen.touchStart(other.x, other.y);
    await page.touchscreen.touchMove(other.x + 5, other.y - 4);
    await page.touchscreen.touchEnd();
    await waitFrames(page, 5);
    assert.equal(await screen(page), SCREEN.LEVEL_DONE,
      'a swipe turned a tile, a long press turned it twice, or a trembling tap was no tap');
  });
});

test('the sound stops while the tab is hidden and comes back when it is shown', async () => {
  await withPhone(async (page) => {
    const client = await page.createCDPSession();
    await openGame(page, site.server.url);
    await tapToTutorialSelector(page);
    await page.waitForFunction(() => Module.plumbixAudioState() === 'running', {timeout: 5000});
    // The browser's own hiding of the tab: its window minimized.
    const {windowId} = await client.send('Browser.getWindowForTarget');
    await client.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'minimized'}});
    await page.waitForFunction(() => document.hidden, {timeout: 5000});
    await page.waitForFunction(() => Module.plumbixAudioState() === 'suspended', {timeout: 5000});
    await client.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'normal'}});
    await page.waitForFunction(() => !document.hidden, {timeout: 5000});
    await page.waitForFunction(() => Module.plumbixAudioState() === 'running', {timeout: 5000});
    await waitFrames(page, 5);
  });
});
