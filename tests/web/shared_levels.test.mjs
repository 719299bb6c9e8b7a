// Levels that travel, in a page: index.html#CODE opens that level in play,
// a code that names no level says so on the cover (never another level),
// the cover's "Today's puzzle" opens the daily, and Share puts the line and
// the link on the clipboard. Screenshots go to build-web/test-output/.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {
  SCREEN, coverText, frames, openGame, panelWords, screen, sharedSite, shot, waitFrames, waitScreen
} from './lib/browser.mjs';

const site = sharedSite();
const withPage = site.withPage;

function levelCode(page) {
  return page.evaluate(() => Module.UTF8ToString(Module._plumbix_level_code()));
}

test('a link to index.html#CODE opens that level straight in play, typed any way', async (t) => {
  for (const typed of ['R6-0000-01W', 'r6-oooo-0lw']) {
    await t.test(typed, async () => {
      await withPage(async (page) => {
        await openGame(page, site.server.url + 'index.html#' + typed);
        assert.equal(await coverText(page), 'click or press a key to play ' + typed);
        await page.keyboard.press('Enter');
        await waitScreen(page, SCREEN.GAME);
        await waitFrames(page, 15);
        await shot(page, 'code-link-play');
        assert.equal(await levelCode(page), 'R6-0000-01W');
        assert.ok(page.lines.includes('Playing level R6-0000-01W'), page.lines.join(' | '));
        // At a desktop window the panels name the keys from the first frame.
        assert.equal(await panelWords(page), 'Arrow Keys');
      });
    });
  }
});

for (const [name, code, why] of [
  ['mistyped', 'R6-0000-0X2', 'its check character does not match: a character is mistyped'],
  ['swapped', 'R6-0000-01X', 'its check character does not match: two characters look swapped (R6-0000-0X1?)'],
]) {
  test(`a ${name} code says so on the page and opens no level`, async () => {
    await withPage(async (page) => {
      await openGame(page, site.server.url + 'index.html#' + code);
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => Module.plumbixExitStatus !== undefined, {timeout: 10000});
      await shot(page, 'code-link-' + name);
      assert.notEqual(await page.evaluate(() => Module.plumbixExitStatus), 0);
      assert.equal(await coverText(page), `Plumbix could not start: plumbix: "${code}" is no level code: ${why}`);
      assert.equal(await frames(page), 0, 'a frame was shown');
    });
  });
}

test("the cover's Today's puzzle opens the daily, and Share copies its line and link", async () => {
  await withPage(async (page) => {
    const context = site.browser.defaultBrowserContext();
    await context.overridePermissions(site.server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write',
      'clipboard-sanitized-write']);
    await openGame(page, site.server.url);
    assert.equal(await page.evaluate(() => document.getElementById('sharing').hidden), true);
    await page.click('#daily');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 15);
    const code = await levelCode(page);
    assert.match(code, /^R[0-9A-Z]-[0-9A-Z]{4}-[0-9A-Z]{3}$/);
    assert.ok(page.lines.some((l) => l.startsWith('Playing the daily puzzle of ') && l.endsWith(': ' + code)),
      page.lines.join(' | '));
    assert.equal(await page.evaluate(() => document.getElementById('sharing').hidden), false);
    await page.click('#share');
    await page.waitForFunction(() => document.getElementById('share-note').textContent !== '', {timeout: 5000});
    await shot(page, 'daily-shared');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const [line, link] = copied.split('\n');
    assert.match(line, /^Plumbix daily \d{4}-\d\d-\d\d, Rotating \(par (at most )?\d+\)$/);
    assert.equal(link, site.server.url + '#' + code);
    assert.equal(await screen(page), SCREEN.GAME);
  });
});
