// The web build on a phone-sized headless Chromium (390x844 at pixel ratio 2, software WebGL): the time from
// the page's start to the first game frame, and the frame rate and CPU per frame of an inspection over 10 s,
// beside the desktop build's figures for the same scene and size on llvmpipe with two threads, and the sizes of
// the files the page downloads.
//   node bench/web/web_bench.mjs [--runs N]     (bench/web/run builds what it needs first)
// Each run is a fresh browser and profile (no service worker, nothing cached). The first frame is timed in the
// page from the navigation's start to the first frame the game reports. The inspection is the first passenger
// with the detector swept up and down by touch; its CPU time is that of every process of the browser (the
// page's, and the GPU process where SwiftShader rasterises). The desktop figure is bench/window's inspection
// at the same size in points (pixel ratio 1 there), in a fresh process. Figures: the median of the runs.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const { chromium } = await import(path.join(repo, 'web/test/node_modules/playwright-core/index.mjs'));
const { ChromiumArgs, Phone, PhoneContext, findChromium, serveFolder } = await import(path.join(repo, 'web/test/harness.mjs'));

const buildFolder = process.env.CHECKPOINT_WEB_BUILD ?? path.join(repo, 'build', 'web');
const desktopBench = process.env.CHECKPOINT_WINDOW_BENCH ?? path.join(repo, 'build/release/bench/window/checkpoint_window_bench');
const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Math.max(1, Number(process.argv[runsAt + 1])) : 3;
const InspectionSeconds = 10;
const ClockTicks = 100;  // /proc's CPU times are in these on Linux

// CPU seconds of a process and all its children.
function treeCpuSeconds(root) {
  const children = new Map();
  const cpu = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;  // gone meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
    cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ClockTicks);
  }
  let total = 0;
  const pending = [root];
  while (pending.length) {
    const pid = pending.pop();
    total += cpu.get(pid) ?? 0;
    pending.push(...(children.get(pid) ?? []));
  }
  return total;
}

// CPU seconds of the browser (every process it started: renderer, GPU, utility), which this script started.
function browserCpuSeconds() {
  const own = process.cpuUsage();
  return treeCpuSeconds(process.pid) - (own.user + own.system) / 1e6;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function probe(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._CheckpointDescribe())));
}

async function waitFor(page, check, seconds = 90) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const found = check(await probe(page));
    if (found) return found;
    await page.waitForTimeout(50);
  }
  throw new Error('the game did not get there in time');
}

async function webRun(server) {
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: ChromiumArgs });
  try {
    const context = await browser.newContext(PhoneContext);
    const page = await context.newPage();
    // The first game frame, timed in the page from its start (the navigation).
    await page.addInitScript(() => {
      // The game answers only once it runs; until then the page is not asked.
      const look = () => {
        const running = document.body?.dataset.state === 'running';
        const described = running && JSON.parse(Module.UTF8ToString(Module._CheckpointDescribe()));
        if (described && described.frame >= 1) window.firstFrameMs = performance.now();
        else requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    });
    const touch = await context.newCDPSession(page);
    await page.goto(`${server.url}/checkpoint.html`);
    await page.waitForFunction(() => window.firstFrameMs, null, { timeout: 90000 });
    const firstFrameMs = await page.evaluate(() => window.firstFrameMs);
    const close = await waitFor(page, (state) => state.clipboardUp && state.clipboardClose?.pressable && state.clipboardClose);
    await page.touchscreen.tap(close.x, close.y);
    const ready = await waitFor(page, (state) => (state.tutorialUp || state.pass?.pressable) && state);
    const sweep = async (from, to) => {
      const at = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
      await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
      for (let step = 1; step <= 20; ++step) {
        await page.waitForTimeout(25);
        await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(step / 20) });
      }
      await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    const { x, y } = ready.free;
    if (ready.tutorialUp) await sweep({ x: x - 100, y }, { x: x + 100, y });
    await waitFor(page, (state) => state.pass?.pressable);
    // The inspection: the detector swept up and down the passenger, as a player scans.
    const start = await probe(page);
    const cpuStart = browserCpuSeconds();
    const clockStart = Date.now();
    for (let up = true; Date.now() - clockStart < InspectionSeconds * 1000; up = !up)
      await sweep({ x, y: up ? y + 120 : y - 120 }, { x, y: up ? y - 120 : y + 120 });
    const seconds = (Date.now() - clockStart) / 1000;
    const cpu = browserCpuSeconds() - cpuStart;
    const end = await probe(page);
    const frames = end.frame - start.frame;
    if (!end.pass?.visible) throw new Error('the inspection ended during the measurement');
    const canvas = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
    return { firstFrameMs, fps: frames / seconds, cpuMsPerFrame: (cpu * 1000) / frames, canvas };
  } finally {
    await browser.close();
  }
}

