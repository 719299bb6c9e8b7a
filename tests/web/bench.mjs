// Figures of the web build for BENCHMARKS.md (not a test: nothing here
// passes or fails). Serves build-web/site on 127.0.0.1, loads it in headless
// Chromium and prints:
// - what the page transfers, as served (no compression) and gzip-compressed;
// - the time from navigation to the cover offering the start, and from the
//   start to the game's first frame;
// - the main thread's busy time (Chromium's TaskDuration) per second of wall
//   time, at the still title menu, on a play screen nobody touches, and on a
//   play screen with a move every 250 ms.
// Usage: node tests/web/bench.mjs [RUNS]   (medians over RUNS page loads, 5 by default)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {SCREEN, SITE, newPage, serveSite, sleep, startBrowser, stopBrowser, waitFrames, waitScreen} from './lib/browser.mjs';

const RUNS = Number(process.argv[2] || 5);
const MEASURE_MS = 10000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The main thread's busy time (TaskDuration, wall time of its tasks) and
// the CPU time of Chromium's renderer and GPU processes (all their threads:
// the compositor and, with --disable-gpu, the software drawing too), each
// per second of wall time.
async function busyPerSecond(client, browserClient, during) {
  const busy = async () => (await client.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const cpu = async () => (await browserClient.send('SystemInfo.getProcessInfo')).processInfo
    .filter((p) => p.type === 'renderer' || p.type === 'GPU')
    .reduce((sum, p) => sum + p.cpuTime, 0);
  const busy0 = await busy();
  const cpu0 = await cpu();
  const t0 = Date.now();
  await during();
  const seconds = (Date.now() - t0) / 1000;
  return {main: (await busy() - busy0) / seconds, processes: (await cpu() - cpu0) / seconds};
}

async function key(page, name) {
  await page.keyboard.press(name);
  await waitFrames(page, 3);
}

const server = await serveSite();
const browser = await startBrowser();
const browserClient = await browser.target().createCDPSession();
const results = {transfer: [], ready: [], firstFrame: [], title: [], playStill: [], playMoves: []};
try {
  for (let run = 0; run < RUNS; run++) {
    const page = await newPage(browser);
    const client = await page.createCDPSession();
    await client.send('Performance.enable');
    await client.send('Network.enable');
    await client.send('Network.setCacheDisabled', {cacheDisabled: true});
    let transferred = 0;
    client.on('Network.loadingFinished', (event) => {
      transferred += event.encodedDataLength;
    });

    await page.goto(server.url);
    await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000, polling: 5});
    results.ready.push(await page.evaluate(() => window.plumbixTimes.ready));
    results.transfer.push(transferred);

    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Module.plumbixFirstFrameAt, {timeout: 10000, polling: 5});
    results.firstFrame.push(await page.evaluate(() => Module.plumbixFirstFrameAt - window.plumbixTimes.started));

    await key(page, 'Enter');  // skips the intro
    await waitScreen(page, SCREEN.TITLE);
    await waitFrames(page, 30);
    results.title.push(await busyPerSecond(client, browserClient, () => sleep(MEASURE_MS)));

    for (const next of [SCREEN.GAME_TYPE_MENU, SCREEN.LEVEL_TYPE_MENU, SCREEN.LEVEL_SELECT]) {
      await key(page, 'Enter');
      await waitScreen(page, next);
    }
    // Rotating, medium: a full board.
    await key(page, 'Escape');
    await waitScreen(page, SCREEN.LEVEL_TYPE_MENU);
    await key(page, 'ArrowRight');
    await key(page, 'ArrowRight');
    await key(page, 'Enter');
    await waitScreen(page, SCREEN.LEVEL_SELECT);
    await key(page, 'Enter');
    await waitScreen(page, SCREEN.GAME);
    await waitFrames(page, 30);
    results.playStill.push(await busyPerSecond(client, browserClient, () => sleep(MEASURE_MS)));
    results.playMoves.push(await busyPerSecond(client, browserClient, async () => {
      const keys = ['ArrowRight', 'Enter', 'ArrowDown', 'Enter'];
      for (let i = 0; i < MEASURE_MS / 250; i++) {
        await page.keyboard.press(keys[i % keys.length]);
        await sleep(250);
      }
    }));
    if (await page.evaluate(() => Module._plumbix_screen()) !== SCREEN.GAME) {
      console.log('note: the moves left the play screen');
    }
    await page.close();
  }
} finally {
  await stopBrowser(browser);
  server.close();
}

const files = fs.readdirSync(SITE).filter((f) => fs.statSync(path.join(SITE, f)).isFile());
let raw = 0;
let gzip = 0;
for (const file of files) {
  const bytes = fs.readFileSync(path.join(SITE, file));
  raw += bytes.length;
  gzip += zlib.gzipSync(bytes, {level: 9}).length;
  console.log(`${file.padEnd(14)} ${String(bytes.length).padStart(9)} bytes, gzip ${zlib.gzipSync(bytes, {level: 9}).length}`);
}
const percent = (x) => (100 * x).toFixed(1) + ' %';
const share = (list, key) => `${percent(median(list.map((r) => r[key])))} (runs: ${list.map((r) => percent(r[key])).join(', ')})`;
console.log(`site files: ${raw} bytes, gzip-compressed ${gzip} bytes`);
console.log(`transferred on load (median of ${RUNS}): ${median(results.transfer)} bytes`);
console.log(`navigation to the cover's start offer: ${median(results.ready).toFixed(0)} ms (runs: ${results.ready.map((v) => v.toFixed(0)).join(', ')})`);
console.log(`start to first frame: ${median(results.firstFrame).toFixed(0)} ms (runs: ${results.firstFrame.map((v) => v.toFixed(0)).join(', ')})`);
for (const [name, list] of [['still title', results.title], ['play screen untouched', results.playStill],
  ['play screen, a move every 250 ms', results.playMoves]]) {
  console.log(`${name}: main thread busy ${share(list, 'main')}; renderer + GPU processes ${share(list, 'processes')}`);
}
