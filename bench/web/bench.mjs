// The benchmark of banco.mjs, run in Node and, with --chromium, also in
// Debian's Chromium (headless, driven by puppeteer-core), each round followed
// by the same routines built natively. Prints the tables in Markdown.
//
//   node bench/web/bench.mjs PACKAGES NATIVE [ROUNDS] [--chromium]
// PACKAGES: the folder the compared packages were installed into, with the
// browser bundle of them (navegador.js); NATIVE: moneda_web_nativo from a
// Release build.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import * as moneda from '../../web/moneda.js';
import crearModulo from '../../web/dist/moneda-core.mjs';
import { crearBanco, tablas } from './banco.mjs';

const args = process.argv.slice(2);
const chromium = args.includes('--chromium');
const [packagesArg, native, roundsArg] = args.filter((a) => a !== '--chromium');
const packages = resolve(packagesArg);
const ROUNDS = Number(roundsArg ?? 5);
const require = createRequire(join(packages, 'package.json'));
const NAMES = ['better-dni', 'nif-dni-nie-cif-validation', 'ibantools', 'written-number'];
const versions = Object.fromEntries(NAMES.map((name) =>
    [name, JSON.parse(readFileSync(join(packages, 'node_modules', name, 'package.json'), 'utf8')).version]));

const wasmUrl = new URL('../../web/dist/moneda-core.wasm', import.meta.url);
const banco = crearBanco({
    moneda,
    betterDni: require('better-dni'),
    nifCif: require('nif-dni-nie-cif-validation'),
    ibantools: require('ibantools'),
    writtenNumber: require('written-number'),
    versions,
    now: () => Number(process.hrtime.bigint()),
    core: await crearModulo({ wasmBinary: readFileSync(wasmUrl) }),
});
const nativeRound = () => banco.routines.map(({ rows }) =>
    Number(execFileSync(native, ['--medir', '5'], { input: rows, encoding: 'utf8' })));

const browser = chromium ? await (await import('./chromium.mjs')).abrir(packages, versions) : null;
const node = { rondas: [], nativo: [] };
const chrome = { rondas: [], nativo: [] };
try {
    for (let round = 0; round < ROUNDS; ++round) {
        node.rondas.push(banco.ronda());
        node.nativo.push(nativeRound());
        if (browser) {
            chrome.rondas.push(await browser.ronda());
            chrome.nativo.push(nativeRound());
        }
    }
} finally {
    await browser?.cerrar();
}

console.log(tablas(banco, node.rondas, node.nativo, `Node ${process.version}`));
if (browser) console.log(`\n${tablas(banco, chrome.rondas, chrome.nativo, browser.version)}`);
console.log(`\nCIF answers that differ between moneda and nif-dni-nie-cif-validation: ${banco.cifDisagree} of ${banco.inputs}.`);
const [theirs, ours] = banco.wordsSample;
console.log(`written-number: 1234567 is "${theirs}"; moneda: "${ours}".`);
