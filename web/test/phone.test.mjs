// Plays the browser build on a phone-sized headless Chromium: loading, touch, a verdict, and saves across a reload.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { findChromium, serveFolder } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const buildFolder = process.env.CHECKPOINT_WEB_BUILD ?? path.join(repo, 'build', 'web');
// The picture goes beside the build, so a test run leaves the work tree as it was; the README's copy is
// refreshed with CHECKPOINT_WEB_SCREENSHOT=docs/screenshots/web-phone.png web/test/run.
const screenshotFile = path.resolve(repo, process.env.CHECKPOINT_WEB_SCREENSHOT ?? path.join(buildFolder, 'web-phone.png'));
const phone = { width: 390, height: 844, deviceScaleFactor: 2 };

// Game frames run at the software renderer's pace, so waits are generous; none is a fixed sleep.
const StartSeconds = 90;
const StepSeconds = 60;

let server;
let profile;
let context;
let page;
let touch;
const consoleLines = [];

// The game's read-only description of the screen (program/web/WebProbe): what a player sees, in CSS pixels.
async function probe() {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._CheckpointDescribe())));
}

// Polls the probe until `check` returns something truthy; fails with the last description seen.
async function waitFor(what, check, seconds = StepSeconds) {
  const deadline = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < deadline) {
    last = await probe();
    const found = check(last);
    if (found) return found;
    await page.waitForTimeout(100);
  }
  assert.fail(`timed out waiting for ${what}; the page last showed ${JSON.stringify(last)}`);
}

async function waitForStart() {
  await page.waitForFunction(() => ['running', 'failed'].includes(document.body.dataset.state), null, {
    timeout: StartSeconds * 1000,
  });
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'running', consoleLines.join('\n'));
  return waitFor('the first scene', (state) => state.scene === 0 && state.frame > 2 && state);
}

async function tap(point) {
  await page.touchscreen.tap(point.x, point.y);
}

// A one-finger drag through real touch events, a step per frame or so.
async function drag(from, to, steps = 12) {
  const at = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let step = 1; step <= steps; ++step) {
    await page.waitForTimeout(20);
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(step / steps) });
  }
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The tab goes out of sight and back, as a phone does when the player switches apps. Returns what the
// game shows right after the event, before the browser could run another frame.
async function setHidden(hidden) {
  return page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hide ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
    return JSON.parse(Module.UTF8ToString(Module._CheckpointDescribe()));
  }, hidden);
}

async function storageIdle() {
  await page.waitForFunction(() => Module.browserStorage && !Module.browserStorage.busy && !Module.browserStorage.again);
  return page.evaluate(() => ({ ...Module.browserStorage }));
}

before(async () => {
  assert.ok(fs.existsSync(path.join(buildFolder, 'checkpoint.html')), `no web build in ${buildFolder}: run ./dev web`);
  server = await serveFolder(buildFolder);
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'checkpoint-web-'));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    // WebGL 2 without a GPU: Chromium's software GL. Nothing in the browser talks to the network.
    args: [
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--no-default-browser-check',
    ],
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
  });
  page = context.pages()[0] ?? (await context.newPage());
  page.on('console', (message) => consoleLines.push(message.text()));
  page.on('pageerror', (error) => consoleLines.push(`page error: ${error.message}`));
  touch = await context.newCDPSession(page);
  await page.goto(`${server.url}/checkpoint.html`);
});

after(async () => {
  await context?.close();
  await server?.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

describe('the game on a phone', { concurrency: false }, () => {
  test('loads on WebGL 2 and fills the screen at the device resolution', async () => {
    const state = await waitForStart();
    assert.ok(consoleLines.some((line) => line.includes('WebGL 2.0')), `no WebGL 2 context:\n${consoleLines.join('\n')}`);
    assert.deepEqual(state.window, { x: phone.width, y: phone.height });
    const canvas = await page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height }));
    assert.deepEqual(canvas, { width: phone.width * phone.deviceScaleFactor, height: phone.height * phone.deviceScaleFactor });
  });

  test('follows the screen when it changes size', async () => {
    const turned = { width: 360, height: 740 };
    await page.setViewportSize(turned);
    await waitFor('the new size', (state) => state.window.x === turned.width && state.window.y === turned.height);
    const canvas = await page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height }));
    assert.deepEqual(canvas, { width: turned.width * phone.deviceScaleFactor, height: turned.height * phone.deviceScaleFactor });
    await page.setViewportSize({ width: phone.width, height: phone.height });
    await waitFor('the phone size again', (state) => state.window.x === phone.width);
  });

  test('a tap on its close button closes the clipboard, and the sound plays from then on', async () => {
    const close = await waitFor('the clipboard', (state) => state.clipboardUp && state.clipboardClose?.pressable && state.clipboardClose);
    await tap(close);
    await waitFor('the clipboard to close', (state) => !state.clipboardUp);
    // SDL's audio device on Web Audio: it exists only if the mixer opened, and runs once touched.
    await page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'running');
  });

  test('a swipe dismisses the first-launch tutorial', async () => {
    const state = await waitFor('the tutorial', (shown) => shown.tutorialUp && shown);
    const { x, y } = state.free;
    await drag({ x: x - 100, y }, { x: x + 100, y });
    await waitFor('the tutorial to go', (shown) => !shown.tutorialUp);
  });

  test('a drag moves the detector', async () => {
    const before = await waitFor('the verdict buttons', (state) => state.pass?.pressable && state);
    assert.ok(before.freeReachesScene, 'the middle of the screen should reach the scene');
    const from = before.free;
    await drag(from, { x: from.x - 120, y: from.y - 160 });
    const moved = await waitFor('the detector to move', (state) => {
      const [x0, y0] = before.detector;
      const [x1, y1] = state.detector;
      return Math.hypot(x1 - x0, y1 - y0) > 0.05 && state;
    });
    assert.ok(moved.detector, 'the scene has a detector');
  });

  test('a tap on Pass gives the verdict, and the buttons go until the next passenger', async () => {
    const pass = await waitFor('Pass to take a tap', (state) => state.pass?.pressable && state.pass);
    // The picture for the README: the lens on the passenger, the verdict buttons waiting.
    fs.mkdirSync(path.dirname(screenshotFile), { recursive: true });
    await page.screenshot({ path: screenshotFile });
    await tap(pass);
    await waitFor('the verdict', (state) => !state.pass?.visible);
  });

  test('hiding the tab pauses the game and saves the progress to the browser', async () => {
    const stored = await storageIdle();
    // A hidden tab gets no more frames, so the pause and its save must happen within the event itself.
    const paused = await setHidden(true);
    assert.ok(paused.paused, 'the game is paused as soon as the tab is hidden');
    assert.notEqual(paused.progress, '', 'the pause saved the progress record');
    const saved = await storageIdle();
    assert.ok(saved.saves > stored.saves, 'the pause wrote the store, so it was copied to IndexedDB');
    assert.equal(saved.failures, 0);
    const progress = JSON.parse(paused.progress);
    assert.equal(typeof progress.Score, 'number');
    await setHidden(false);
    await waitFor('play to resume', (state) => !state.paused);
  });

  test('a reload keeps the saved progress', async () => {
    const saved = (await probe()).progress;
    await storageIdle();
    consoleLines.length = 0;
    await page.reload();
    const state = await waitForStart();
    assert.equal(state.progress, saved);
    assert.ok(!consoleLines.some((line) => line.includes('cannot read the saved data')), consoleLines.join('\n'));
  });
});
