// The WebAssembly build against the npm packages people use for the same
// jobs, on the very same inputs, interleaved: each round times every side
// once, in turn, and a ratio is taken within a round. Printed: the median
// over the rounds and the min-max of the per-round ratios, as a Markdown table.
//
//   node bench/web/bench.mjs PACKAGES NATIVE [ROUNDS]
// PACKAGES: the folder the compared packages were installed into;
// NATIVE: moneda_web_nativo from a Release build, for wasm against native.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import * as moneda from '../../web/index.js';

const [packagesArg, native, roundsArg] = process.argv.slice(2);
const packages = resolve(packagesArg);
const ROUNDS = Number(roundsArg ?? 7);
const require = createRequire(join(packages, 'package.json'));
const betterDni = require('better-dni');
const nifCif = require('nif-dni-nie-cif-validation');
const ibantools = require('ibantools');
const writtenNumber = require('written-number');
const version = (name) => JSON.parse(readFileSync(join(packages, 'node_modules', name, 'package.json'), 'utf8')).version;

// Inputs from a fixed start value.
let seed = 0x2545f491;
const random = (n) => {
    seed = (seed * 1103515245 + 12345) >>> 0;
    return seed % n;
};
const digits = (n) => Array.from({ length: n }, () => random(10)).join('');
const LETTERS = 'TRWAGMYFPDXBNJZSQVHLCKE';
function nif() {
    const kind = random(4);
    if (kind === 0) return `${digits(8)}${LETTERS[random(23)]}`; // mostly wrong letter
    if (kind === 1) {
        const prefix = random(3);
        const body = digits(7);
        return `${'XYZ'[prefix]}${body}${LETTERS[Number(`${prefix}${body}`) % 23]}`;
    }
    const n = digits(8);
    return `${n}${LETTERS[Number(n) % 23]}`;
}
function cif() {
    const body = digits(7);
    let sum = 0;
    for (let i = 0; i < 7; ++i) {
        const d = Number(body[i]);
        if (i % 2 === 0) sum += Math.floor((d * 2) / 10) + ((d * 2) % 10);
        else sum += d;
    }
    const control = (10 - (sum % 10)) % 10;
    const letter = 'ABCDEFGHJUV'[random(11)];
    return random(4) === 0 ? `${letter}${body}${(control + 1) % 10}` : `${letter}${body}${control}`;
}
function iban() {
    const entity = digits(4);
    const office = digits(4);
    const account = digits(10);
    const control = moneda.cccControlDigits(entity, office, account);
    const text = moneda.ibanFromCcc(`${entity}${office}${control}${account}`);
    return random(5) === 0 ? text.slice(0, -1) + ((Number(text.at(-1)) + 1) % 10) : text;
}
const number = () => Number(digits(1 + random(9)).replace(/^0+(?=\d)/, ''));

const N = 2000;
const nifs = Array.from({ length: N }, nif);
const cifs = Array.from({ length: N }, cif);
const ibans = Array.from({ length: N }, iban);
const numbers = Array.from({ length: N }, number);

// Agreement first: a comparison of speed means nothing between answers that differ.
for (const t of nifs) if (moneda.isValidNif(t) !== betterDni.isValid(t)) throw new Error(`NIF ${t}`);
for (const t of ibans) if (moneda.isValidIban(t) !== ibantools.isValidIBAN(t)) throw new Error(`IBAN ${t}`);
const cifDisagree = cifs.filter((t) => moneda.isValidCif(t) !== nifCif.isValidCif(t)).length;

// Nanoseconds per item of fn over the inputs, the least of a few passes.
function perItem(fn, inputs, passes = 3) {
    let best = Infinity;
    let sink = 0;
    for (let p = 0; p < passes; ++p) {
        const start = process.hrtime.bigint();
        for (let i = 0; i < inputs.length; ++i) if (fn(inputs[i])) ++sink;
        best = Math.min(best, Number(process.hrtime.bigint() - start) / inputs.length);
    }
    if (sink < 0) console.log(sink);
    return best;
}
function perItemBatch(fn, inputs, passes = 3) {
    let best = Infinity;
    for (let p = 0; p < passes; ++p) {
        const start = process.hrtime.bigint();
        fn(inputs);
        best = Math.min(best, Number(process.hrtime.bigint() - start) / inputs.length);
    }
    return best;
}

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Each comparison: [label, ours(), theirs(), goal]; ours and theirs answer ns per item.
const big = (xs) => Array.from({ length: 100000 }, (_, i) => xs[i % xs.length]);
const nifs5 = big(nifs);
const ibans5 = big(ibans);
const cifs5 = big(cifs);
const comparisons = [
    ['NIF/NIE, one call', `better-dni ${version('better-dni')}`, () => perItem(moneda.isValidNif, nifs), () => perItem(betterDni.isValid, nifs), 2],
    ['NIF/NIE, batch of 10^5', `better-dni ${version('better-dni')}`, () => perItemBatch(moneda.isValidNifMany, nifs5), () => perItem(betterDni.isValid, nifs5, 1), 1],
    ['CIF, one call', `nif-dni-nie-cif-validation ${version('nif-dni-nie-cif-validation')}`, () => perItem(moneda.isValidCif, cifs), () => perItem(nifCif.isValidCif, cifs), 2],
    ['CIF, batch of 10^5', `nif-dni-nie-cif-validation ${version('nif-dni-nie-cif-validation')}`, () => perItemBatch(moneda.isValidCifMany, cifs5), () => perItem(nifCif.isValidCif, cifs5, 1), 1],
    ['IBAN, one call', `ibantools ${version('ibantools')}`, () => perItem(moneda.isValidIban, ibans), () => perItem(ibantools.isValidIBAN, ibans), 2],
    ['IBAN, batch of 10^5', `ibantools ${version('ibantools')}`, () => perItemBatch(moneda.isValidIbanMany, ibans5), () => perItem(ibantools.isValidIBAN, ibans5, 1), 1],
    ['number in words, one call', `written-number ${version('written-number')}`, () => perItem((n) => moneda.numberInWords(n), numbers), () => perItem((n) => writtenNumber(n, { lang: 'es' }), numbers), 2],
    ['number in words, batch of 10^5', `written-number ${version('written-number')}`, () => perItemBatch((xs) => moneda.numberInWordsMany(xs), big(numbers)), () => perItem((n) => writtenNumber(n, { lang: 'es' }), big(numbers), 1), 1],
];

