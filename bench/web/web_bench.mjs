// The web build on a phone-sized headless Chromium (390x844 at pixel ratio 2, software WebGL): the time from
// the page's start to the first game frame, and the frame rate and CPU per frame of an inspection over 10 s,
// beside the desktop build's figures for the same scene and size on llvmpipe with two threads, and the sizes of
// the files the page downloads.
//   node bench/web/web_bench.mjs [--runs N]     (bench/web/run builds what it needs first)
// Each run is a fresh browser and profile (no service worker, nothing cached), once with the page's WebGL on
// SwiftShader and once on llvmpipe. The first frame is timed in the page from the navigation's start to the
// first frame the game reports. The inspection is the first passenger of the run of seed 3 (the desktop's too),
// with the detector swept up and down by touch; its CPU time is that of every process of the browser (the page's, and the GPU process where the
// rasteriser runs). The desktop figures are bench/window's inspection at the same size in points, at pixel
// ratio 1 and at the page's ratio, each in a fresh process. Figures: the median of the runs.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const { chromium } = await import(path.join(repo, 'web/test/node_modules/playwright-core/index.mjs'));
const { ChromiumArgs, Phone, PhoneContext, QuietBrowserArgs, findChromium, serveFolder } = await import(
  path.join(repo, 'web/test/harness.mjs'));

const buildFolder = process.env.CHECKPOINT_WEB_BUILD ?? path.join(repo, 'build', 'web');
const desktopBench = process.env.CHECKPOINT_WINDOW_BENCH ?? path.join(repo, 'build/release/bench/window/checkpoint_window_bench');
const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Math.max(1, Number(process.argv[runsAt + 1])) : 3;
const InspectionSeconds = 10;
// The run bench/window's desktop figures play, so both inspect the same passenger in the same place.
const Seed = 3;
const ClockTicks = 100;  // /proc's CPU times are in these on Linux

// The browser's WebGL on two software rasterisers. SwiftShader is what the browser test plays on. llvmpipe, held
// to the two threads the desktop figure gets, is the desktop's own rasteriser: ANGLE on Mesa's EGL, without a
// display (the GPU block list refuses Mesa's software driver unless told otherwise). Compared with the desktop on
// llvmpipe, the ratio measures what the web build and the browser add, not a different rasteriser's speed.
const Rasterisers = [
  { name: 'SwiftShader', args: ChromiumArgs, env: {}, renderer: /SwiftShader/ },
  { name: 'llvmpipe, threads 2', args: ['--use-angle=gl-egl', '--ignore-gpu-blocklist', ...QuietBrowserArgs],
    env: { LP_NUM_THREADS: '2', GALLIUM_DRIVER: 'llvmpipe' }, renderer: /llvmpipe/, judged: true },
];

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

// The renderer behind the page's WebGL 2, as the game reads it.
async function rendererName(page) {
  return page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl2');
    const info = gl?.getExtension('WEBGL_debug_renderer_info');
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'unknown';
  });
}

async function webRun(server, rasteriser) {
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: rasteriser.args,
                                          env: { ...process.env, ...rasteriser.env } });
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
    await page.goto(`${server.url}/checkpoint.html?seed=${Seed}`);
    await page.waitForFunction(() => window.firstFrameMs, null, { timeout: 90000 });
    const firstFrameMs = await page.evaluate(() => window.firstFrameMs);
    const renderer = await rendererName(page);
    if (!rasteriser.renderer.test(renderer)) throw new Error(`the page's WebGL is not on ${rasteriser.name}: ${renderer}`);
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
    return { firstFrameMs, fps: frames / seconds, cpuMsPerFrame: (cpu * 1000) / frames, canvas, renderer };
  } finally {
    await browser.close();
  }
}

// The desktop's inspection at the phone's size in points: at pixel ratio 1 (a quarter of the page's pixels), and
// at the page's ratio (its pixels, and the scene at the share the game gives such a screen).
const DesktopScreens = [
  { name: `${Phone.width}x${Phone.height}`, size: `${Phone.width}x${Phone.height}` },
  { name: `${Phone.width}x${Phone.height} ratio ${Phone.deviceScaleFactor}`,
    size: `${Phone.width}x${Phone.height}@${Phone.deviceScaleFactor}`, judged: true },
];

function desktopRun(screen) {
  const output = execFileSync(desktopBench, ['--fps', screen.size], {
    env: { ...process.env, LP_NUM_THREADS: '2', LIBGL_ALWAYS_SOFTWARE: '1', GALLIUM_DRIVER: 'llvmpipe',
           SDL_VIDEODRIVER: process.env.DISPLAY ? process.env.SDL_VIDEODRIVER ?? '' : 'offscreen' },
    encoding: 'utf8',
  });
  const number = (key) => Number(output.match(new RegExp(`${key}=([0-9.]+)`))?.[1]);
  return { fps: number('fps'), cpuMsPerFrame: number('cpu_ms') };
}

