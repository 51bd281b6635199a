// The calculator page in Debian's Chromium, headless, driven by
// puppeteer-core as a user would: keys typed into the real inputs, the
// results read from the page and compared with the calculator's breakdown
// run natively, the accessibility tree checked, screenshots taken.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, mkdirSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = fileURLToPath(new URL('../../', import.meta.url));
const pageDir = process.env.MONEDA_PAGE_DIR ?? join(root, 'build-web/page');
const shots = join(root, 'build-web/screenshots');
const nativo = process.env.MONEDA_WEB_NATIVO ?? join(root, 'build/web/moneda_web_nativo');

// The window's four fields for a total and rates, from the native build.
function windowFields(total, iva, re, irpf) {
    const out = execFileSync(nativo, { input: `1\t0\t0\t${total}\t${iva}\t${re}\t${irpf}\n`, encoding: 'utf8' });
    return out.trimEnd().split('\t').slice(5);
}

let server;
let serving = true;  // false: the host is gone, every request fails
let base;
let browser;
let profile;

before(async () => {
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
    server = createServer((req, res) => {
        if (!serving) {
            req.socket.destroy();
            return;
        }
        const path = join(pageDir, decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/\/$/, '/index.html'));
        if (!path.startsWith(pageDir) || !existsSync(path)) {
            res.writeHead(404).end();
            return;
        }
        res.writeHead(200, { 'content-type': types[extname(path)] ?? 'application/octet-stream' });
        res.end(readFileSync(path));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    base = `http://127.0.0.1:${server.address().port}/`;
    profile = mkdtempSync(join(tmpdir(), 'corvello-chromium-'));
    browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            `--user-data-dir=${profile}`],
    });
    mkdirSync(shots, { recursive: true });
});

after(async () => {
    await browser?.close();
    server?.close();
    if (profile) rmSync(profile, { recursive: true, force: true });
});

async function open(url, width, height = 800, scheme = 'light') {
    const page = await browser.newPage();
    await page.setViewport({ width, height });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    const errors = [];
    page.on('pageerror', (e) => errors.push(e));
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    page.errors = errors;
    return page;
}

async function typeInto(page, id, text) {
    await page.click(`#${id}`, { count: 3 });
    await page.keyboard.press('Backspace');
    if (text) await page.keyboard.type(text);
}

const readFields = (page) =>
    page.evaluate(() => ['base', 'iva', 're', 'irpf'].map((k) => document.getElementById(`${k}-amount`).value));

test('typed totals and rates give the window\'s figures', async () => {
    const page = await open(base, 360);
    const cases = [
        ['116', '16', '', ''],
        ['116.50', '21', '5,2', ''],
        ['1.234,56', '16', '4', '15'],
        ['1095', '9,5', '', ''],
        ['1000', '10', '', '2,3'],
        ['abc', '16', '', ''],
        ['116', '0', '0', '100'],
    ];
    for (const [total, iva, re, irpf] of cases) {
        await typeInto(page, 'iva', iva);
        await typeInto(page, 're', re);
        await typeInto(page, 'irpf', irpf);
        await typeInto(page, 'total', total);
        assert.deepEqual(await readFields(page), windowFields(total, iva, re, irpf), `${total} ${iva} ${re} ${irpf}`);
    }
    // Every keystroke recomputes: one more digit and BASE follows.
    await typeInto(page, 'iva', '16');
    await typeInto(page, 're', '');
    await typeInto(page, 'irpf', '');
    await typeInto(page, 'total', '11');
    assert.equal((await readFields(page))[0], windowFields('11', '16', '', '')[0]);
    await page.keyboard.type('6');
    assert.equal((await readFields(page))[0], '100,00');
    // The balanced breakdown, offered beside the calculator's own figures.
    await typeInto(page, 'total', '1234,56');
    await typeInto(page, 'iva', '16');
    await typeInto(page, 're', '4');
    await typeInto(page, 'irpf', '15');
    assert.equal(await page.$eval('#balanced-result', (e) => e.hidden), true);
    await page.click('#balanced');
    assert.deepEqual(
        await page.$$eval('#balanced-result dd', (ds) => ds.map((d) => d.textContent)),
        ['1.175,78', '188,12', '47,03', '-176,37', '0,00']);
    assert.equal((await readFields(page))[0], '1.175,77');
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('labels, the live region and the keyboard', async () => {
    const page = await open(base, 1280);
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const nodes = [];
    (function walk(n) {
        nodes.push(n);
        for (const c of n.children ?? []) walk(c);
    })(tree);
    const named = (role, name) => nodes.some((n) => n.role === role && n.name === name);
    assert.ok(named('textbox', 'Total'), 'Total');
    for (const name of ['Tipo de IVA', 'Tipo de RE', 'Tipo de IRPF'])
        assert.ok(named('combobox', name), name);
    for (const name of ['Base', 'IVA', 'RE', 'IRPF']) assert.ok(nodes.some((n) => n.role === 'status' && n.name === name) ||
        nodes.some((n) => n.name === name), `resultado ${name}`);
    assert.ok(named('checkbox', await page.$eval('label[for=balanced]', (l) => l.textContent)));
    // Focus starts in the total; Tab goes on to IVA, RE and IRPF.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'total');
    for (const id of ['iva', 're', 'irpf']) {
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), id);
    }
    await page.keyboard.type('15');
    await page.keyboard.down('Shift');
    for (let i = 0; i < 3; ++i) await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await page.keyboard.type('116');
    const live = await page.$eval('#announce', (e) => [e.getAttribute('aria-live'), e.getAttribute('role')]);
    assert.deepEqual(live, ['polite', 'status']);
    await page.waitForFunction(() => document.getElementById('announce').textContent.includes('IRPF -'));
    assert.match(await page.$eval('#announce', (e) => e.textContent), /^BASE 136,47, IVA 0,00, RE 0,00, IRPF -20,47$/);
    // The help opens from the keyboard.
    await page.focus('#help-button');
    await page.keyboard.press('Enter');
    assert.match(await page.$eval('#help-text', (e) => e.innerText), /Introduzca el importe total/);
    await page.screenshot({ path: join(shots, 'desktop.png') });
    await page.close();
});

test('phone width, dark scheme, and the single file from file://', async () => {
    const phone = await open(base, 360, 740, 'dark');
    await typeInto(phone, 'total', '116');
    await typeInto(phone, 'iva', '16');
    assert.equal(await phone.evaluate(() => document.documentElement.scrollWidth), 360, 'no sideways scroll');
    await phone.screenshot({ path: join(shots, 'phone-dark.png'), fullPage: true });
    await phone.close();

    const light = await open(base, 360, 740);
    await typeInto(light, 'total', '116');
    await typeInto(light, 'iva', '16');
    await light.screenshot({ path: join(shots, 'phone.png'), fullPage: true });
    await light.close();

    const local = await open(pathToFileURL(join(pageDir, 'index.html')).href, 800);
    await typeInto(local, 'total', '116');
    await typeInto(local, 'iva', '16');
    assert.deepEqual(await readFields(local), ['100,00', '16,00', '0,00', '0,00']);
    await local.close();
});

test('once loaded, the page works offline from its service worker', async () => {
    const page = await open(base, 360);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker claims the page once active; from then on it serves it.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    serving = false;
    await page.setOfflineMode(true);
    try {
        await page.reload();
        await page.waitForSelector('html[data-ready]');
        await typeInto(page, 'iva', '21');
        await typeInto(page, 'total', '121');
        assert.equal((await readFields(page))[0], '100,00');
        assert.deepEqual(page.errors, []);
    } finally {
        serving = true;
        await page.close();
    }
});
