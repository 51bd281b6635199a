// The benchmark's page in Debian's Chromium, headless, driven by
// puppeteer-core (the package's own, from web/node_modules). The compared
// packages are bundled for the browser by esbuild with banco.mjs
// (navegador.mjs); the moneda package is loaded as published, from web/.
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../', import.meta.url));
const puppeteer = createRequire(join(root, 'web/package.json'))('puppeteer-core');
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm' };

// Opens the page; answers { version, ronda(), cerrar() }.
export async function abrir(packages, versions) {
    const bundle = join(packages, 'navegador.js');
    execFileSync('esbuild', [fileURLToPath(new URL('navegador.mjs', import.meta.url)), '--bundle', '--format=esm',
        '--log-level=warning', '--external:/web/*', `--define:VERSIONS=${JSON.stringify(JSON.stringify(versions))}`,
        `--outfile=${bundle}`], { env: { ...process.env, NODE_PATH: join(packages, 'node_modules') } });
    const files = {
        '/': ['<!doctype html><meta charset="utf-8"><title>banco</title><script type="module" src="/navegador.js"></script>', '.html'],
        '/navegador.js': [readFileSync(bundle), '.js'],
    };
    const server = createServer((req, res) => {
        const path = new URL(req.url, 'http://x').pathname;
        const file = path.startsWith('/web/') ? join(root, path) : null;
        const body = files[path]?.[0] ?? (file && existsSync(file) ? readFileSync(file) : null);
        if (body === null) return res.writeHead(404).end();
        // Cross-origin isolated, the page's clock ticks every 5 µs instead of 100.
        res.writeHead(200, {
            'content-type': TYPES[files[path]?.[1] ?? extname(path)] ?? 'application/octet-stream',
            'cross-origin-opener-policy': 'same-origin',
            'cross-origin-embedder-policy': 'require-corp',
        });
        res.end(body);
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const profile = mkdtempSync(join(tmpdir(), 'moneda-bench-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`],
    });
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.error(`chromium: ${e.message}`));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.banco !== undefined, { timeout: 120000 });
    return {
        version: `Chromium ${(await browser.version()).replace(/^\D*/, '')}`,
        ronda: () => page.evaluate(() => window.banco.ronda()),
        async cerrar() {
            await browser.close();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}