const browserVersion = execFileSync(findChromium(), ['--version'], { encoding: 'utf8' }).trim();
const server = await serveFolder(buildFolder);
const web = Rasterisers.map(() => []);
const desktop = DesktopScreens.map(() => []);
const hasDesktop = fs.existsSync(desktopBench);
try {
  // Rasterisers and the desktop in turn, so that a change in the machine's load falls on all of them alike.
  for (let run = 0; run < runs; ++run) {
    for (const [index, rasteriser] of Rasterisers.entries()) web[index].push(await webRun(server, rasteriser));
    if (hasDesktop) for (const [index, screen] of DesktopScreens.entries()) desktop[index].push(desktopRun(screen));
  }
} finally {
  await server.close();
}

const load = fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(', ');
const pick = (list, key) => median(list.map((run) => run[key]));
const rows = [];
for (const [index, rasteriser] of Rasterisers.entries()) {
  const runsOf = web[index];
  rows.push([`web on ${rasteriser.name}: first game frame after the page's start (localhost)`,
             `${pick(runsOf, 'firstFrameMs').toFixed(0)} ms`, '<= 2500 ms', pick(runsOf, 'firstFrameMs') <= 2500]);
  rows.push([`web on ${rasteriser.name}: inspection at ${Phone.width}x${Phone.height} ratio ${Phone.deviceScaleFactor} (canvas ${runsOf[0].canvas})`,
             `${pick(runsOf, 'fps').toFixed(1)} fps (CPU ${pick(runsOf, 'cpuMsPerFrame').toFixed(0)} ms a frame, every browser process)`,
             '>= 30 fps', pick(runsOf, 'fps') >= 30]);
}
// What a phone downloads before it can start: the packed content and fonts have a budget of their own.
const megabytes = (file) => fs.statSync(path.join(buildFolder, file)).size / 1e6;
rows.push(['web: the packed content and fonts (checkpoint.data)', `${megabytes('checkpoint.data').toFixed(2)} MB`, '<= 3 MB',
           megabytes('checkpoint.data') <= 3]);
rows.push(['web: the program (checkpoint.wasm, checkpoint.js)',
           `${(megabytes('checkpoint.wasm') + megabytes('checkpoint.js')).toFixed(2)} MB`, '', null]);
if (hasDesktop) {
  for (const [index, screen] of DesktopScreens.entries())
    rows.push([`desktop: inspection at ${screen.name}, llvmpipe threads 2`,
               `${pick(desktop[index], 'fps').toFixed(1)} fps (CPU ${pick(desktop[index], 'cpuMsPerFrame').toFixed(0)} ms a frame)`, '', null]);
  for (const [webIndex, rasteriser] of Rasterisers.entries())
    for (const [desktopIndex, screen] of DesktopScreens.entries()) {
      const ratio = pick(web[webIndex], 'cpuMsPerFrame') / pick(desktop[desktopIndex], 'cpuMsPerFrame');
      const judged = rasteriser.judged && screen.judged;
      rows.push([`CPU per frame: web on ${rasteriser.name} / desktop at ${screen.name}`, ratio.toFixed(2),
                 judged ? '<= 2' : '', judged ? ratio <= 2 : null]);
    }
}
const report = [
  `Median of ${runs} runs; load average at the end: ${load}; ${browserVersion}.`,
  ...Rasterisers.map((rasteriser, index) => `The page's WebGL on ${rasteriser.name}: ${web[index][0].renderer}.`),
  'The CPU goal is judged on llvmpipe, the rasteriser and thread count the desktop figure has, against the desktop',
  `drawing the page's pixels (ratio ${Phone.deviceScaleFactor}); the other ratios are for comparison.`,
  '',
  '| Measure | Figure | Goal | Met |',
  '| --- | --- | --- | --- |',
  ...rows.map(([measure, figure, goal, met]) => `| ${measure} | ${figure} | ${goal} | ${met === null ? '' : met ? 'yes' : 'no'} |`),
];
if (!hasDesktop) report.push('', `(no desktop figure: build ${path.relative(repo, desktopBench)} first)`);
console.log(report.join('\n'));
// bench/run puts the last figures into bench/RESULTS.md.
fs.writeFileSync(path.join(repo, 'build', 'web-bench.md'), `${report.join('\n')}\n`);
