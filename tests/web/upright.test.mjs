// The web build on a phone held upright (390x844 CSS pixels, touch only):
// the board on top and the panel's lines under it, large enough to read;
// taps on the board, on the panel's words and on the page's buttons; the
// layout held sideways and at a desktop window as it always was; a turn of
// the phone in the middle of a level; and no copy of a frame the page does
// not show. Screenshots of each step go to build-web/test-output/.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {SCREEN, newPage, openGame, pointOnPage, press, rectOf, screen, sharedSite, shot, sleep, tileCentre, waitFrames, waitScreen} from './lib/browser.mjs';

const PORTRAIT = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const LANDSCAPE = {...PORTRAIT, width: 844, height: 390};
const DESKTOP = {width: 960, height: 720};
const site = sharedSite();

// Today's picture on a phone 390 wide, fitted whole: its board (the grid's
// 240 columns and the gap beside them, 243) is 296 CSS pixels wide.
const TODAYS_BOARD = 296;
// The capitals of the panel's font, in picture pixels, and the least height
// a phone held upright is to show them at.
const CAPITAL = 7;
const LEGIBLE = 11;

async function withPage(viewport, play) {
  const context = await site.browser.createBrowserContext();
  const page = await newPage(context, viewport.width, viewport.height);
  try {
    await page.setViewport(viewport);
    await play(page);
  } finally {
    await context.close();
  }
}

async function turnTo(page, viewport) {
  await page.setViewport(viewport);
  await page.waitForFunction((w) => innerWidth === w, {timeout: 5000}, viewport.width);
  await sleep(200);  // the page's resize handler has run
  await waitFrames(page, 3);
}

const centre = (r) => ({x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2});

async function tap(page, at) {
  await page.touchscreen.tap(at.x, at.y);
  await waitFrames(page, 3);
}

// The line of the panel's words after `label` ("Turns:" gives the count),
// from the page's live region.
function lineAfter(page, label) {
  return page.evaluate((l) => {
    const lines = [...document.getElementById('panel-text').children].map((e) => e.textContent);
    const at = lines.indexOf(l);
    return at < 0 ? null : lines[at + 1];
  }, label);
}

const turns = async (page) => Number(await lineAfter(page, 'Turns:'));

// The cover and the intro taken away (with taps on a touch screen), then
// the keys' way to the rotating tutorial's selector; `level` also opens its
// first level.
async function openTutorial(page, touch, level) {
  await openGame(page, site.server.url);
  for (const next of [SCREEN.INTRO, SCREEN.TITLE]) {
    const canvas = await rectOf(page, '#screen');
    const middle = {x: (canvas.left + canvas.right) / 2, y: canvas.top + canvas.height * 0.15};
    if (touch) await tap(page, middle);
    else await press(page, 'Enter');
    await waitScreen(page, next);
  }
  const steps = [SCREEN.GAME_TYPE_MENU, SCREEN.LEVEL_TYPE_MENU, SCREEN.LEVEL_SELECT];
  if (level) steps.push(SCREEN.GAME);
  for (const next of steps) {
    await press(page, 'Enter');
    await waitScreen(page, next);
  }
  await waitFrames(page, 20);  // the fade-in
}

// The panel's canvas as the page shows it: its size in pixels, its scale on
// the page, the rows of picture pixels lighter than the background in its
// columns [x0, x1) and rows [y0, y1) of the first block, and whether each
// block holds exactly the game's panel lines it stands for.
function panelView(page, x0, x1, y0, y1) {
  return page.evaluate((a, b, c, d) => {
    const view = document.getElementById('panel-view');
    const game = document.getElementById('screen');
    const layout = Module.plumbixLayout();
    const r = view.getBoundingClientRect();
    const shown = view.getContext('2d').getImageData(0, 0, view.width, view.height).data;
    const lightRows = [];
    for (let y = c; y < d; y++) {
      let light = false;
      for (let x = a; x < b; x++) {
        const i = (y * view.width + x) * 4;
        light = light || shown[i] + shown[i + 1] + shown[i + 2] > 3 * 140;
      }
      if (light) lightRows.push(y);
    }
    // Block k shows the game's rows from 1 + k * lines * 11 (the panel's
    // first line and its line skip), columns 240 to 319.
    const blockW = 80, blockH = layout.lines * 11;
    let differ = 0, compared = 0;
    for (let k = 0; k < layout.blocks; k++) {
      const top = 1 + k * blockH, h = Math.min(blockH, 240 - top);
      const want = game.getContext('2d').getImageData(240, top, blockW, h).data;
      const got = view.getContext('2d').getImageData(k * blockW, 0, blockW, h).data;
      for (let i = 0; i < want.length; i++) {
        compared++;
        if (want[i] !== got[i]) differ++;
      }
    }
    return {width: view.width, height: view.height, scale: r.height / view.height, lightRows, differ, compared, layout};
  }, x0, x1, y0, y1);
}

