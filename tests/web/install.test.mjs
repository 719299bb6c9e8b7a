// The web build installed and offline: the manifest and its icons, the
// service worker and its cache of every file of the site, a reload with the
// network gone, a new version of the site taking the old one's place, and
// the progress file saved and loaded back. Each test serves the site on a
// port of its own, so its service worker and storage are its own.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  ROOT, SCREEN, SITE, coverText, newPage, openGame, press, screen, serveSite, shot, sleep, startBrowser,
  stopBrowser, stopServer, waitFrames, waitScreen, withServedPage,
} from './lib/browser.mjs';

let browser;

before(async () => {
  browser = await startBrowser();
});

after(async () => {
  await stopBrowser(browser);
});

// The languages' pictures (pictures-LANG.bin): the worker keeps those in
// use only, and an English page fetches none.
const isLanguageFile = (f) => /^pictures-.+\.bin$/.test(f);

// The files of a site folder, sw.js and the languages' pictures aside: what
// its worker must keep.
function siteFiles(site) {
  return fs.readdirSync(site).filter((f) => f !== 'sw.js' && !isLanguageFile(f) &&
    fs.statSync(path.join(site, f)).isFile()).sort();
}

function languageFiles(site) {
  return fs.readdirSync(site).filter(isLanguageFile).sort();
}

// Waits until the page is controlled by its service worker and returns the
// names of the page's caches.
async function waitForWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
    {timeout: 30000, polling: 100});
  return page.evaluate(() => caches.keys());
}

// For each name: whether the page's one cache answers for it.
function cached(page, names) {
  return page.evaluate(async (files) => {
    const [name] = await caches.keys();
    const cache = await caches.open(name);
    const found = {};
    for (const file of files) found[file] = Boolean(await cache.match(file));
    return found;
  }, names);
}

// The browser's own profile rather than a private window: Chromium installs
// nothing from a private one.
function withSite(site, play) {
  return withServedPage(browser, site, {}, play);
}

test('the manifest names the game, its icons and how it shows, and the browser finds the page installable', async () => {
  await withSite(SITE, async (page, server) => {
    await openGame(page, server.url);
    await waitForWorker(page);
    // A first visit links its manifest once its worker keeps every file.
    await page.waitForSelector('link[rel=manifest]', {timeout: 30000});
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const response = await fetch(link.href);
      return {type: response.headers.get('content-type'), body: await response.json()};
    });
    assert.equal(manifest.type, 'application/manifest+json');
    assert.equal(manifest.body.name, 'Plumbix');
    assert.ok(['standalone', 'fullscreen'].includes(manifest.body.display), manifest.body.display);
    assert.match(manifest.body.orientation, /^landscape/);
    for (const size of [192, 512]) {
      const icon = manifest.body.icons.find((i) => i.sizes === `${size}x${size}`);
      assert.ok(icon, `no ${size} pixel icon`);
      const drawn = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        const ctx = canvas.getContext('2d');
        ctx.drawImage(image, 0, 0);
        const pixels = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
        const colours = new Set();
        for (let i = 0; i < pixels.length; i += 4 * 97) colours.add(pixels.slice(i, i + 4).join(','));
        return {width: image.naturalWidth, height: image.naturalHeight, colours: colours.size, corner: pixels[3]};
      }, icon.src);
      assert.deepEqual([drawn.width, drawn.height], [size, size]);
      assert.ok(drawn.colours > 20, `the ${size} pixel icon is nearly empty (${drawn.colours} colours)`);
      assert.equal(drawn.corner, 255, 'the icon is not full-bleed');
    }
    // Chromium's own verdict: manifest, icons and service worker as it
    // wants them for installing.
    const client = await page.createCDPSession();
    const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const {errors: parsing} = await client.send('Page.getAppManifest');
    assert.deepEqual(parsing.filter((e) => e.critical), []);
  });
});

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

// How many times each file of the site was asked for.
function fetchCounts(server, files) {
  const counts = {};
  for (const file of files) counts[file] = 0;
  for (const p of server.requests) {
    const file = p === '/' ? 'index.html' : p.slice(1);
    if (file in counts) counts[file]++;
  }
  return counts;
}

// The game's own files: what a first visit's page fetches itself.
const GAME_FILES = ['page.js', 'plumbix.data', 'plumbix.js', 'plumbix.wasm'];

