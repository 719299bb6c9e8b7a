// A first visit's navigation to the cover's start offer, beside a page that
// only fetches the same script, wasm and data and compiles the script and
// the wasm: what loading costs above fetching and compiling. Each run starts
// a browser with a profile of its own (no service worker, no cache yet).
// A figure for BENCHMARKS.md, not a test.
//
// Usage: node tests/web/first_visit.mjs [RUNS]   (medians, 5 runs by default)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {SITE, newPage, serveSite, startBrowser, stopBrowser, stopServer} from './lib/browser.mjs';

const RUNS = Number(process.argv[2] || 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The site with one more page: fetch and compile, nothing else.
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plumbix-fetch-'));
fs.cpSync(SITE, site, {recursive: true});
fs.writeFileSync(path.join(site, 'fetch.html'), `<!doctype html><title>fetch and compile</title><script>
Promise.all([
  fetch('plumbix.data').then((r) => r.arrayBuffer()),
  WebAssembly.compileStreaming(fetch('plumbix.wasm')),
  fetch('plumbix.js').then((r) => r.text()).then((t) => new Function(t)),
]).then(() => { window.fetchedAt = performance.now(); });
</script>`);

const game = [];
const plain = [];
try {
  for (let run = 0; run < RUNS; run++) {
    for (const [list, page, ready] of [[game, '', 'window.plumbixTimes && window.plumbixTimes.ready'],
      [plain, 'fetch.html', 'window.fetchedAt']]) {
      const browser = await startBrowser();
      const server = await serveSite(site);
      try {
        const tab = await newPage(browser);
        await tab.goto(server.url + page);
        await tab.waitForFunction(ready, {timeout: 60000, polling: 5});
        list.push(await tab.evaluate(ready));
      } finally {
        await stopServer(server);
        await stopBrowser(browser);
      }
    }
  }
} finally {
  fs.rmSync(site, {recursive: true, force: true});
}
const runs = (list) => list.map((v) => v.toFixed(0)).join(', ');
console.log(`first visit, navigation to the cover's start offer: ${median(game).toFixed(0)} ms (runs: ${runs(game)})`);
console.log(`fetch-and-compile page, navigation to done: ${median(plain).toFixed(0)} ms (runs: ${runs(plain)})`);
