// The pictures with words in the page's language: each language's come in a
// file of their own (pictures-LANG.bin), fetched only for the language in
// use, before the game starts, and written where the game looks for a
// language's copy of a picture. The title menu's items are compared, pixel
// by pixel, with the picture files the native build drew
// (build/game/locale/LANG/graphics). Each test serves the site on a port
// of its own, so its service worker and storage are its own.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {ROOT, SCREEN, SITE, asBrowserIn, coverText, newPage, openGame, press, serveSite, shot, startBrowser, stopBrowser, stopServer, waitFrames, waitScreen, withServedPage} from './lib/browser.mjs';

const RUN_DIR = process.env.PLUMBIX_RUN_DIR || path.join(ROOT, 'build/game');

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await stopBrowser(browser);
});

function withSite(options, play) {
  return withServedPage(browser, SITE, options, play);
}

// The page again with the server gone and the browser offline, on to the title.
async function reloadOffline(page, server) {
  await page.setCacheEnabled(false);
  await stopServer(server);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000});
  await toTitle(page);
}

// The title menu's items (src/screens/menus.cpp's TITLE_ITEMS) as the
// title first shows them: Play lit, Credits and Quit plain.
const TITLE_ITEMS = [
  {file: 'play1.png', x: 79, y: 73},
  {file: 'credits2.png', x: 79, y: 121},
  {file: 'quit2.png', x: 79, y: 167},
];
const ITEM_W = 162, ITEM_H = 40;
// The title's corner word, drawn as text in the language
// (src/screens/statistics_page.h: TITLE_STATISTICS_WORD).
const STATISTICS_WORD = {x: 2, y: 12, w: 42, h: 13};

function picturePath(language, file) {
  const folder = language ? path.join(RUN_DIR, 'locale', language, 'graphics') : path.join(RUN_DIR, 'graphics');
  return path.join(folder, file);
}

function pictureFile(language, file) {
  return fs.readFileSync(picturePath(language, file)).toString('base64');
}

// How the canvas shows a picture drawn at (x, y), given its file in the
// language (base64 of the PNG) and the English file: `shown`, the share of
// its drawn pixels (its magenta ones are the key, where the title shows
// through) that the canvas shows in their colour, within what a 16-bit
// display format loses; `differ`, how many pixels the two files differ in,
// and `differShown`, the share of those the canvas shows in the language's
// colour.
function howShown(page, png, english, x, y) {
  return page.evaluate(async (files, px, py) => {
    async function pixels(data) {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return {width: bitmap.width, height: bitmap.height,
              data: context.getImageData(0, 0, bitmap.width, bitmap.height).data};
    }
    const near = (a, b, i) => Math.abs(a[i] - b[i]) <= 8 && Math.abs(a[i + 1] - b[i + 1]) <= 8 &&
      Math.abs(a[i + 2] - b[i + 2]) <= 8;
    const own = await pixels(files[0]);
    const other = (await pixels(files[1])).data;
    const drawn = own.data;
    const shown = document.getElementById('screen').getContext('2d').getImageData(px, py, own.width, own.height).data;
    let same = 0, counted = 0, differ = 0, differSame = 0;
    for (let i = 0; i < drawn.length; i += 4) {
      if (drawn[i] === 255 && drawn[i + 1] === 0 && drawn[i + 2] === 255) continue;
      counted++;
      const matches = near(drawn, shown, i);
      if (matches) same++;
      if (!near(drawn, other, i)) {
        differ++;
        if (matches) differSame++;
      }
    }
    return {shown: same / counted, differ, differShown: differ ? differSame / differ : 1};
  }, [png, english], x, y);
}

// Asserts that the title shows the items' pictures in `language` ('' for
// English): a picture the language has no copy of is the English one.
async function assertTitleIn(page, language) {
  let differ = 0;
  for (const item of TITLE_ITEMS) {
    const english = pictureFile('', item.file);
    const own = language && fs.existsSync(picturePath(language, item.file)) ? pictureFile(language, item.file) : english;
    const seen = await howShown(page, own, english, item.x, item.y);
    const what = `${language || 'en'} ${item.file}: ${JSON.stringify(seen)}`;
    assert.ok(seen.shown > 0.99, what);
    assert.ok(seen.differShown > 0.99, what);
    differ += seen.differ;
  }
  // The language's words are pictures of their own.
  if (language) assert.ok(differ > 100, `the ${language} title items are the English ones`);
}

// Starts the game from the cover and goes on to the title, faded in.
async function toTitle(page) {
  await press(page, 'Enter');
  await waitScreen(page, SCREEN.INTRO, 20000);
  await press(page, 'Enter');
  await waitScreen(page, SCREEN.TITLE);
  await waitFrames(page, 20);
}

