// The web build played in headless Chromium with real key presses, pointer
// clicks and a browser gamepad: the cover, a level solved and kept across a
// reload, Quit in a page, a game that cannot start, the browser's storage
// when it is damaged, and the picture's scaling. Screenshots of each step go to build-web/test-output/.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {
  ROOT, SCREEN, coverText, frames, newPage, openGame, press, screen, sharedSite, shot, sleep,
  solveRotating, storedFile, tileCentre, waitFrames, waitScreen
} from './lib/browser.mjs';

const TUTORIAL = path.join(ROOT, 'data/levels/rotating/tutorial');
const site = sharedSite();
const withPage = site.withPage;

// Takes the cover away and skips the intro.
async function startToTitle(page) {
  await press(page, 'Enter');
  await waitScreen(page, SCREEN.INTRO);
  await press(page, 'Enter');
  await waitScreen(page, SCREEN.TITLE);
}

// Title, Play, the rotating game type, the tutorial set: its selector.
async function titleToTutorialSelector(page) {
  for (const next of [SCREEN.GAME_TYPE_MENU, SCREEN.LEVEL_TYPE_MENU, SCREEN.LEVEL_SELECT]) {
    await press(page, 'Enter');
    await waitScreen(page, next);
  }
  await waitFrames(page, 15);  // the fade-in
}

// The rows of the picture's right-hand text panel (x 243 to 319) that hold
// light pixels, as [first, last] runs.
function textRows(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const pixels = canvas.getContext('2d').getImageData(243, 0, 77, 240).data;
    const runs = [];
    let start = -1;
    for (let y = 0; y <= 240; y++) {
      let light = false;
      for (let x = 0; y < 240 && x < 77 && !light; x++) {
        const i = (y * 77 + x) * 4;
        light = pixels[i] + pixels[i + 1] + pixels[i + 2] > 3 * 140;
      }
      if (light && start < 0) start = y;
      if (!light && start >= 0) {
        runs.push([start, y - 1]);
        start = -1;
      }
    }
    return runs;
  });
}

// Empties the page's storage and lets `prepare` fill it, from a page of the
// same origin that is not the game.
async function prepareStorage(page, prepare, argument) {
  await page.goto(site.server.url + 'blank.html');
  await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase('plumbix');
    request.onsuccess = () => resolve();
    request.onerror = () => reject(request.error);
  }));
  if (prepare) await page.evaluate(prepare, argument);
}

test('the cover waits for the first click or key, which only takes the cover away', async (t) => {
  const ways = [
    {name: 'a key', take: (page) => page.keyboard.press('Enter')},
    {name: 'a click', take: (page) => page.mouse.click(480, 360)},
  ];
  for (const way of ways) {
    await t.test(way.name, async () => {
      await withPage(async (page) => {
        await prepareStorage(page);
        await openGame(page, site.server.url);
        await shot(page, 'cover');
        assert.equal(await coverText(page), 'click or press a key to start');
        await sleep(300);
        assert.equal(await frames(page), 0, 'the game runs behind the cover');

        await way.take(page);
        await waitFrames(page, 3);
        assert.equal(await coverText(page), null);
        // Return or a click skips the intro: had the cover's key or click
        // reached the game, the intro would be gone.
        await waitFrames(page, 40);
        assert.equal(await screen(page), SCREEN.INTRO);
        await shot(page, 'intro');
      });
    });
  }
});