// wasm against the same flat interface compiled natively, a batch each.
const rowsOf = (op, a, b, texts) => texts.map((t) => [op, a, b, t].join('\t')).join('\n') + '\n';
const nativeNs = (rows) => Number(execFileSync(native, ['--medir', '5'], { input: rows, encoding: 'utf8' }));
const cents = numbers.map((n) => BigInt(n) * 7n);
const wasmSides = [
    ['isValidNif', () => perItemBatch(moneda.isValidNifMany, nifs, 5), rowsOf(21, 0, 0, nifs)],
    ['isValidCif', () => perItemBatch(moneda.isValidCifMany, cifs, 5), rowsOf(23, 0, 0, cifs)],
    ['isValidIban', () => perItemBatch(moneda.isValidIbanMany, ibans, 5), rowsOf(25, 0, 0, ibans)],
    ['numberInWords', () => perItemBatch((xs) => moneda.numberInWordsMany(xs), numbers, 5), rowsOf(36, 0, 0, numbers)],
    ['amountInWords', () => perItemBatch((xs) => moneda.amountInWordsMany(xs), cents, 5), rowsOf(37, 0, 0, cents.map((c) => c * 100n))],
    ['formatAmount', () => perItemBatch(moneda.formatAmountMany, cents, 5), rowsOf(5, 0, 0, cents.map((c) => c * 100n))],
];

const results = comparisons.map(() => ({ ours: [], theirs: [], ratio: [] }));
const wasmResults = wasmSides.map(() => ({ wasm: [], native: [], ratio: [] }));
for (let round = 0; round < ROUNDS; ++round) {
    comparisons.forEach(([, , ours, theirs], i) => {
        // Alternate which side goes first.
        const [a, b] = round % 2 ? [theirs(), ours()] : [ours(), theirs()];
        const [o, t] = round % 2 ? [b, a] : [a, b];
        results[i].ours.push(o);
        results[i].theirs.push(t);
        results[i].ratio.push(o / t);
    });
    wasmSides.forEach(([, wasm, rows], i) => {
        const w = wasm();
        const n = nativeNs(rows);
        wasmResults[i].wasm.push(w);
        wasmResults[i].native.push(n);
        wasmResults[i].ratio.push(w / n);
    });
}

const fmt = (ns) => (ns >= 1000 ? `${(ns / 1000).toFixed(2)} µs` : `${ns.toFixed(0)} ns`);
const range = (xs) => `${Math.min(...xs).toFixed(2)}–${Math.max(...xs).toFixed(2)}`;
console.log(`Node ${process.version}, ${ROUNDS} interleaved rounds; time per item, median over rounds.\n`);
console.log('| Job | moneda (wasm) | Package | Its time | Ratio, median (min–max) | Goal | Met in |');
console.log('|---|---:|---|---:|---:|---|---:|');
comparisons.forEach(([label, pkg, , , goal], i) => {
    const r = results[i];
    const met = r.ratio.filter((x) => x <= goal).length;
    console.log(`| ${label} | ${fmt(median(r.ours))} | ${pkg} | ${fmt(median(r.theirs))} | ${median(r.ratio).toFixed(2)}x (${range(r.ratio)}) | ≤ ${goal}x | ${met}/${ROUNDS} |`);
});
console.log('\n| Routine (batch of 2 000) | wasm in Node | native | Ratio, median (min–max) | Goal ≤ 2.5x met in |');
console.log('|---|---:|---:|---:|---:|');
wasmSides.forEach(([label], i) => {
    const r = wasmResults[i];
    console.log(`| ${label} | ${fmt(median(r.wasm))} | ${fmt(median(r.native))} | ${median(r.ratio).toFixed(2)}x (${range(r.ratio)}) | ${r.ratio.filter((x) => x <= 2.5).length}/${ROUNDS} |`);
});
console.log(`\nCIF answers that differ between moneda and nif-dni-nie-cif-validation: ${cifDisagree} of ${N}.`);
console.log(`written-number: 1234567 is "${writtenNumber(1234567, { lang: 'es' })}"; moneda: "${moneda.numberInWords(1234567)}".`);