function titleFrame(page) {
  return page.evaluate(() => Array.from(document.getElementById('screen').getContext('2d').getImageData(0, 0, 320,
    240).data));
}

// The language files a visit asked for.
function languageRequests(server) {
  return server.requests.filter((p) => /^\/pictures-.*\.bin$/.test(p));
}

function pictureLines(page) {
  return page.lines.filter((line) => /pictures/.test(line) && !/Failed to load resource/.test(line));
}

test('a French browser fetches the French pictures only and the title shows them, where the English shows its own', async () => {
  let english = null;
  await withSite({}, async (page, server) => {
    await asBrowserIn(page, ['en-GB']);
    await openGame(page, server.url);
    await toTitle(page);
    await assertTitleIn(page, '');
    assert.deepEqual(languageRequests(server), []);
    // No language's pictures in the game's files.
    assert.deepEqual(await page.evaluate(() => Module.FS.readdir('/game/locale/fr')), ['.', '..', 'LC_MESSAGES']);
    english = await titleFrame(page);
  });
  await withSite({}, async (page, server) => {
    await asBrowserIn(page, ['fr-FR', 'fr']);
    await openGame(page, server.url);
    // The cover offered the start once the pictures were in.
    assert.ok(await page.evaluate(() => Module.FS.analyzePath('/game/locale/fr/graphics/play1.png').exists));
    // ... with the places of the level-completed screen's French letters.
    assert.equal(await page.evaluate(() =>
      new TextDecoder().decode(Module.FS.readFile('/game/locale/fr/graphics/letters.dat'))),
      fs.readFileSync(path.join(ROOT, 'build/game/locale/fr/graphics/letters.dat'), 'utf8'));
    await toTitle(page);
    await shot(page, 'title-french');
    await assertTitleIn(page, 'fr');
    assert.deepEqual(languageRequests(server), ['/pictures-fr.bin']);
    assert.deepEqual(pictureLines(page), []);
    // The French frame differs from the English one only inside the items
    // (and in the corner word, which is drawn text).
    const french = await titleFrame(page);
    let differing = 0, outside = 0;
    for (let i = 0; i < french.length; i += 4) {
      if (french[i] === english[i] && french[i + 1] === english[i + 1] && french[i + 2] === english[i + 2]) continue;
      differing++;
      const x = (i / 4) % 320, y = Math.floor(i / 4 / 320);
      const inside = (r) => x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      if (!TITLE_ITEMS.some((item) => inside({x: item.x, y: item.y, w: ITEM_W, h: ITEM_H})) &&
          !inside(STATISTICS_WORD)) {
        outside++;
      }
    }
    assert.ok(differing > 500, `only ${differing} pixels differ from the English title`);
    assert.equal(outside, 0, `${outside} pixels differ outside the menu's items and the corner word`);
  });
});

test('Russian chosen on the cover fetches the Russian pictures only, and the game shows them', async () => {
  await withSite({}, async (page, server) => {
    await asBrowserIn(page, ['en-US']);
    await openGame(page, server.url);
    assert.deepEqual(languageRequests(server), []);
    await page.select('#language', 'ru');
    await page.waitForFunction(() => Module.FS.analyzePath('/game/locale/ru/graphics/play1.png').exists,
      {timeout: 10000});
    await toTitle(page);
    await shot(page, 'title-russian');
    await assertTitleIn(page, 'ru');
    assert.deepEqual(languageRequests(server), ['/pictures-ru.bin']);
    await page.evaluate(() => localStorage.removeItem('plumbix-language'));
  });
});

test('a start pressed while the chosen language\'s pictures are on their way waits for them', async () => {
  await withSite({}, async (page, server) => {
    await asBrowserIn(page, ['en-US']);
    // The Russian file held back until the test lets it go: asked for by
    // the page itself, with no service worker to pass through.
    await page.evaluateOnNewDocument(() => {
      delete Navigator.prototype.serviceWorker;
    });
    await page.setRequestInterception(true);
    let release = null;
    const held = new Promise((resolve) => { release = resolve; });
    page.on('request', (request) => {
      if (request.url().endsWith('/pictures-ru.bin')) held.then(() => request.continue());
      else request.continue();
    });
    await openGame(page, server.url);
    await page.select('#language', 'ru');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('cover').className === 'waiting', {timeout: 5000});
    assert.deepEqual(await page.evaluate(() => ({cover: !document.getElementById('cover').hidden,
                                                   frames: Module.plumbixFrames || 0})),
                     {cover: true, frames: 0}, 'the game started without its pictures');
    assert.equal(await coverText(page), 'щёлкните или нажмите клавишу, чтобы начать');
    release();
    // The game starts on its own once they are in: no second press.
    await page.waitForFunction(() => document.getElementById('cover').hidden && Module.plumbixFrames > 0,
      {timeout: 20000, polling: 50});
    await waitScreen(page, SCREEN.INTRO);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.TITLE);
    await waitFrames(page, 20);
    await assertTitleIn(page, 'ru');
    await page.evaluate(() => localStorage.removeItem('plumbix-language'));
  });
});