test('rotating tutorial level 1 played with keys is completed and level 2 stays open after a reload', async () => {
  await withPage(async (page) => {
    await prepareStorage(page);
    await openGame(page, site.server.url);
    await startToTitle(page);
    await shot(page, 'title');
    await titleToTutorialSelector(page);
    await shot(page, 'level-select-level1');
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 15);
    await shot(page, 'play-level1');
  // The panel's text where SDL_ttf puts it on the desktop: the first rows
  // of "Game Type:", "Rotating", "Level Type:" and "Tutorial" (rows of the
  // desktop game's frame; emscripten's own text would stand 2 pixels higher
  // with 9 pixels a line).
  const tops = (await textRows(page)).slice(0, 4).map((run) => run[0]);
  [3, 14, 36, 47].forEach((row, i) => assert.ok(Math.abs(tops[i] - row) <= 1, `text rows ${tops}`));

    const {keys} = solveRotating(path.join(TUTORIAL, 'level1.lev'));
    for (const key of keys) await press(page, key);
    await waitScreen(page, SCREEN.LEVEL_DONE);
    // The letters drop in from above and come to rest.
    await waitFrames(page, 30);
    await shot(page, 'level-completed');

    await press(page, 'Enter');
    await waitScreen(page, SCREEN.LEVEL_SELECT);
    await waitFrames(page, 15);
    await shot(page, 'level-select-level2');
    const saved = await storedFile(page, 'settings.dat');
    assert.match(saved || '', /^03=2$/m, `settings.dat in the browser's storage: ${saved}`);

    await page.reload();
    await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000});
    await startToTitle(page);
    await titleToTutorialSelector(page);
    await press(page, 'ArrowRight');
    await waitFrames(page, 15);
    await shot(page, 'after-reload-level-select-level2');
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.GAME, 3000);
    await waitFrames(page, 15);
    await shot(page, 'after-reload-play-level2');
    assert.deepEqual(page.lines.filter((line) => line.startsWith('page error')), []);
  });
});

// The panel's words are in the page as text too, out of sight, a line an
// element of a live region: a screen reader hears the lines that change.
test('the panel\'s words are in a live region that follows the level, the count and the solve', async () => {
  await withPage(async (page) => {
    await prepareStorage(page);
    await openGame(page, site.server.url);
    await startToTitle(page);
    const live = () => page.evaluate(() => {
      const region = document.getElementById('panel-text');
      return {polite: region.getAttribute('aria-live'), width: region.getBoundingClientRect().width,
              lines: Array.from(region.children, (line) => line.textContent)};
    });
    assert.deepEqual((await live()).lines, [], 'the title has no panel');
    await titleToTutorialSelector(page);
    let shown = await live();
    assert.equal(shown.polite, 'polite');
    assert.ok(shown.width <= 1, `the region is out of sight: ${shown.width} px wide`);
    assert.deepEqual(shown.lines.slice(0, 10), ['Level Selector', '', 'Game Type:', 'Rotating', '', 'Level Type:',
      'Tutorial', '', 'Level Number:', '1']);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 15);
    shown = await live();
    assert.deepEqual(shown.lines.slice(9, 11), ['Turns:', '0']);
    // A move changes the count's line and no other element.
    await page.evaluate(() => Array.from(document.getElementById('panel-text').children,
      (line, i) => { line.dataset.was = i + ':' + line.textContent; }));
    await press(page, 'Space');
    await waitFrames(page, 3);
    const after = await page.evaluate(() => Array.from(document.getElementById('panel-text').children,
      (line, i) => [line.dataset.was, i + ':' + line.textContent]));
    assert.deepEqual(after[10], ['10:0', '10:1'], 'the count changed in its own element');
    assert.deepEqual(after.filter(([was, now]) => was !== now).length, 1, 'one line changed');
    const {keys} = solveRotating(path.join(TUTORIAL, 'level1.lev'));
    await press(page, 'Backspace');
    for (const key of keys) await press(page, key);
    await waitScreen(page, SCREEN.LEVEL_DONE);
    await waitFrames(page, 3);
    shown = await live();
    assert.ok(shown.lines.includes('Level Completed'), shown.lines.join('|'));
    assert.ok(shown.lines.includes('Moves: ' + keys.filter((k) => k === 'Enter').length), shown.lines.join('|'));
  });
});

test('a level played with pointer clicks: left turns counter-clockwise, right clockwise', async () => {
  await withPage(async (page) => {
    await openGame(page, site.server.url);  // the storage of the test before: level 2 is open
    await startToTitle(page);
    await titleToTutorialSelector(page);
    await press(page, 'ArrowRight');
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 15);
    await shot(page, 'clicks-play-level2');

    // Three clockwise turns are one counter-clockwise turn: both buttons play.
    const {turns} = solveRotating(path.join(TUTORIAL, 'level2.lev'));
    for (const {count, x, y} of turns) {
      const at = await tileCentre(page, x, y);
      const clicks = count === 3 ? [{button: 'left'}] : Array(count).fill({button: 'right'});
      for (const click of clicks) {
        await page.mouse.click(at.x, at.y, click);
        await waitFrames(page, 2);
      }
    }
    await waitFrames(page, 5);
    await shot(page, 'clicks-after-turns');
    assert.equal(await screen(page), SCREEN.LEVEL_DONE,
      'the clicks did not solve the level: the play screen does not take pointer clicks');
    await waitFrames(page, 30);
    await shot(page, 'clicks-level-completed');
  });
});

