// The daily streak on the cover, counted by the game from records.dat as the
// browser's storage keeps it, and the cover's timer choice: kept by the page
// in the browser's storage (desktop.dat, which the game reads as it starts)
// and shown as the running time in play, standing still while the page is
// in the background. Screenshots go to build-web/test-output/.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {SCREEN, openGame, sharedSite, shot, sleep, storedFile, waitFrames, waitScreen} from './lib/browser.mjs';

const site = sharedSite();
const withPage = site.withPage;

// Empties the page's storage and puts `files` (name -> text) in it, from a
// page of the same origin that is not the game.
async function prepareStorage(page, files) {
  await page.goto(site.server.url + 'blank.html');
  await page.evaluate((kept) => new Promise((resolve, reject) => {
    const removed = indexedDB.deleteDatabase('plumbix');
    removed.onerror = () => reject(removed.error);
    removed.onsuccess = () => {
      const request = indexedDB.open('plumbix', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('files');
      request.onsuccess = () => {
        const tx = request.result.transaction('files', 'readwrite');
        for (const [name, text] of Object.entries(kept)) tx.objectStore('files').put(new TextEncoder().encode(text), name);
        tx.oncomplete = () => { request.result.close(); resolve(); };
      };
    };
  }), files || {});
}

// The local date `back` days before today on the browser's clock, as the
// records write it.
function localDay(page, back) {
  return page.evaluate((days) => {
    const d = new Date();
    d.setHours(12, 0, 0, 0);
    d.setDate(d.getDate() - days);
    const two = (n) => String(n).padStart(2, '0');
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
  }, back);
}

function streakText(page) {
  return page.evaluate(() => document.getElementById('streak').textContent);
}

function runningTime(page) {
  return page.evaluate(() => Module.UTF8ToString(Module._plumbix_running_time()));
}

// "1:05" as seconds.
function seconds(time) {
  const [m, s] = time.split(':').map(Number);
  return m * 60 + s;
}

test("the cover's Today's puzzle shows the daily streak the browser's records prove", async (t) => {
  await t.test('no daily yet', async () => {
    await withPage(async (page) => {
      await prepareStorage(page);
      await openGame(page, site.server.url);
      assert.equal(await streakText(page), 'Daily streak: none yet');
    });
  });
  await t.test('today, yesterday, a gap and three days before it', async () => {
    await withPage(async (page) => {
      await page.goto(site.server.url + 'blank.html');
      const days = [];
      for (const back of [0, 1, 3, 4, 5]) days.push(await localDay(page, back));
      await prepareStorage(page, {
        'records.dat': `rotating/easy/1=9\ndaily/rotating/${days[0]}=20\ntime/daily/rotating/${days[0]}=61000\n` +
          `daily/sliding/${days[1]}=25\ndaily/rotating/${days[2]}=30\ndaily/slidingrotating/${days[3]}=31\n` +
          `daily/rotating/${days[4]}=32\ndaily/rotating/2001-01-01=oops\n`,
      });
      await openGame(page, site.server.url);
      await shot(page, 'cover-streak');
      assert.equal(await streakText(page), 'Daily streak: 2 days, longest 3 days');
    });
  });
  await t.test('yesterday alone: the streak holds until today is over', async () => {
    await withPage(async (page) => {
      await page.goto(site.server.url + 'blank.html');
      const yesterday = await localDay(page, 1);
      await prepareStorage(page, {'records.dat': `daily/sliding/${yesterday}=25\n`});
      await openGame(page, site.server.url);
      assert.equal(await streakText(page), 'Daily streak: 1 day, longest 1 day');
    });
  });
});

test('the cover keeps the timer choice and play shows the running time, still while the page is hidden', async () => {
  await withPage(async (page) => {
    await prepareStorage(page);
    await openGame(page, site.server.url);
    assert.equal(await page.evaluate(() => document.getElementById('timer').checked), false);
    await page.click('#timer');
    // Kept in the browser's storage, as the game's own files are.
    let kept = null;
    for (let i = 0; i < 50 && kept === null; i++) {
      kept = await storedFile(page, 'desktop.dat');
      if (kept === null) await sleep(100);
    }
    assert.equal(kept, 'Timer=1\n');
    await shot(page, 'cover-timer-chosen');

    // Another visit: the choice is still made, and the game reads it.
    await openGame(page, site.server.url);
    assert.equal(await page.evaluate(() => document.getElementById('timer').checked), true);
    await page.click('#daily');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 15);
    const first = await runningTime(page);
    assert.match(first, /^0:0\d$/);
    await sleep(2200);
    const later = await runningTime(page);
    assert.ok(seconds(later) >= seconds(first) + 2, `${first} then ${later}`);
    await shot(page, 'play-timer');

    // The page in the background: the time stands still meanwhile.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const hiddenAt = await runningTime(page);
    await sleep(3000);
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => false});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitFrames(page, 3);
    const shownAgain = await runningTime(page);
    assert.ok(seconds(shownAgain) - seconds(hiddenAt) <= 1, `${hiddenAt} then ${shownAgain} after 3 s hidden`);
  });
});

test('without the timer chosen, play shows no running time', async () => {
  await withPage(async (page) => {
    await prepareStorage(page, {'desktop.dat': 'Timer=1\n'});
    await openGame(page, site.server.url);
    assert.equal(await page.evaluate(() => document.getElementById('timer').checked), true);
    await page.click('#timer');
    let kept = null;
    for (let i = 0; i < 50 && kept !== 'Timer=0\n'; i++) {
      kept = await storedFile(page, 'desktop.dat');
      if (kept !== 'Timer=0\n') await sleep(100);
    }
    assert.equal(kept, 'Timer=0\n');
    await page.click('#daily');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 70);
    assert.equal(await runningTime(page), '');
  });
});
