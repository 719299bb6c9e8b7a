// The site served with a Content-Security-Policy that allows no eval: the
// page runs its scripts from the bytes it fetched where the policy allows
// blob: scripts, from their files where it allows only the site's own, and
// either way starts the game and plays, each file fetched from the server
// once. Without 'wasm-unsafe-eval' no wasm can run at all: the cover says
// so. Each case serves the site on a port, so an origin, of its own.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  SCREEN, SITE, coverText, frames, newPage, openGame, press, serveSite, shot, startBrowser, stopBrowser, stopServer,
  waitFrames, waitScreen,
} from './lib/browser.mjs';

let browser;

before(async () => {
  browser = await startBrowser();
});

after(async () => {
  await stopBrowser(browser);
});

// Every file of the site, sw.js and the languages' pictures aside (an
// English page fetches none, and the worker keeps only those in use), and
// the paths asked for each.
function siteFiles() {
  return fs.readdirSync(SITE).filter((f) => f !== 'sw.js' && !/^pictures-.+\.bin$/.test(f) &&
    fs.statSync(path.join(SITE, f)).isFile()).sort();
}
function fetchCounts(requests, files) {
  const counts = Object.fromEntries(files.map((f) => [f, 0]));
  for (const p of requests) {
    const file = p === '/' ? 'index.html' : p.slice(1);
    if (file in counts) counts[file]++;
  }
  return counts;
}

// Until the page's one cache holds every one of `names`.
function waitKept(page, names) {
  return page.waitForFunction(async (files) => {
    const [name] = await caches.keys();
    if (!name) return false;
    const cache = await caches.open(name);
    for (const file of files) if (!(await cache.match(file))) return false;
    return true;
  }, {timeout: 30000, polling: 200}, names);
}

const cases = [
  // The bytes fetched run as blob: scripts: once each even on a server
  // that lets the browser keep nothing.
  {name: 'blob scripts allowed', policy: "script-src 'self' blob: 'wasm-unsafe-eval'", cache: 'no-store',
    scripts: 'blob'},
  // Only the site's own scripts: <script src> fetches them, and the worker
  // takes them from the HTTP cache, which the server lets keep them.
  {name: 'only the site\'s own scripts', policy: "script-src 'self' 'wasm-unsafe-eval'", cache: 'max-age=600',
    scripts: 'src'},
];

for (const c of cases) {
  test(`under script-src without eval (${c.name}) the game starts and plays, each file fetched once`, async () => {
    const server = await serveSite(SITE, {headers: {'content-security-policy': c.policy, 'cache-control': c.cache}});
    const page = await newPage(browser);
    try {
      // What the policy refused, from the page's first script on.
      await page.evaluateOnNewDocument(() => {
        window.refused = [];
        document.addEventListener('securitypolicyviolation', (e) => {
          window.refused.push({directive: e.effectiveDirective, blocked: e.blockedURI});
        });
      });
      await openGame(page, server.url);
      assert.equal(await page.evaluate(() => window.plumbixLoad.scripts), c.scripts);
      assert.equal(await coverText(page), 'click or press a key to start');
      await press(page, 'Enter');
      await waitScreen(page, SCREEN.INTRO);
      await press(page, 'Enter');
      await waitScreen(page, SCREEN.TITLE);
      const shown = await frames(page);
      await waitFrames(page, 20);
      assert.ok(await frames(page) > shown);
      await shot(page, `policy-${c.scripts}-title`);
      // Nothing asked for eval; only a blob: script may have been refused
      // (the one-statement try before the game's scripts).
      const refused = await page.evaluate(() => window.refused);
      assert.deepEqual(refused.filter((r) => r.blocked !== 'blob'), [], JSON.stringify(refused));
      assert.equal(refused.length > 0, c.scripts === 'src', JSON.stringify(refused));
      assert.deepEqual(page.lines.filter((line) => /page error|EvalError|'unsafe-eval' is not an allowed/.test(line)), []);

      // The worker keeps every file, none fetched twice.
      await page.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 30000, polling: 100});
      await waitKept(page, ['./', ...siteFiles()]);
      const counts = fetchCounts(server.requests, [...siteFiles(), 'sw.js']);
      const notOnce = Object.entries(counts).filter(([, n]) => n !== 1);
      assert.deepEqual(notOnce, [], `files not fetched exactly once: ${server.requests.join(' ')}`);
    } finally {
      await page.close();
      await stopServer(server);
    }
  });
}

test('a policy without \'wasm-unsafe-eval\' lets no wasm run: the cover says the game could not be loaded', async () => {
  const server = await serveSite(SITE, {headers: {'content-security-policy': "script-src 'self'"}});
  const page = await newPage(browser);
  try {
    await page.goto(server.url);
    await page.waitForFunction(() => /could not/.test(document.getElementById('cover-text').textContent),
      {timeout: 30000, polling: 100});
    await shot(page, 'policy-no-wasm');
    assert.match(await coverText(page), /^Plumbix could not (?:be loaded|start): CompileError: WebAssembly\.compile\(\)/);
  } finally {
    await page.close();
    await stopServer(server);
  }
});