test('Quit on the title menu ends the game, keeps its saves and offers a new game', async () => {
  await withPage(async (page) => {
    await prepareStorage(page);
    await openGame(page, site.server.url);
    await startToTitle(page);
    // The volume down two steps (keypad minus), then Quit, the third item.
    await press(page, 'NumpadSubtract');
    await press(page, 'NumpadSubtract');
    await press(page, 'ArrowDown');
    await press(page, 'ArrowDown');
    await page.keyboard.press('Enter');  // the game's last frame
    await page.waitForFunction(() => !document.getElementById('cover').hidden, {timeout: 5000});
    await page.waitForFunction(() => document.getElementById('cover').innerText.includes('ended'), {timeout: 5000});
    await shot(page, 'quit-ended');
    assert.equal(await coverText(page), 'Plumbix has ended.\nClick or press a key to play again.');
    const saved = await storedFile(page, 'settings.dat');
    assert.match(saved || '', /^Volume=112$/m, `settings.dat in the browser's storage: ${saved}`);

    await Promise.all([page.waitForNavigation(), page.keyboard.press('Space')]);
    await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000});
    assert.equal(await coverText(page), 'click or press a key to start');
  });
});

test('a game that cannot start ends with a failure status and says why on the page', async (t) => {
  const cases = [
    {name: "without the game's files", spoil: () => Module.FS.rename('/game', '/elsewhere'),
      line: "Failed to find the game's files"},
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      await withPage(async (page) => {
        await prepareStorage(page);
        await openGame(page, site.server.url);
        await page.evaluate(c.spoil);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => Module.plumbixExitStatus !== undefined, {timeout: 10000});
        await shot(page, 'failed-start');
        assert.notEqual(await page.evaluate(() => Module.plumbixExitStatus), 0);
        assert.equal(await coverText(page), 'Plumbix could not start: ' + c.line);
        assert.equal(await frames(page), 0, 'a frame was shown');
      });
    });
  }
});

test('what changes is kept at once: closing the tab loses nothing', async () => {
  const page = await newPage(site.browser);
  await prepareStorage(page);
  await openGame(page, site.server.url);
  await startToTitle(page);
  await waitFrames(page, 30);
  const before = await storedFile(page, 'settings.dat');
  await press(page, 'NumpadSubtract');
  await page.close({runBeforeUnload: false});
  assert.equal(before, null, 'nothing is written while nothing changes');

  await withPage(async (look) => {
    await look.goto(site.server.url + 'blank.html');
    const saved = await storedFile(look, 'settings.dat');
    assert.match(saved || '', /^Volume=120$/m, `settings.dat in the browser's storage: ${saved}`);
  });
});

test("browser gamepads are the handheld's buttons", async () => {
  await withPage(async (page) => {
    // One pad in the browser's standard layout whose buttons the test holds
    // down and lets go of.
    await page.evaluateOnNewDocument(() => {
      const pad = {
        index: 0, id: 'test pad', connected: true, mapping: 'standard', axes: [0, 0, 0, 0], timestamp: 0,
        buttons: Array.from({length: 17}, () => ({pressed: false, value: 0})),
      };
      window.testPad = pad;
      navigator.getGamepads = () => [pad, null, null, null];
    });
    await prepareStorage(page);
    await openGame(page, site.server.url);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.INTRO);

    async function tap(button) {
      await page.evaluate((b) => {
        window.testPad.buttons[b].pressed = true;
      }, button);
      await waitFrames(page, 2);
      await page.evaluate((b) => {
        window.testPad.buttons[b].pressed = false;
      }, button);
      await waitFrames(page, 2);
    }

    await tap(2);  // left face button: A, which skips the intro
    await waitScreen(page, SCREEN.TITLE, 3000);
    await tap(6);  // a trigger: nothing
    await tap(13);  // d-pad down: Credits
    await waitFrames(page, 15);
    await shot(page, 'pad-title-credits');
    assert.equal(await screen(page), SCREEN.TITLE);
    await tap(9);  // start
    await waitScreen(page, SCREEN.CREDITS, 3000);
    await shot(page, 'pad-credits');
  });
});