test('held upright, the board is on top and the panel\'s lines under it, their capitals at least 11 CSS pixels tall',
  async () => {
    await withPage(PORTRAIT, async (page) => {
      await openTutorial(page, true, true);
      await shot(page, 'upright-play');
      const layout = await page.evaluate(() => Module.plumbixLayout());
      assert.equal(layout.upright, true, 'play held upright is shown whole');
      const board = await rectOf(page, '#frame');
      const canvas = await rectOf(page, '#screen');
      const panel = await rectOf(page, '#panel-view');
      const pad = await rectOf(page, '#pad');
      // The board: the grid's 240 columns of the game's canvas, no smaller
      // than today's board.
      assert.ok(board.width >= TODAYS_BOARD, `the board is ${board.width} CSS pixels wide`);
      assert.ok(Math.abs(board.width - (canvas.width * 240) / 320) < 1, `the board shows ${board.width} of ${canvas.width}`);
      assert.ok(board.left >= 0 && board.right <= 390.01, 'the board leaves the screen');
      // The panel under it, the buttons under that, all on the screen.
      assert.ok(panel.shown, 'no panel under the board');
      assert.ok(panel.top >= board.bottom - 0.01 && pad.top >= panel.bottom - 0.01,
        `board ${JSON.stringify(board)}, panel ${JSON.stringify(panel)}, buttons ${JSON.stringify(pad)}`);
      assert.ok(panel.left >= 0 && panel.right <= 390.01 && pad.bottom <= 844.01, 'the panel or the buttons leave the screen');
      assert.ok(panel.width >= 0.9 * 390, `the panel is only ${panel.width} of the width`);

      // The "L" of "Level Type:", the panel's fourth line (rows 33 to 43 of
      // the first block), measured in the shown canvas: seven rows of
      // picture pixels, times the canvas's scale on the page.
      const view = await panelView(page, 3, 7, 33, 44);
      assert.deepEqual(view.lightRows, [35, 36, 37, 38, 39, 40, 41], 'the L of "Level Type:" is not where it was drawn');
      const capital = view.lightRows.length * view.scale;
      assert.ok(capital >= LEGIBLE, `the panel's capitals are ${capital} CSS pixels tall`);
      assert.ok(CAPITAL * view.scale >= LEGIBLE);
      // Every line of the panel is in one block or the next, never cut.
      assert.ok(view.compared > 0 && view.differ === 0, `the blocks differ from the panel in ${view.differ} values`);
      assert.equal(view.height % 11, 0, 'a block that is not whole lines');
      assert.ok(view.layout.blocks * view.layout.lines * 11 >= 239, 'a line of the panel is not shown');
    });
  });

