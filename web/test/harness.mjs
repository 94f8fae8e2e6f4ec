// What the browser test stands on: a static server for the build on localhost, and the system's Chromium.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const ContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The phone the tests play on: a portrait screen at pixel ratio 2, touch.
export const Phone = { width: 390, height: 844, deviceScaleFactor: 2 };

// What every browser the tests start is told: nothing of its own on the network, no first-run screens.
export const QuietBrowserArgs = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--no-default-browser-check',
];

// WebGL 2 without a GPU: Chromium's software GL.
export const ChromiumArgs = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...QuietBrowserArgs];

// The browser options of a phone-sized page.
export const PhoneContext = {
  viewport: { width: Phone.width, height: Phone.height },
  deviceScaleFactor: Phone.deviceScaleFactor,
  isMobile: true,
  hasTouch: true,
};

// Serves the files of one folder on 127.0.0.1 at a free port; nothing outside the folder.
export async function serveFolder(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.resolve(root, `.${wanted}`);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': ContentTypes[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// $CHROMIUM, else the first chromium (or chromium-browser) on PATH: the Debian package, never a download.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here; keep looking
      }
    }
  }
  throw new Error('no chromium on PATH: install the Debian package (apt-get install chromium) or set CHROMIUM');
}
