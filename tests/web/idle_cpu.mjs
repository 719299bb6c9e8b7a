// What a still screen costs the page's main thread, in the browser's own
// measure (Chromium's Performance.getMetrics: TaskDuration, the time of all
// the main thread's tasks, and ScriptDuration, the JavaScript and wasm part),
// per second of wall time, at the still title menu and on a play screen
// nobody touches. Printed by `bash scripts/web.sh test` for BENCHMARKS.md;
// a figure, not a test: nothing here passes or fails on it.
// Usage: node tests/web/idle_cpu.mjs [SECONDS]   (4 by default)
import {SCREEN, newPage, serveSite, sleep, startBrowser, stopBrowser, waitFrames, waitScreen} from './lib/browser.mjs';

const SECONDS = Number(process.argv[2] || 4);

async function metrics(client) {
  const list = (await client.send('Performance.getMetrics')).metrics;
  const value = (name) => list.find((m) => m.name === name).value;
  return {task: value('TaskDuration'), script: value('ScriptDuration')};
}

async function still(page, client) {
  // Past the fade-in and what the start-up leaves behind (the music being
  // decoded, the font).
  await waitFrames(page, 120);
  const frames0 = await page.evaluate(() => Module.plumbixFrames);
  const m0 = await metrics(client);
  const t0 = Date.now();
  await sleep(SECONDS * 1000);
  const m1 = await metrics(client);
  const wall = (Date.now() - t0) / 1000;
  const frames = (await page.evaluate(() => Module.plumbixFrames)) - frames0;
  return {task: (m1.task - m0.task) / wall, script: (m1.script - m0.script) / wall, fps: frames / wall};
}

async function key(page, name) {
  await page.keyboard.press(name);
  await waitFrames(page, 3);
}

const server = await serveSite();
const browser = await startBrowser();
try {
  const page = await newPage(browser);
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  await page.goto(server.url);
  await page.waitForFunction(() => window.plumbixTimes && window.plumbixTimes.ready, {timeout: 60000});
  await key(page, 'Enter');
  await key(page, 'Enter');  // skips the intro
  await waitScreen(page, SCREEN.TITLE);
  const title = await still(page, client);
  for (const next of [SCREEN.GAME_TYPE_MENU, SCREEN.LEVEL_TYPE_MENU, SCREEN.LEVEL_SELECT, SCREEN.GAME]) {
    await key(page, 'Enter');
    await waitScreen(page, next);
  }
  const play = await still(page, client);
  const percent = (x) => (100 * x).toFixed(1) + ' %';
  for (const [name, r] of [['still title', title], ['still play screen', play]]) {
    console.log(`web idle: ${name}: main thread busy ${percent(r.task)} of a core (script ${percent(r.script)}), ` +
      `${r.fps.toFixed(0)} game frames a second, over ${SECONDS} s`);
  }
} finally {
  await stopBrowser(browser);
  server.close();
}
