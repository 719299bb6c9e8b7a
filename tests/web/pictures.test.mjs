// Pictures are decoded when the game loads them, not while the page loads:
// the cover comes before any picture is decoded, every picture decodes to
// the pixels the page's load used to give, another skin's pictures are
// decoded when the player chooses it and then shown, and a missing or broken
// picture ends the start with the game's own line instead of hanging it.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {
  SCREEN, coverText, frames, openGame, press, sharedSite, shot, waitFrames, waitScreen
} from './lib/browser.mjs';

const site = sharedSite();
const withPage = site.withPage;

// A fresh storage: first-start settings, the default skin.
async function emptyStorage(page) {
  await page.goto(site.server.url + 'blank.html');
  await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase('plumbix');
    request.onsuccess = () => resolve();
    request.onerror = () => reject(request.error);
  }));
}

// The paths of Module.preloadedImages that hold a decoded picture.
function decodedPaths(page) {
  return page.evaluate(() => Object.keys(Module.preloadedImages).filter((p) => Module.preloadedImages[p]).sort());
}

// The pixel at (x, y) of a picture file in the game's data, decoded the way
// the data package's preload plugin decoded it (an <img> drawn on a
// canvas), as [r, g, b, a].
function filePixel(page, file, x, y) {
  return page.evaluate(async (f, px, py) => {
    const url = URL.createObjectURL(new Blob([Module.FS.readFile(f)], {type: 'image/png'}));
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const ctx = canvas.getContext('2d');
    ctx.drawImage(image, 0, 0);
    URL.revokeObjectURL(url);
    return [...ctx.getImageData(px, py, 1, 1).data];
  }, file, x, y);
}

// Runs `spoil` in the page the moment the cover offers the start, before
// the page decodes anything behind the cover.
function spoilAtCover(page, spoil) {
  return page.evaluateOnNewDocument((source) => {
    document.addEventListener('DOMContentLoaded', () => {
      const text = document.getElementById('cover-text');
      const watch = new MutationObserver(() => {
        if (!/click or press a key to start/.test(text.textContent)) return;
        watch.disconnect();
        (0, eval)('(' + source + ')')();
      });
      watch.observe(text, {childList: true, characterData: true, subtree: true});
    });
  }, spoil.toString());
}

function screenPixel(page, x, y) {
  return page.evaluate((px, py) => {
    return [...document.getElementById('screen').getContext('2d').getImageData(px, py, 1, 1).data];
  }, x, y);
}

test('the cover offers the start before any picture is decoded, and the game then draws its title', async () => {
  await withPage(async (page) => {
    // Every way the browser decodes a picture for a page, counted from the
    // page's first script on; what had been decoded is noted the moment the
    // cover offers the start.
    await page.evaluateOnNewDocument(() => {
      window.decodes = 0;
      const bitmap = window.createImageBitmap;
      window.createImageBitmap = function() {
        window.decodes++;
        return bitmap.apply(this, arguments);
      };
      const src = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');
      Object.defineProperty(HTMLImageElement.prototype, 'src', {
        get: src.get,
        set: function(value) {
          window.decodes++;
          src.set.call(this, value);
        },
      });
      document.addEventListener('DOMContentLoaded', () => {
        const text = document.getElementById('cover-text');
        new MutationObserver(() => {
          if (window.atCover || !/click or press a key to start/.test(text.textContent)) return;
          window.atCover = {decodes: window.decodes, decoded: Object.keys(Module.preloadedImages).length};
        }).observe(text, {childList: true, characterData: true, subtree: true});
      });
    });
    await emptyStorage(page);
    await openGame(page, site.server.url);
    assert.deepEqual(await page.evaluate(() => window.atCover), {decodes: 0, decoded: 0});

    await press(page, 'Enter');
    await waitScreen(page, SCREEN.INTRO);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.TITLE);
    await waitFrames(page, 15);
    await shot(page, 'pictures-title');
    // The title picture fills the frame: its corner pixel on the screen.
    assert.deepEqual(await screenPixel(page, 2, 237), await filePixel(page, '/game/graphics/titlescreen.png', 2, 237));
    const decoded = await decodedPaths(page);
    assert.ok(decoded.includes('/game/graphics/titlescreen.png'), `decoded: ${decoded}`);
    assert.deepEqual(decoded.filter((p) => p.startsWith('/game/skins/')), [], 'a skin not in use was decoded');
  });
});