// The SHA-256 of each of `names` as the page's one cache holds it (null for
// one it does not hold).
function cachedDigests(page, names) {
  return page.evaluate(async (files) => {
    const [name] = await caches.keys();
    const cache = await caches.open(name);
    const digests = {};
    for (const file of files) {
      const kept = await cache.match(file);
      digests[file] = kept ? Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', await kept.arrayBuffer())),
        (b) => b.toString(16).padStart(2, '0')).join('') : null;
    }
    return digests;
  }, names);
}

function fileDigest(site, file) {
  return crypto.createHash('sha256').update(fs.readFileSync(path.join(site, file))).digest('hex');
}

test('the first visit asks for the game\'s files before its worker is there, fetches each file once, and the worker keeps the very bytes', async () => {
  await withSite(SITE, async (page, server) => {
    // When the worker takes the page over, on the page's own clock.
    await page.evaluateOnNewDocument(() => {
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        window.controlledAt = performance.now();
      });
    });
    await openGame(page, server.url);
    await waitForWorker(page);
    const files = siteFiles(SITE);
    await waitKept(page, ['./', ...files]);

    // The page asked for its files straight from the network, before the
    // worker controlled it, and not through the worker.
    const seen = await page.evaluate(() => ({
      controlledAt: window.controlledAt,
      asked: performance.getEntriesByType('resource').map((e) => ({
        file: new URL(e.name).pathname.slice(1), start: e.startTime, workerStart: e.workerStart,
      })),
    }));
    assert.equal(typeof seen.controlledAt, 'number', 'the worker never took the page over');
    for (const file of GAME_FILES) {
      const asked = seen.asked.filter((e) => e.file === file);
      assert.equal(asked.length, 1, `${file}: ${JSON.stringify(seen.asked)}`);
      assert.ok(asked[0].start < seen.controlledAt,
        `${file} asked for at ${asked[0].start} ms, the worker in control at ${seen.controlledAt} ms`);
      assert.equal(asked[0].workerStart, 0, `${file} went through the worker`);
    }

    // Each file of the site came from the server once: the worker kept what
    // the page had fetched instead of fetching it again.
    const counts = fetchCounts(server, [...files, 'sw.js']);
    const notOnce = Object.entries(counts).filter(([, n]) => n !== 1);
    assert.deepEqual(notOnce, [], `files not fetched exactly once: ${server.requests.join(' ')}`);
    // An English page, no language's pictures.
    const languages = languageFiles(SITE);
    assert.ok(languages.length > 0, 'the site has no language files');
    assert.deepEqual(Object.values(fetchCounts(server, languages)), languages.map(() => 0), server.requests.join(' '));
    const digests = await cachedDigests(page, files);
    for (const file of files) assert.equal(digests[file], fileDigest(SITE, file), `${file} as the worker keeps it`);
  });
});

test('the worker keeps only its own version\'s bytes of what a page hands it', async () => {
  await withSite(SITE, async (page, server) => {
    await openGame(page, server.url);
    await waitForWorker(page);
    await waitKept(page, ['./', ...siteFiles(SITE)]);
    // A page of another version (the site changed while it loaded) hands
    // over its page.js, which this worker's cache has not got yet.
    const other = fs.readFileSync(path.join(SITE, 'page.js'), 'utf8') + '\n// another version\n';
    const before = server.requests.length;
    const reply = await page.evaluate(async (text) => {
      const [name] = await caches.keys();
      await (await caches.open(name)).delete('page.js');
      const registration = await navigator.serviceWorker.ready;
      const channel = new MessageChannel();
      const answered = new Promise((resolve) => { channel.port1.onmessage = (e) => resolve(e.data); });
      const bytes = new TextEncoder().encode(text).buffer;
      registration.active.postMessage({loaded: {'page.js': {bytes, type: 'text/javascript'}}}, [channel.port2]);
      return answered;
    }, other);
    assert.equal(reply, 'kept');
    // The worker fetched its own page.js instead.
    const digests = await cachedDigests(page, ['page.js']);
    assert.equal(digests['page.js'], fileDigest(SITE, 'page.js'));
    assert.deepEqual(server.requests.slice(before), ['/page.js']);
  });
});

test('a browser without service workers fetches each file once and starts the game', async () => {
  await withSite(SITE, async (page, server) => {
    await page.evaluateOnNewDocument(() => {
      delete Navigator.prototype.serviceWorker;
    });
    await openGame(page, server.url);
    assert.equal(await page.evaluate(() => 'serviceWorker' in navigator), false);
    assert.equal(await coverText(page), 'click or press a key to start');
    await page.waitForSelector('link[rel=manifest]', {timeout: 5000});
    const counts = fetchCounts(server, GAME_FILES);
    assert.deepEqual(Object.values(counts), GAME_FILES.map(() => 1), server.requests.join(' '));
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.INTRO);
  });
});