test('a damaged or missing store falls back as a damaged or missing settings file does', async (t) => {
  const cases = [
    {
      name: 'a record that holds no bytes',
      prepare: () => new Promise((resolve) => {
        const request = indexedDB.open('plumbix', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('files');
        request.onsuccess = () => {
          const tx = request.result.transaction('files', 'readwrite');
          tx.objectStore('files').put({Volume: 64}, 'settings.dat');
          tx.oncomplete = () => { request.result.close(); resolve(); };
        };
      }),
      line: /browser storage "plumbix": "settings\.dat" is damaged; the game starts without it/,
    },
    {
      name: 'a settings file of garbage',
      prepare: () => new Promise((resolve) => {
        const request = indexedDB.open('plumbix', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('files');
        request.onsuccess = () => {
          const tx = request.result.transaction('files', 'readwrite');
          tx.objectStore('files').put(new TextEncoder().encode('\u0000\u007f\u000703=9\n'), 'settings.dat');
          tx.oncomplete = () => { request.result.close(); resolve(); };
        };
      }),
      line: null,
    },
    {
      name: 'a database without the file store',
      prepare: () => new Promise((resolve) => {
        const request = indexedDB.open('plumbix', 1);
        request.onsuccess = () => { request.result.close(); resolve(); };
      }),
      line: /browser storage "plumbix": holds no "files" store; progress is not kept in this visit/,
    },
    {
      name: 'a browser without IndexedDB',
      beforeLoad: () => Object.defineProperty(window, 'indexedDB', {value: undefined}),
      line: /browser storage "plumbix": is not available in this browser; progress is not kept in this visit/,
    },
    {
      name: 'a browser that refuses the store',
      beforeLoad: () => {
        IDBFactory.prototype.open = () => {
          throw new DOMException('refused', 'SecurityError');
        };
      },
      line: /browser storage "plumbix": cannot be opened \(SecurityError: refused\); progress is not kept in this visit/,
    },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      await withPage(async (page) => {
        await prepareStorage(page, c.prepare);
        if (c.beforeLoad) await page.evaluateOnNewDocument(c.beforeLoad);
        await openGame(page, site.server.url);
        if (c.line) assert.ok(page.lines.some((l) => c.line.test(l)), `console: ${page.lines.join(' | ')}`);
        else assert.ok(!page.lines.some((l) => /browser storage/.test(l)), `console: ${page.lines.join(' | ')}`);
        await startToTitle(page);
        await titleToTutorialSelector(page);
        // First-start progress: tutorial level 2 is locked.
        await press(page, 'ArrowRight');
        await press(page, 'Enter');
        await waitFrames(page, 10);
        assert.equal(await screen(page), SCREEN.LEVEL_SELECT);
      });
    });
  }
});

test('the picture is scaled to the window in whole steps', async (t) => {
  const cases = [
    {width: 1000, height: 700, dpr: 1, expect: {width: 640, height: 480}},
    {width: 1300, height: 1000, dpr: 1, expect: {width: 1280, height: 960}},
    {width: 300, height: 200, dpr: 1, expect: {width: 320, height: 240}},
    {width: 1000, height: 700, dpr: 2, expect: {width: 800, height: 600}},
  ];
  for (const c of cases) {
    await t.test(`${c.width}x${c.height} at ${c.dpr} device pixels a pixel`, async () => {
      await withPage(async (page) => {
        await page.setViewport({width: c.width, height: c.height, deviceScaleFactor: c.dpr});
        await openGame(page, site.server.url);
        await press(page, 'Enter');
        const box = await page.evaluate(() => {
          const canvas = document.getElementById('screen');
          const r = canvas.getBoundingClientRect();
          return {
            width: r.width, height: r.height, left: r.left * devicePixelRatio, top: r.top * devicePixelRatio,
            rendering: getComputedStyle(canvas).imageRendering,
          };
        });
        assert.equal(box.width, c.expect.width);
        assert.equal(box.height, c.expect.height);
        assert.ok(Number.isInteger(box.left) && Number.isInteger(box.top), `placed at ${box.left},${box.top}`);
        assert.equal(box.rendering, 'pixelated');
        if (c.dpr === 1 && c.width === 1000) await shot(page, 'scaled-640x480');
      });
    });
  }
});