test('held upright, taps on a tile, on the panel\'s Undo and on the page\'s Undo reach the game', async () => {
  await withPage(PORTRAIT, async (page) => {
    await openTutorial(page, true, true);
    assert.equal(await turns(page), 0);
    const tile = await tileCentre(page, 4, 4);
    await tap(page, tile);
    assert.equal(await turns(page), 1, 'a tap on the board turned nothing');
    await tap(page, tile);
    assert.equal(await turns(page), 2);
    // The panel's words name taps now: its thirteenth line is "Undo  Redo".
    const words = await pointOnPage(page, 243 + 8, 1 + 12 * 11 + 5);
    const panel = await rectOf(page, '#panel-view');
    assert.ok(words && words.x >= panel.left && words.x <= panel.right && words.y >= panel.top &&
      words.y <= panel.bottom, `the panel's Undo is at ${JSON.stringify(words)}, off its canvas ${JSON.stringify(panel)}`);
    // Where the page says it shows that point, its canvas shows the game's
    // pixels of that line.
    const same = await page.evaluate((at) => {
      const view = document.getElementById('panel-view');
      const r = view.getBoundingClientRect();
      const game = document.getElementById('screen').getContext('2d');
      let differ = 0;
      for (let dx = 0; dx < 30; dx++) {
        // The middle of the picture's pixel, where the page's sampling
        // falls in the same shown pixel whatever the rounding.
        const p = Module.plumbixPointOnPage(243 + dx + 0.5, 1 + 12 * 11 + 5.5);
        const u = Math.floor(((p.x - r.left) * view.width) / r.width);
        const v = Math.floor(((p.y - r.top) * view.height) / r.height);
        const a = view.getContext('2d').getImageData(u, v, 1, 1).data;
        const b = game.getImageData(243 + dx, 1 + 12 * 11 + 5, 1, 1).data;
        if (a.some((x, i) => x !== b[i])) differ++;
      }
      return differ;
    }, words);
    assert.equal(same, 0, 'the page shows other pixels where it says the panel\'s Undo is');
    await tap(page, words);
    await shot(page, 'upright-panel-undo');
    assert.equal(await turns(page), 1, 'a tap on the panel\'s Undo took no move back');
    await tap(page, centre(await rectOf(page, '#undo')));
    assert.equal(await turns(page), 0, 'the page\'s Undo took no move back');
    assert.equal(await screen(page), SCREEN.GAME);
    assert.deepEqual(page.lines.filter((line) => line.startsWith('page error')), []);
  });
});

test('the selector and Level Completed are laid out upright too; the map of the set and the help pages whole',
  async () => {
    await withPage(PORTRAIT, async (page) => {
      await openTutorial(page, true, false);
      const upright = async () => (await page.evaluate(() => Module.plumbixLayout())).upright;
      const cases = [
        {name: 'selector', screen: SCREEN.LEVEL_SELECT, upright: true},
        {name: 'map', key: 'Tab', screen: SCREEN.LEVEL_OVERVIEW, upright: false},
        {name: 'selector again', key: 'Escape', screen: SCREEN.LEVEL_SELECT, upright: true},
        {name: 'play', key: 'Enter', screen: SCREEN.GAME, upright: true},
        {name: 'help over play', key: 'h', screen: SCREEN.GAME, upright: false},
        {name: 'play after help', key: 'Escape', screen: SCREEN.GAME, upright: true},
      ];
      for (const c of cases) {
        if (c.key) await press(page, c.key);
        await waitScreen(page, c.screen);
        await waitFrames(page, 20);
        await shot(page, `upright-${c.name.replaceAll(' ', '-')}`);
        assert.equal(await upright(), c.upright, `${c.name}: laid out ${c.upright ? 'whole' : 'upright'}`);
        assert.equal((await rectOf(page, '#panel-view')).shown, c.upright, `${c.name}: the panel's canvas`);
        if (!c.upright) {
          const canvas = await rectOf(page, '#screen');
          assert.ok(canvas.width >= 0.95 * 390 && Math.abs(canvas.width * 3 - canvas.height * 4) <= 4,
            `${c.name}: the picture is ${canvas.width}x${canvas.height}, not whole at the width`);
        }
      }
      // Solved with the page's Hint button: Level Completed.
      for (let i = 0; i < 4 && (await screen(page)) === SCREEN.GAME; i++) {
        await tap(page, centre(await rectOf(page, '#give-hint')));
        await waitFrames(page, 5);
      }
      await waitScreen(page, SCREEN.LEVEL_DONE);
      await waitFrames(page, 5);
      await shot(page, 'upright-level-completed');
      assert.equal(await upright(), true, 'Level Completed is shown whole');
      const view = await panelView(page, 0, 1, 0, 1);
      assert.equal(view.differ, 0, 'the panel\'s canvas shows another frame than Level Completed\'s');
    });
  });