test("every picture of the data decodes to the pixels the page's load gave before", async () => {
  await withPage(async (page) => {
    await openGame(page, site.server.url);
    const differences = await page.evaluate(async () => {
      const folders = ['/game/graphics', ...Module.FS.readdir('/game/skins').filter((n) => !n.startsWith('.'))
        .map((n) => '/game/skins/' + n)];
      const files = folders.flatMap((f) => Module.FS.readdir(f).filter((n) => n.endsWith('.png')).map((n) => f + '/' + n));
      await Promise.all(folders.map((f) => Module.plumbixDecodePictures(f)));
      const pixels = (drawable) => {
        const canvas = document.createElement('canvas');
        canvas.width = drawable.width;
        canvas.height = drawable.height;
        const ctx = canvas.getContext('2d');
        // As IMG_Load_RW draws the decoded picture onto a new surface.
        ctx.globalCompositeOperation = 'copy';
        ctx.drawImage(drawable, 0, 0);
        return ctx.getImageData(0, 0, canvas.width, canvas.height).data;
      };
      const found = [];
      for (const file of files) {
        const url = URL.createObjectURL(new Blob([Module.FS.readFile(file)], {type: 'image/png'}));
        const image = new Image();
        image.src = url;
        await image.decode();
        URL.revokeObjectURL(url);
        const decoded = Module.preloadedImages[file];
        if (!decoded) {
          found.push(file + ': not decoded');
          continue;
        }
        const want = pixels(image);
        const got = pixels(decoded);
        const at = want.length === got.length ? want.findIndex((v, i) => v !== got[i]) : 0;
        if (at >= 0) found.push(`${file}: differs at byte ${at}`);
      }
      return {count: files.length, found};
    });
    assert.ok(differences.count > 100, `only ${differences.count} pictures`);
    assert.deepEqual(differences.found, []);
  });
});

test("another skin's pictures are decoded when the player chooses it, and the screen shows them", async () => {
  await withPage(async (page) => {
    await emptyStorage(page);
    await openGame(page, site.server.url);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.INTRO);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.TITLE);
    await waitFrames(page, 15);
    assert.deepEqual((await decodedPaths(page)).filter((p) => p.startsWith('/game/skins/')), []);

    // L (Page Up) steps through the skins, each decoded as it is chosen and
    // none before, up to one that has a title picture of its own.
    const chosen = [];
    let folder = null;
    for (let step = 0; step < 5 && !folder; step++) {
      await press(page, 'PageUp');
      await waitFrames(page, 5);
      const skin = await page.evaluate(() => {
        const settings = new TextDecoder().decode(Module.FS.readFile('/game/settings.dat'));
        return (/^Skin=(.+)$/m.exec(settings) || [])[1];
      });
      assert.ok(skin, 'settings.dat names no skin');
      chosen.push(`/game/skins/${skin}/`);
      const decoded = (await decodedPaths(page)).filter((p) => p.startsWith('/game/skins/'));
      assert.ok(decoded.some((p) => p.startsWith(chosen.at(-1))), `${skin} is not decoded: ${decoded}`);
      assert.deepEqual(decoded.filter((p) => !chosen.some((c) => p.startsWith(c))), [], `chosen: ${chosen}`);
      const own = await page.evaluate((f) => Module.FS.readdir(f).includes('titlescreen.png'), chosen.at(-1));
      if (own) folder = chosen.at(-1);
    }
    assert.ok(folder, `no skin of ${chosen} has a title picture`);
    // The note over the frame goes after two seconds, and the frame is
    // composed again without it.
    await waitFrames(page, 150);
    await shot(page, 'pictures-skin-title');
    // Its title picture is on the screen, where it differs from the default one.
    const [x, y] = [2, 237];
    const theirs = await filePixel(page, folder + 'titlescreen.png', x, y);
    assert.notDeepEqual(theirs, await filePixel(page, '/game/graphics/titlescreen.png', x, y));
    assert.deepEqual(await screenPixel(page, x, y), theirs);
  });
});

test('a missing or broken picture ends the start with the line naming it, and nothing hangs', async (t) => {
  const cases = [
    {name: 'a missing picture', spoil: () => Module.FS.unlink('/game/graphics/cursor.png'),
      line: 'Failed to load picture cursor.png'},
    {name: 'a picture that is not one',
      spoil: () => Module.FS.writeFile('/game/graphics/titlescreen.png', new TextEncoder().encode('not a picture')),
      line: 'Failed to load picture titlescreen.png'},
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      await withPage(async (page) => {
        await emptyStorage(page);
        await spoilAtCover(page, c.spoil);
        await openGame(page, site.server.url);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => Module.plumbixExitStatus !== undefined, {timeout: 15000});
        assert.notEqual(await page.evaluate(() => Module.plumbixExitStatus), 0);
        assert.equal(await coverText(page), 'Plumbix could not start: ' + c.line);
        assert.equal(await frames(page), 0, 'a frame was shown');
      });
    });
  }

  await t.test("a broken picture of the player's skin: the default one in its place, as on a desktop", async () => {
    await withPage(async (page) => {
      await emptyStorage(page);
      await spoilAtCover(page, () => {
        const name = Module.FS.readdir('/game/skins').filter((n) => !n.startsWith('.')).sort()[0];
        Module.FS.writeFile(`/game/skins/${name}/titlescreen.png`, new TextEncoder().encode('broken'));
        Module.FS.writeFile('/game/settings.dat', `Skin=${name}\n`);
        window.spoiledSkin = name;
      });
      await openGame(page, site.server.url);
      const skin = await page.evaluate(() => window.spoiledSkin);
      await press(page, 'Enter');
      await waitScreen(page, SCREEN.INTRO);
      await press(page, 'Enter');
      await waitScreen(page, SCREEN.TITLE);
      await waitFrames(page, 15);
      const decoded = await decodedPaths(page);
      assert.ok(decoded.includes(`/game/skins/${skin}/cursor.png`), `decoded: ${decoded}`);
      assert.deepEqual(await screenPixel(page, 2, 237),
                       await filePixel(page, '/game/graphics/titlescreen.png', 2, 237));
    });
  });
});