// A worker whose install never finishes never becomes active: the first
// visit waits for it only so long, then links its icons and manifest from
// the network and says so in one line. (The page's limit, shortened here.)
test('a first visit whose worker never becomes active links its icons and manifest from the network after a limit', async () => {
  const stuck = "self.addEventListener('install', (event) => event.waitUntil(new Promise(() => {})));\n";
  const server = await serveSite(SITE, {answers: {'/sw.js': stuck}});
  const page = await newPage(browser);
  try {
    await page.evaluateOnNewDocument(() => {
      window.plumbixWorkerWaitMs = 1500;
    });
    await openGame(page, server.url);
    assert.equal(await page.evaluate(() => window.plumbixLoad.worker), 'waiting');
    await page.waitForSelector('link[rel=manifest]', {timeout: 10000});
    const seen = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const links = {};
      for (const link of document.querySelectorAll('link')) {
        links[link.rel] = (await fetch(link.href)).status;
      }
      return {
        worker: window.plumbixLoad.worker, links, active: Boolean(registration && registration.active),
        installing: Boolean(registration && registration.installing),
      };
    });
    assert.deepEqual(seen, {
      worker: 'not active in time', links: {icon: 200, 'apple-touch-icon': 200, manifest: 200}, active: false,
      installing: true,
    });
    const said = page.lines.filter((line) => /service worker/.test(line));
    assert.deepEqual(said, ['plumbix: the service worker was not active within 1.5 s: the icons and the manifest come from the network']);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.INTRO);
  } finally {
    await page.close();
    await stopServer(server);
  }
});

test('the service worker keeps every file of the site, and the page starts with the network gone', async () => {
  await withSite(SITE, async (page, server) => {
    await openGame(page, server.url);
    const names = await waitForWorker(page);
    const version = fs.readFileSync(path.join(SITE, 'sw.js'), 'utf8').match(/VERSION = '([0-9a-f]+)'/)[1];
    assert.deepEqual(names, [`plumbix-${version}`]);
    const files = siteFiles(SITE);
    assert.ok(files.includes('plumbix.data') && files.includes('manifest.webmanifest'), files.join(' '));
    // The worker fetches the files the page never asked for once the page
    // has loaded: given a moment, the one cache holds them all.
    await waitKept(page, ['./', ...files]).catch(() => {});
    const kept = await cached(page, ['./', ...files]);
    assert.deepEqual(Object.keys(kept).filter((f) => !kept[f]), [], 'files the worker does not keep');

    // No server, no network, and no HTTP cache: only the worker can answer.
    await page.setCacheEnabled(false);
    await stopServer(server);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000});
    assert.equal(await page.title(), 'Plumbix');
    assert.equal(await coverText(page), 'click or press a key to start');
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.INTRO);
    await press(page, 'Enter');
    await waitScreen(page, SCREEN.TITLE);
    await waitFrames(page, 20);
    await shot(page, 'offline-title');
    const lit = await page.evaluate(() => {
      const pixels = document.getElementById('screen').getContext('2d').getImageData(0, 0, 320, 240).data;
      let count = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 60) count++;
      return count;
    });
    assert.ok(lit > 320 * 240 / 4, `the offline title is nearly black (${lit} lit pixels)`);
  });
});