test('held sideways and at a desktop window the page lays the picture out as on every other screen', async (t) => {
  const cases = [
    {name: 'sideways', viewport: LANDSCAPE, touch: true},
    {name: 'upright at a desktop window', viewport: {width: 600, height: 900}, touch: false},
    {name: 'desktop', viewport: DESKTOP, touch: false},
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      await withPage(c.viewport, async (page) => {
        await openTutorial(page, c.touch, false);
        // On the game-type menu, whole as always.
        await press(page, 'Escape');
        await waitScreen(page, SCREEN.LEVEL_TYPE_MENU);
        await press(page, 'Escape');
        await waitScreen(page, SCREEN.GAME_TYPE_MENU);
        await waitFrames(page, 20);
        const menu = await rectOf(page, '#screen');
        const menuFrame = await rectOf(page, '#frame');
        for (const next of [SCREEN.LEVEL_TYPE_MENU, SCREEN.LEVEL_SELECT, SCREEN.GAME]) {
          await press(page, 'Enter');
          await waitScreen(page, next);
        }
        await waitFrames(page, 20);
        await shot(page, `layout-${c.name.replaceAll(' ', '-')}-play`);
        assert.deepEqual(await rectOf(page, '#screen'), menu, 'the picture in play differs from the menu\'s');
        assert.deepEqual(await rectOf(page, '#frame'), menuFrame);
        assert.equal((await rectOf(page, '#panel-view')).shown, false);
        assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('frame')).overflow), 'visible');
        // A move: a new frame, and no copy of it for a panel not shown.
        const copies = await page.evaluate(() => Module.plumbixPanelCopies);
        const tile = await tileCentre(page, 4, 4);
        if (c.touch) await tap(page, tile);
        else await page.mouse.click(tile.x, tile.y);
        await waitFrames(page, 3);
        assert.equal(await turns(page), 1);
        assert.equal(await page.evaluate(() => Module.plumbixPanelCopies), copies, 'the page copied a panel it does not show');
      });
    });
  }
});

test('a phone turned in the middle of a level keeps the level, its moves and their undo', async () => {
  await withPage(PORTRAIT, async (page) => {
    await openTutorial(page, true, true);
    const tile = await tileCentre(page, 4, 4);
    await tap(page, tile);
    await tap(page, tile);
    const level = await lineAfter(page, 'Level Number:');
    const started = await page.evaluate(() => Module.plumbixFirstFrameAt);
    await turnTo(page, LANDSCAPE);
    await shot(page, 'turned-sideways');
    assert.equal((await page.evaluate(() => Module.plumbixLayout())).upright, false);
    assert.equal(await screen(page), SCREEN.GAME);
    assert.equal(await lineAfter(page, 'Level Number:'), level);
    assert.equal(await turns(page), 2);
    await tap(page, await tileCentre(page, 4, 4));
    assert.equal(await turns(page), 3, 'a tap sideways turned nothing');
    await turnTo(page, PORTRAIT);
    await shot(page, 'turned-upright-again');
    assert.equal((await page.evaluate(() => Module.plumbixLayout())).upright, true);
    assert.equal(await lineAfter(page, 'Level Number:'), level);
    assert.equal(await turns(page), 3);
    // The same run of the game: it was not started again.
    assert.equal(await page.evaluate(() => Module.plumbixFirstFrameAt), started);
    // The panel's canvas shows the count as it is now.
    assert.equal((await panelView(page, 0, 1, 0, 1)).differ, 0);
    const undo = centre(await rectOf(page, '#undo'));
    for (const left of [2, 1, 0]) {
      await tap(page, undo);
      assert.equal(await turns(page), left, 'Undo after the turns did not take the moves back one by one');
    }
    assert.equal(await screen(page), SCREEN.GAME);
  });
});

test('held upright, the panel is copied for a new frame only, never for a still one', async () => {
  await withPage(PORTRAIT, async (page) => {
    await openTutorial(page, true, true);
    const copies = () => page.evaluate(() => Module.plumbixPanelCopies);
    const flips = () => page.evaluate(() => Module.plumbixFlips);
    const before = await copies();
    const flipped = await flips();
    await waitFrames(page, 30);
    assert.equal(await copies(), before, 'a still frame was copied');
    assert.equal(await flips(), flipped, 'a still frame was flipped');
    await tap(page, await tileCentre(page, 4, 4));
    await waitFrames(page, 3);
    const after = await copies();
    assert.ok(after > before, 'a move showed no new panel');
    assert.ok(after - before <= (await flips()) - flipped, 'more copies than frames flipped');
  });
});