function desktopRun() {
  const output = execFileSync(desktopBench, ['--fps', `${Phone.width}x${Phone.height}`], {
    env: { ...process.env, LP_NUM_THREADS: '2', LIBGL_ALWAYS_SOFTWARE: '1', GALLIUM_DRIVER: 'llvmpipe',
           SDL_VIDEODRIVER: process.env.DISPLAY ? process.env.SDL_VIDEODRIVER ?? '' : 'offscreen' },
    encoding: 'utf8',
  });
  const number = (key) => Number(output.match(new RegExp(`${key}=([0-9.]+)`))?.[1]);
  return { fps: number('fps'), cpuMsPerFrame: number('cpu_ms') };
}

const browserVersion = execFileSync(findChromium(), ['--version'], { encoding: 'utf8' }).trim();
const server = await serveFolder(buildFolder);
const web = [];
const desktop = [];
try {
  for (let run = 0; run < runs; ++run) {
    web.push(await webRun(server));
    if (fs.existsSync(desktopBench)) desktop.push(desktopRun());
  }
} finally {
  await server.close();
}

const load = fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(', ');
const pick = (list, key) => median(list.map((run) => run[key]));
const rows = [
  ['web: first game frame after the page\'s start (localhost)', `${pick(web, 'firstFrameMs').toFixed(0)} ms`, '<= 2500 ms',
   pick(web, 'firstFrameMs') <= 2500],
  [`web: inspection at ${Phone.width}x${Phone.height} ratio ${Phone.deviceScaleFactor} (canvas ${web[0].canvas}), SwiftShader`,
   `${pick(web, 'fps').toFixed(1)} fps (CPU ${pick(web, 'cpuMsPerFrame').toFixed(0)} ms a frame, every browser process)`, '>= 30 fps',
   pick(web, 'fps') >= 30],
];
// What a phone downloads before it can start: the packed content and fonts have a budget of their own.
const megabytes = (file) => fs.statSync(path.join(buildFolder, file)).size / 1e6;
rows.push(['web: the packed content and fonts (checkpoint.data)', `${megabytes('checkpoint.data').toFixed(2)} MB`, '<= 3 MB',
           megabytes('checkpoint.data') <= 3]);
rows.push(['web: the program (checkpoint.wasm, checkpoint.js)',
           `${(megabytes('checkpoint.wasm') + megabytes('checkpoint.js')).toFixed(2)} MB`, '', null]);
if (desktop.length) {
  rows.push([`desktop: inspection at ${Phone.width}x${Phone.height}, llvmpipe threads 2`,
             `${pick(desktop, 'fps').toFixed(1)} fps (CPU ${pick(desktop, 'cpuMsPerFrame').toFixed(0)} ms a frame)`, '', null]);
  const ratio = pick(web, 'cpuMsPerFrame') / pick(desktop, 'cpuMsPerFrame');
  rows.push(['web CPU per frame / desktop CPU per frame', ratio.toFixed(2), '<= 2', ratio <= 2]);
}
const report = [
  `Median of ${runs} runs; load average at the end: ${load}; ${browserVersion}.`,
  '',
  '| Measure | Figure | Goal | Met |',
  '| --- | --- | --- | --- |',
  ...rows.map(([measure, figure, goal, met]) => `| ${measure} | ${figure} | ${goal} | ${met === null ? '' : met ? 'yes' : 'no'} |`),
];
if (!desktop.length) report.push('', `(no desktop figure: build ${path.relative(repo, desktopBench)} first)`);
console.log(report.join('\n'));
// bench/run puts the last figures into bench/RESULTS.md.
fs.writeFileSync(path.join(repo, 'build', 'web-bench.md'), `${report.join('\n')}\n`);