test('a new version of the site replaces the old cache on the next visit', async () => {
  // A site of its own to change: the build's files, then a page.js that
  // differs and sw.js made again by the build's own script.
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plumbix-site-'));
  try {
    fs.cpSync(SITE, site, {recursive: true});
    await withSite(site, async (page, server) => {
      await openGame(page, server.url);
      const [first] = await waitForWorker(page);
      await waitKept(page, ['./', ...siteFiles(site)]);

      fs.appendFileSync(path.join(site, 'page.js'), '\n// the next version\n');
      const made = spawnSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${path.join(ROOT, 'src/platform/web/page/sw.js.in')}`,
        '-P', path.join(ROOT, 'src/platform/web/page/service_worker.cmake')], {encoding: 'utf8'});
      assert.equal(made.status, 0, made.stderr);

      // The next visit still starts the version it has, whole, while the
      // new one is fetched; once it has everything, the new one takes over.
      const before = server.requests.length;
      await page.reload();
      await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000});
      await page.waitForFunction(async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old;
      }, {timeout: 30000, polling: 200}, first);
      const [second] = await page.evaluate(() => caches.keys());
      assert.notEqual(second, first);
      // The old version came from its cache; the new one was fetched once,
      // whole (its page comes inside its sw.js).
      const counts = fetchCounts({requests: server.requests.slice(before)}, siteFiles(site));
      const expected = Object.fromEntries(siteFiles(site).map((f) => [f, f === 'index.html' ? 0 : 1]));
      assert.deepEqual(counts, expected, 'the new version not fetched once');

      // The visit after: the new files, from the new cache, without the
      // network.
      await page.setCacheEnabled(false);
      await stopServer(server);
      await page.setOfflineMode(true);
      await page.reload();
      await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000});
      const script = await page.evaluate(() => fetch('page.js').then((r) => r.text()));
      assert.match(script, /the next version/);
    });
  } finally {
    fs.rmSync(site, {recursive: true, force: true});
  }
});

test('progress saved to a file and loaded back in another browser, a damaged file read as a damaged settings.dat', async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'plumbix-downloads-'));
  try {
    // A browser with progress (the tutorial's level 3 open), saved to a file.
    await withSite(SITE, async (page, server) => {
      await page.goto(server.url + 'blank.html');
      await page.evaluate(() => new Promise((resolve) => {
        const request = indexedDB.open('plumbix', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('files');
        request.onsuccess = () => {
          const tx = request.result.transaction('files', 'readwrite');
          tx.objectStore('files').put(new TextEncoder().encode('Volume=64\n03=3\n'), 'settings.dat');
          tx.oncomplete = () => { request.result.close(); resolve(); };
        };
      }));
      await openGame(page, server.url);
      const client = await page.createCDPSession();
      await client.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, eventsEnabled: true});
      const done = new Promise((resolve) => client.on('Browser.downloadProgress', (e) => {
        if (e.state === 'completed') resolve();
      }));
      await shot(page, 'progress-cover');
      await page.click('#save-progress');
      await done;
      // The player's first click asks for lasting storage.
      await press(page, 'Enter');
      await page.waitForFunction(() => typeof window.plumbixTimes.persistent === 'boolean', {timeout: 5000});
    });
    const file = path.join(downloads, 'plumbix-progress.dat');
    assert.match(fs.readFileSync(file, 'utf8'), /^03=3$/m);

    // Loaded into browsers that know nothing of the player: as saved, and
    // damaged (bytes of garbage, a cut line, a bad volume around one good
    // entry), which the game reads as it reads a damaged settings.dat.
    const damaged = path.join(downloads, 'damaged.dat');
    fs.writeFileSync(damaged, Buffer.concat([Buffer.from([0, 0xff, 0x07, 0x0a]), Buffer.from('Volume=loud\n03=2\n01=')]));
    const cases = [
      {name: 'saved', file, level3: true},
      {name: 'damaged', file: damaged, level3: false},
    ];
    for (const c of cases) {
      await withSite(SITE, async (page, server) => {
        await openGame(page, server.url);
        const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load-progress')]);
        await chooser.accept([c.file]);
        await page.waitForFunction(() => window.plumbixTimes.progressLoaded, {timeout: 5000});
        await shot(page, `progress-loaded-${c.name}`);
        await press(page, 'Enter');
        await waitScreen(page, SCREEN.INTRO);
        await press(page, 'Enter');
        await waitScreen(page, SCREEN.TITLE);
        for (const next of [SCREEN.GAME_TYPE_MENU, SCREEN.LEVEL_TYPE_MENU, SCREEN.LEVEL_SELECT]) {
          await press(page, 'Enter');
          await waitScreen(page, next);
        }
        // Level 2 is open in both; level 3 only as saved.
        await press(page, 'ArrowRight');
        await press(page, 'ArrowRight');
        await press(page, 'Enter');
        await waitFrames(page, 10);
        assert.equal(await screen(page), c.level3 ? SCREEN.GAME : SCREEN.LEVEL_SELECT, `${c.name}: level 3`);
        if (!c.level3) {
          await press(page, 'ArrowLeft');
          await press(page, 'Enter');
          await waitScreen(page, SCREEN.GAME, 3000);
        }
        // What the game writes next holds what it read.
        await press(page, 'NumpadAdd');
        await sleep(300);
        const saved = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/game/settings.dat')));
        assert.match(saved, /^03=[23]$/m, `${c.name}: ${saved}`);
      });
    }
  } finally {
    fs.rmSync(downloads, {recursive: true, force: true});
  }
});
