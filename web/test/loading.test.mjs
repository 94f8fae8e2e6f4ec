// The page before the game runs, each in a fresh browser profile: what it shows while the files arrive, and
// when the game cannot start.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { ChromiumArgs, PhoneContext, findChromium, serveFolder } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const buildFolder = process.env.CHECKPOINT_WEB_BUILD ?? path.join(repo, 'build', 'web');
const StartSeconds = 90;

let server;
let browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(buildFolder, 'checkpoint.html')), `no web build in ${buildFolder}: run ./dev web`);
  server = await serveFolder(buildFolder);
  browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: ChromiumArgs });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A fresh phone page; `prepare` runs on it (routes, scripts) before the game's page is opened.
async function openPage(prepare, query = '') {
  const context = await browser.newContext(PhoneContext);
  const page = await context.newPage();
  if (prepare) await prepare(page, context);
  await page.goto(`${server.url}/checkpoint.html${query}`);
  return { context, page };
}

// The page's state and the words it shows.
function status(page) {
  return page.evaluate(() => ({ state: document.body.dataset.state, text: document.getElementById('status').innerText }));
}

async function settle(page) {
  await page.waitForFunction(() => ['running', 'failed'].includes(document.body.dataset.state), null, {
    timeout: StartSeconds * 1000,
  });
  return status(page);
}

