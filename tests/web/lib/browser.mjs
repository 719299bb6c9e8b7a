// What the browser tests share: the built site served on 127.0.0.1 by a
// small static server of our own, Debian's Chromium started headless with a
// profile of its own, and the few ways a test looks into the running game.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {spawnSync} from 'node:child_process';
import {after, before} from 'node:test';
import puppeteer from 'puppeteer-core';

export const ROOT = path.resolve(import.meta.dirname, '../../..');
export const SITE = process.env.PLUMBIX_WEB_SITE || path.join(ROOT, 'build-web/site');
export const OUT = process.env.PLUMBIX_WEB_OUT || path.join(ROOT, 'build-web/test-output');
const CHROMIUM = process.env.PLUMBIX_CHROMIUM || '/usr/bin/chromium';

// GameState values (src/app/state.h).
export const SCREEN = {
  QUIT: 0, INTRO: 1, GAME: 2, TITLE: 3, LEVEL_DONE: 4, LEVEL_SELECT: 5, CONGRATULATIONS: 6,
  CREDITS: 7, LEVEL_TYPE_MENU: 8, GAME_TYPE_MENU: 9, NO_LEVELS: 10, LEVEL_OVERVIEW: 11, STATISTICS: 12,
};

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// The site (`site`, build-web/site by default), and /blank.html: a page of
// the same origin (and so the same browser storage) on which a test prepares
// the storage before the game's page reads it. Each server has a port, and
// so a browser storage and service worker, of its own. `server.requests`
// lists the paths asked for. `options.headers` are sent with every file of
// the site besides its type (a Content-Security-Policy; a cache-control that
// lets the browser keep the files in place of the usual no-store), and
// `options.answers` maps a path to the text served for it instead of the
// site's file (a service worker of the test's own), and `options.missing`
// lists paths answered 404 although the site has them.
export function serveSite(site = SITE, options = {}) {
  const headers = options.headers || {};
  const answers = options.answers || {};
  const missing = options.missing || [];
  const requests = [];
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    if (url.pathname === '/blank.html') {
      response.writeHead(200, {'content-type': 'text/html'});
      response.end('<!doctype html><title>blank</title>');
      return;
    }
    if (missing.includes(url.pathname)) {
      response.writeHead(404);
      response.end();
      return;
    }
    if (url.pathname in answers) {
      response.writeHead(200, {
        'content-type': TYPES[path.extname(url.pathname)] || 'application/octet-stream', 'cache-control': 'no-store',
        ...headers,
      });
      response.end(answers[url.pathname]);
      return;
    }
    const name = url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1));
    const file = path.join(site, name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {
      'content-type': TYPES[path.extname(file)] || 'application/octet-stream',
      'cache-control': 'no-store',
      ...headers,
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      server.url = `http://127.0.0.1:${server.address().port}/`;
      // Every path asked for, in order (what a visit fetched).
      server.requests = requests;
      resolve(server);
    });
  });
}

// Stops a server at once, open connections included: the site is gone.
export function stopServer(server) {
  return new Promise((resolve) => {
    server.close(() => resolve());
    server.closeAllConnections();
  });
}

