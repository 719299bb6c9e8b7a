// The page's language: the browser's, or the one chosen on the cover and
// kept for the next visit; the page's own words in it at once, and the game
// started in it (its catalogue read from the page's data package). A
// language the page does not have is English. Screenshots go to
// build-web/test-output/.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {SCREEN, asBrowserIn, coverText, openGame, press, sharedSite, shot, waitScreen} from './lib/browser.mjs';

const site = sharedSite();
const withPage = site.withPage;

// The page's own words as shown, and the language it says it is in.
function pageWords(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    chosen: document.getElementById('language').value,
    undo: document.getElementById('undo').textContent,
    undoLabel: document.getElementById('undo').getAttribute('aria-label'),
    daily: document.getElementById('daily').textContent,
    timer: document.getElementById('timer-words').textContent,
    save: document.getElementById('save-progress').textContent,
  }));
}

// Takes the cover away and waits for the intro: the game has started.
async function startGame(page) {
  await press(page, 'Enter');
  await waitScreen(page, SCREEN.INTRO, 20000);
}

function spoken(page) {
  return page.lines.filter((line) => line.startsWith('Speaking '));
}

test('the page and the game speak the browser\'s language where the page has it', async (t) => {
  const cases = [
    {languages: ['fr-FR', 'fr'], language: 'fr', lang: 'fr', undo: 'Annuler', daily: 'Le puzzle du jour',
     cover: 'cliquez ou appuyez sur une touche pour commencer'},
    {languages: ['pt-BR', 'en'], language: 'pt_BR', lang: 'pt-BR', undo: 'Desfazer', daily: 'O desafio de hoje',
     cover: 'clique ou aperte uma tecla para começar'},
    // A language the page lacks is passed over for the next one asked for.
    {languages: ['nl-NL', 'nl', 'de'], language: 'de', lang: 'de', undo: 'Zurück', daily: 'Heutiges Rätsel',
     cover: 'klicke oder drücke eine Taste zum Starten'},
    // English asked for first is English, whatever comes after it.
    {languages: ['en-GB', 'fr'], language: '', lang: 'en', undo: 'Undo', daily: "Today's puzzle",
     cover: 'click or press a key to start'},
    {languages: ['nl-NL'], language: '', lang: 'en', undo: 'Undo', daily: "Today's puzzle",
     cover: 'click or press a key to start'},
  ];
  for (const c of cases) {
    await t.test(c.languages.join(','), async () => {
      await withPage(async (page) => {
        await asBrowserIn(page, c.languages);
        await openGame(page, site.server.url);
        const words = await pageWords(page);
        assert.equal(words.lang, c.lang);
        assert.equal(words.chosen, c.language);
        assert.equal(words.undo, c.undo);
        assert.equal(words.undoLabel, c.undo);
        assert.equal(words.daily, c.daily);
        assert.equal(await coverText(page), c.cover);
        await startGame(page);
        assert.deepEqual(spoken(page),
          c.language ? [`Speaking ${c.language}: ./locale/${c.language}/LC_MESSAGES/plumbix.mo`] : []);
      });
    });
  }
});

test('a language chosen on the cover changes the page at once, starts the game in it and is kept', async () => {
  await withPage(async (page) => {
    await asBrowserIn(page, ['fr-FR', 'fr']);
    await page.goto(site.server.url + 'blank.html');
    await page.evaluate(() => localStorage.removeItem('plumbix-language'));
    await openGame(page, site.server.url);
    // The list names each language in its own words.
    const names = await page.evaluate(() =>
      Array.from(document.getElementById('language').options).map((o) => [o.value, o.textContent]));
    assert.deepEqual(names, [['', 'English'], ['de', 'Deutsch'], ['es', 'Español'], ['fr', 'Français'],
                             ['pt_BR', 'Português (Brasil)'], ['ru', 'Русский']]);
    await page.select('#language', 'ru');
    const words = await pageWords(page);
    assert.equal(words.lang, 'ru');
    assert.equal(words.undo, 'Отмена');
    assert.equal(words.save, 'Сохранить прогресс в файл');
    assert.equal(words.timer, 'Показывать время во время игры');
    assert.equal(await coverText(page), 'щёлкните или нажмите клавишу, чтобы начать');
    await shot(page, 'cover-russian');
    // Choosing is no press that starts the game.
    assert.equal(await page.evaluate(() => document.getElementById('cover').hidden), false);
    await startGame(page);
    assert.deepEqual(spoken(page), ['Speaking ru: ./locale/ru/LC_MESSAGES/plumbix.mo']);
  });
  // The next visit keeps the choice over the browser's French.
  await withPage(async (page) => {
    await asBrowserIn(page, ['fr-FR', 'fr']);
    await openGame(page, site.server.url);
    assert.equal((await pageWords(page)).undo, 'Отмена');
    // English chosen is English from then on, asked of the game by name.
    await page.select('#language', '');
    assert.equal((await pageWords(page)).undo, 'Undo');
    await startGame(page);
    assert.deepEqual(spoken(page), []);
    assert.equal(await page.evaluate(() => localStorage.getItem('plumbix-language')), 'en');
    await page.evaluate(() => localStorage.removeItem('plumbix-language'));
  });
});