describe('the page before the game', { concurrency: false }, () => {
  test('one bar moves over the whole download, then the game starts', async () => {
    const { context, page } = await openPage(async (opened, openedContext) => {
      // Slow enough for the bar to be seen moving: about a second for the 5 MB.
      const network = await openedContext.newCDPSession(opened);
      await network.send('Network.enable');
      await network.send('Network.emulateNetworkConditions', {
        offline: false, latency: 20, downloadThroughput: 6 * 1024 * 1024, uploadThroughput: -1,
      });
      // Every value the bar shows and every state the page goes through, in order.
      await opened.addInitScript(() => {
        window.seen = [];
        new MutationObserver((changes) => {
          for (const change of changes) {
            if (change.attributeName === 'value') window.seen.push(Number(change.target.getAttribute('value')));
            if (change.attributeName === 'data-state') window.seen.push(change.target.dataset.state);
          }
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ['value', 'data-state'] });
      });
    });
    try {
      assert.equal((await settle(page)).state, 'running');
      const seen = await page.evaluate(() => window.seen);
      const bar = seen.filter((value) => typeof value === 'number');
      assert.ok(bar.length >= 10, `the bar moved only ${bar.length} times`);
      assert.ok(bar[0] < 0.2, `the bar started at ${bar[0]}`);
      assert.equal(bar.at(-1), 1);
      assert.ok(bar.every((value, i) => i === 0 || value >= bar[i - 1]), `the bar went back: ${bar}`);
      // The bar counts every file: the script and the code arrive with the data, not before the bar starts.
      const sizes = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((entry) => /checkpoint\.(js|wasm|data)$/.test(entry.name)).map((entry) => entry.name.split('.').pop()).sort());
      assert.deepEqual(sizes, ['data', 'js', 'wasm']);
      const states = seen.filter((value) => typeof value === 'string');
      assert.deepEqual(states.slice(-2), ['starting', 'running']);
    } finally {
      await context.close();
    }
  });

  // Each way the game can fail to start shows what is missing and what to try.
  const failures = [
    {
      name: 'a browser without WebGL 2',
      prepare: (page) => page.addInitScript(() => {
        const original = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
        };
      }),
      shows: /no WebGL 2[\s\S]*hardware acceleration/,
    },
    {
      name: 'a failed download',
      prepare: (page) => page.route('**/checkpoint.wasm', (route) => route.fulfill({ status: 404 })),
      shows: /could not be downloaded \(HTTP 404[\s\S]*connection/,
    },
    {
      name: 'an out-of-memory abort',
      prepare: (page) => page.addInitScript(() => {
        // What the game's allocation-failure handler reports.
        document.addEventListener('DOMContentLoaded', () => Module.onAbort('out of memory'));
      }),
      shows: /ran out of memory[\s\S]*Close other tabs/,
    },
    {
      name: 'a crash during play',
      // An exception out of a frame, as a trap in the game's code reaches the page.
      during: (page) => page.evaluate(() => setTimeout(() => { throw new Error('RuntimeError: unreachable'); })),
      shows: /stopped after an error: .*unreachable[\s\S]*progress up to the last save is kept/,
    },
  ];
  for (const failure of failures) {
    test(`${failure.name} gets a message on the page`, async () => {
      const { context, page } = await openPage(failure.prepare);
      try {
        let shown = await settle(page);
        if (failure.during) {
          assert.equal(shown.state, 'running');
          await failure.during(page);
          await page.waitForFunction(() => document.body.dataset.state === 'failed');
          shown = await status(page);
        }
        assert.equal(shown.state, 'failed');
        assert.match(shown.text, failure.shows);
        assert.ok(await page.isVisible('#status'), 'the message is on screen');
      } finally {
        await context.close();
      }
    });
  }

  test('the page\'s address can name the run\'s seed; one that is not a seed is refused', async () => {
    const cases = [
      { query: '?seed=4294967295', logs: /seed 4294967295 \(/ },
      { query: '?seed=3x', logs: /seed is not a whole number/ },
      { query: '?seed=07', logs: /seed is not a whole number/ },
      { query: '?seed=4294967296', logs: /seed is not a whole number/ },
    ];
    for (const { query, logs } of cases) {
      const lines = [];
      const { context, page } = await openPage((opened) => opened.on('console', (line) => lines.push(line.text())), query);
      try {
        assert.equal((await settle(page)).state, 'running', query);
        assert.ok(lines.some((line) => logs.test(line)), `${query}:\n${lines.join('\n')}`);
      } finally {
        await context.close();
      }
    }
  });

  test('a new build replaces the offline copy from the next visit on', async () => {
    // A copy of the build to change, on a server (an origin) of its own.
    const worker = fs.readFileSync(path.join(buildFolder, 'service-worker.js'), 'utf8');
    const files = JSON.parse(worker.match(/const Files = (\[.*\]);/)[1].replaceAll("'", '"'));
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'checkpoint-build-'));
    for (const file of [...files, 'service-worker.js']) fs.copyFileSync(path.join(buildFolder, file), path.join(copy, file));
    const copyServer = await serveFolder(copy);
    const context = await browser.newContext(PhoneContext);
    const page = await context.newPage();
    const kept = () => page.evaluate(async () => ({
      caches: await caches.keys(),
      page: await (await fetch('checkpoint.html')).text(),
      controlled: !!navigator.serviceWorker.controller,
    }));
    try {
      await page.goto(`${copyServer.url}/checkpoint.html`);
      assert.equal((await settle(page)).state, 'running');
      await page.waitForFunction(() => navigator.serviceWorker.controller);
      const before = await kept();
      assert.equal(before.caches.length, 1);
      // The new build: a changed page, and its worker written the way the build writes it.
      fs.appendFileSync(path.join(copy, 'checkpoint.html'), '<!-- the new build -->\n');
      execFileSync('cmake', [`-DFOLDER=${copy}`, `-DTEMPLATE=${path.join(repo, 'web', 'service-worker.js.in')}`,
        `-DFILES=${files.join(';')}`, '-P', path.join(repo, 'web', 'ServiceWorker.cmake')]);
      // The next visit finds the new worker, which takes the old build's place.
      await page.reload();
      assert.equal((await settle(page)).state, 'running');
      const replaced = (state) => state.caches.length === 1 && state.caches[0] !== before.caches[0];
      let after = await kept();
      for (const deadline = Date.now() + 60000; !replaced(after) && Date.now() < deadline;) {
        await page.waitForTimeout(100);
        after = await kept();
      }
      assert.ok(replaced(after), `the caches kept: ${after.caches}, before: ${before.caches}`);
      assert.ok(after.controlled);
      assert.match(after.page, /the new build/, 'the kept page is the new build\'s');
    } finally {
      await context.close();
      await copyServer.close();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });
});