export async function startBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plumbix-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // A page that stops answering fails its test instead of hanging it.
    protocolTimeout: 30000,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`,
      // Sound may start without a gesture of a real person in the test.
      '--autoplay-policy=no-user-gesture-required',
    ],
  });
  browser.profile = profile;
  return browser;
}

export async function stopBrowser(browser) {
  if (!browser) return;
  await browser.close();
  fs.rmSync(browser.profile, {recursive: true, force: true});
}

// One server of the built site and one browser for the tests of a file:
// started before its first test, stopped after its last. `site.server` and
// `site.browser` are there while the tests run; `site.withPage` runs `play`
// on a new page of that browser and closes the page however `play` ends, so
// that no page of a failed test holds the storage.
export function sharedSite() {
  const site = {server: null, browser: null};
  before(async () => {
    site.server = await serveSite();
    site.browser = await startBrowser();
  });
  after(async () => {
    await stopBrowser(site.browser);
    site.server.close();
  });
  site.withPage = async (play, width, height) => {
    const page = await newPage(site.browser, width, height);
    try {
      return await play(page);
    } finally {
      await page.close();
    }
  };
  return site;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page with its console kept, so a test can look for the game's lines.
export async function newPage(browser, width = 960, height = 720) {
  const page = await browser.newPage();
  await page.setViewport({width, height});
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push('page error: ' + error.message));
  return page;
}

// Loads the game's page and waits for its cover to offer the start.
export async function openGame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000});
}

// The page as a browser set to `languages` opens it (navigator.languages).
export async function asBrowserIn(page, languages) {
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'languages', {get: () => list});
    Object.defineProperty(navigator, 'language', {get: () => list[0]});
  }, languages);
}

export function coverText(page) {
  return page.evaluate(() => {
    const cover = document.getElementById('cover');
    return cover.hidden ? null : document.getElementById('cover-text').innerText;
  });
}

export function screen(page) {
  return page.evaluate(() => Module._plumbix_screen());
}

// The panels' words in use, by the play panel's way to move the cursor:
// 'Tap' on a touch screen, 'Arrow Keys' at a keyboard (src/assets/panel_words.cpp).
export function panelWords(page) {
  return page.evaluate(() => Module.UTF8ToString(Module._plumbix_panel_words()));
}

export function frames(page) {
  return page.evaluate(() => Module.plumbixFrames || 0);
}

// Waits until the game shows `wanted` (a SCREEN value).
export async function waitScreen(page, wanted, timeout = 10000) {
  await page.waitForFunction((w) => Module._plumbix_screen() === w, {timeout, polling: 50}, wanted);
}

// Waits for `count` more frames of the game (the fade-ins take 15).
export async function waitFrames(page, count) {
  const from = await frames(page);
  await page.waitForFunction((n) => (Module.plumbixFrames || 0) >= n, {timeout: 20000, polling: 20}, from + count);
}

// One real key press, then the frames the game needs to take it in.
export async function press(page, key) {
  await page.keyboard.press(key);
  await waitFrames(page, 3);
}

let shotNumber = 0;
export async function shot(page, name) {
  fs.mkdirSync(OUT, {recursive: true});
  shotNumber++;
  await page.screenshot({path: path.join(OUT, `${String(shotNumber).padStart(2, '0')}-${name}.png`)});
}

// Where a tile's middle is on the page: the 320x240 picture is scaled into
// the canvas, whatever size the page gave it.
export async function tileCentre(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {
    x: box.left + ((x * 24 + 12) * box.width) / 320,
    y: box.top + ((y * 24 + 12) * box.height) / 240,
  };
}

// Where the page shows a point of the 320x240 picture, in CSS pixels of
// the window (null where it shows none): on the game's canvas, or held
// upright on the panel's canvas under the board.
export function pointOnPage(page, x, y) {
  return page.evaluate((px, py) => Module.plumbixPointOnPage(px, py), x, y);
}

// A rotating level's solution, from the end-to-end tests' solver: the key
// presses that play it (the cursor starts on the source), and the clockwise
// turns each tile needs.
export function solveRotating(levelFile) {
  const solver = path.join(ROOT, 'tests/e2e/solve_rotating.py');
  const run = spawnSync('python3', [solver, levelFile], {encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`no solution for ${levelFile}: ${run.stderr}`);
  const names = {Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Return: 'Enter'};
  const keys = run.stdout.split('\n').filter(Boolean).map((name) => names[name]);
  const turns = run.stderr.split('\n').filter(Boolean).map((line) => {
    const [count, , , x, y] = line.split(' ');
    return {count: Number(count), x: Number(x), y: Number(y)};
  });
  return {keys, turns};
}

// The bytes of a file the page keeps in the browser's storage, as text
// (null when there is no such record).
export function storedFile(page, name) {
  return page.evaluate((file) => new Promise((resolve, reject) => {
    const request = indexedDB.open('plumbix');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains('files')) {
        db.close();
        resolve(null);
        return;
      }
      const get = db.transaction('files').objectStore('files').get(file);
      get.onsuccess = () => {
        db.close();
        resolve(get.result === undefined ? null : new TextDecoder().decode(get.result));
      };
      get.onerror = () => reject(get.error);
    };
  }), name);
}

// Where an element of the page is, in CSS pixels, and whether it shows.
export function rectOf(page, selector) {
  return page.evaluate((s) => {
    const element = document.querySelector(s);
    const r = element.getBoundingClientRect();
    return {
      left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
      shown: !element.hidden && getComputedStyle(element).display !== 'none' && r.width > 0,
    };
  }, selector);
}

// A page of `browser` on a server of its own for `site` (with serveSite's
// `options`), both closed again after `play(page, server)`.
export async function withServedPage(browser, site, options, play) {
  const server = await serveSite(site, options);
  const page = await newPage(browser);
  try {
    await play(page, server);
  } finally {
    await page.close();
    await stopServer(server);
  }
}