test('a language file that cannot be fetched or read leaves the English pictures, one line says so, and the game starts', async (t) => {
  const index = (line) => 'PLUMBIX-PICTURES 1\n' + line + '\n\n';
  const cases = [
    {name: 'missing', options: {missing: ['/pictures-fr.bin']}, said: /pictures-fr\.bin: 404/},
    {name: 'not a pictures file', options: {answers: {'/pictures-fr.bin': '<html>not found</html>'}},
     said: /no index|not a pictures file/},
    {name: 'shorter than its index', options: {answers: {'/pictures-fr.bin': index('9999 locale/fr/graphics/play1.png') + 'PNG'}},
     said: /shorter than its index/},
    {name: 'longer than its index', options: {answers: {'/pictures-fr.bin': index('3 locale/fr/graphics/play1.png') + 'PNG and more'}},
     said: /longer than its index/},
    // A path out of the language's folders would write over the game's own pictures.
    {name: 'a path outside the language', options: {answers: {'/pictures-fr.bin': index('3 locale/fr/../../graphics/play1.png') + 'PNG'}},
     said: /a bad line/},
    {name: 'a path that climbs out of its folder', options: {answers: {'/pictures-fr.bin': index('3 locale/fr/skins/../play1.png') + 'PNG'}},
     said: /a bad line/},
    {name: 'another language\'s path', options: {answers: {'/pictures-fr.bin': index('3 locale/de/graphics/play1.png') + 'PNG'}},
     said: /a bad line/},
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      await withSite(c.options, async (page, server) => {
        await asBrowserIn(page, ['fr-FR', 'fr']);
        await openGame(page, server.url);
        assert.equal(await coverText(page), 'cliquez ou appuyez sur une touche pour commencer');
        const said = pictureLines(page);
        assert.equal(said.length, 1, said.join('\n'));
        assert.match(said[0], /^plumbix: the fr pictures could not be loaded \(.*\): the game shows the English ones$/);
        assert.match(said[0], c.said);
        assert.deepEqual(await page.evaluate(() => Module.FS.readdir('/game/locale/fr')), ['.', '..', 'LC_MESSAGES']);
        await toTitle(page);
        await assertTitleIn(page, '');
        assert.deepEqual(languageRequests(server), ['/pictures-fr.bin']);
      });
    });
  }
});

// Until the page's one cache holds `file`.
function waitCached(page, file) {
  return page.waitForFunction(async (f) => {
    const [name] = await caches.keys();
    return Boolean(name && await (await caches.open(name)).match(f));
  }, {timeout: 30000, polling: 200}, file);
}

test('offline after a French first visit, the French pictures still show, and the worker kept no other language', async () => {
  await withSite({}, async (page, server) => {
    await asBrowserIn(page, ['fr-FR', 'fr']);
    await openGame(page, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 30000, polling: 100});
    await page.waitForSelector('link[rel=manifest]', {timeout: 30000});
    await waitCached(page, 'pictures-fr.bin');
    const kept = await page.evaluate(async () => {
      const [name] = await caches.keys();
      const keys = await (await caches.open(name)).keys();
      return keys.map((r) => new URL(r.url).pathname.slice(1)).filter((f) => /^pictures-/.test(f));
    });
    assert.deepEqual(kept, ['pictures-fr.bin']);
    // Fetched from the server once, by the page; the worker kept its bytes.
    assert.deepEqual(languageRequests(server), ['/pictures-fr.bin']);

    await reloadOffline(page, server);
    await shot(page, 'offline-title-french');
    await assertTitleIn(page, 'fr');
    assert.deepEqual(pictureLines(page), []);
  });
});

test('a language chosen on a first visit after the worker took the files is kept for offline visits too', async () => {
  await withSite({}, async (page, server) => {
    await asBrowserIn(page, ['en-US']);
    await openGame(page, server.url);
    await page.waitForFunction(() => window.plumbixLoad.worker === 'kept', {timeout: 30000, polling: 100});
    await page.select('#language', 'de');
    await waitCached(page, 'pictures-de.bin');
    assert.deepEqual(languageRequests(server), ['/pictures-de.bin']);

    await reloadOffline(page, server);
    await assertTitleIn(page, 'de');
    await page.evaluate(() => localStorage.removeItem('plumbix-language'));
  });
});
