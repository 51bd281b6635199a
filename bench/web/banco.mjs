// The benchmark itself, the same in Node and in Chromium: the package against
// the npm packages people use for the same jobs, on the very same inputs,
// and the module's own routines (their inputs already in its memory, no
// JavaScript around the call) for setting beside the same code built natively.
//
// crearBanco(deps) checks first that the packages answer alike, then gives
// ronda(), which times every side once, in turn (alternating which goes
// first), and answers the nanoseconds per item of each. The caller runs the
// rounds, interleaving the native side, and takes ratios within a round.

// Inputs from a fixed start value.
function entradas(moneda) {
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
    const make = (f) => Array.from({ length: N }, f);
    return { nifs: make(nif), cifs: make(cif), ibans: make(iban), numbers: make(number) };
}

// deps: moneda (the package), betterDni, nifCif, ibantools, writtenNumber,
// versions ({ name: version }), now() in nanoseconds, and core: the module's
// own exports (crearModulo's instance) for the routines' times.
export function crearBanco({ moneda, betterDni, nifCif, ibantools, writtenNumber, versions, now, core }) {
    const { nifs, cifs, ibans, numbers } = entradas(moneda);

    // Agreement first: a comparison of speed means nothing between answers that differ.
    for (const t of nifs) if (moneda.isValidNif(t) !== betterDni.isValid(t)) throw new Error(`NIF ${t}`);
    for (const t of ibans) if (moneda.isValidIban(t) !== ibantools.isValidIBAN(t)) throw new Error(`IBAN ${t}`);
    const cifDisagree = cifs.filter((t) => moneda.isValidCif(t) !== nifCif.isValidCif(t)).length;

    // Nanoseconds per item of fn over the inputs, the least of a few passes;
    // a pass goes over the inputs again until it has run 5 ms, as a page's
    // clock ticks only every few microseconds.
    let sink = 0;
    function timed(pass, items, passes) {
        let best = Infinity;
        for (let p = 0; p < passes; ++p) {
            const start = now();
            let elapsed = 0;
            let reps = 0;
            do {
                pass();
                ++reps;
                elapsed = now() - start;
            } while (elapsed < 5e6);
            best = Math.min(best, elapsed / (reps * items));
        }
        return best;
    }
    const perItem = (fn, inputs, passes = 3) => timed(() => {
        for (let i = 0; i < inputs.length; ++i) if (fn(inputs[i])) ++sink;
    }, inputs.length, passes);
    const perItemBatch = (fn, inputs, passes = 3) => timed(() => {
        if (fn(inputs).length !== inputs.length) ++sink;
    }, inputs.length, passes);

    const big = (xs) => Array.from({ length: 100000 }, (_, i) => xs[i % xs.length]);
    const nifs5 = big(nifs);
    const cifs5 = big(cifs);
    const ibans5 = big(ibans);
    const numbers5 = big(numbers);
    const dni = `better-dni ${versions['better-dni']}`;
    const cifPackage = `nif-dni-nie-cif-validation ${versions['nif-dni-nie-cif-validation']}`;
    const iban = `ibantools ${versions.ibantools}`;
    const words = `written-number ${versions['written-number']}`;
    const es = (n) => writtenNumber(n, { lang: 'es' });
    // [job, package, ours(), theirs(), goal]: ns per item each.
    const comparisons = [
        ['NIF/NIE, one call', dni, () => perItem(moneda.isValidNif, nifs), () => perItem(betterDni.isValid, nifs), 2],
        ['NIF/NIE, batch of 10^5', dni, () => perItemBatch(moneda.isValidNifMany, nifs5), () => perItem(betterDni.isValid, nifs5, 1), 1],
        ['CIF, one call', cifPackage, () => perItem(moneda.isValidCif, cifs), () => perItem(nifCif.isValidCif, cifs), 2],
        ['CIF, batch of 10^5', cifPackage, () => perItemBatch(moneda.isValidCifMany, cifs5), () => perItem(nifCif.isValidCif, cifs5, 1), 1],
        ['IBAN, one call', iban, () => perItem(moneda.isValidIban, ibans), () => perItem(ibantools.isValidIBAN, ibans), 2],
        ['IBAN, batch of 10^5', iban, () => perItemBatch(moneda.isValidIbanMany, ibans5), () => perItem(ibantools.isValidIBAN, ibans5, 1), 1],
        ['number in words, one call', words, () => perItem((n) => moneda.numberInWords(n), numbers), () => perItem(es, numbers), 2],
        ['number in words, batch of 10^5', words, () => perItemBatch((xs) => moneda.numberInWordsMany(xs), numbers5), () => perItem(es, numbers5, 1), 1],
    ];

    // The module's routines on a batch already written into its input area:
    // [routine, operation, a, b, texts]; the native rows are the same.
    const cents = numbers.map((n) => String(BigInt(n) * 700n));
    const routines = [
        ['isValidNif', 21, 0, 1, nifs],
        ['isValidCif', 23, 0, 1, cifs],
        ['isValidIban', 25, 0, 1, ibans],
        ['numberInWords', 36, 0, 0, numbers.map(String)],
        ['amountInWords', 37, 0, 0, cents],
        ['formatAmount', 5, 0, 0, cents],
    ];
    const encoder = new TextEncoder();
    function coreTime(op, a, b, texts) {
        const bytes = texts.map((t) => encoder.encode(t));
        core._moneda_preparar(bytes.reduce((n, x) => n + x.length, 0), texts.length);
        const areas = core._moneda_areas() >>> 2;
        const input = core.HEAPU32[areas];
        const lengths = core.HEAPU32[areas + 1] >>> 2;
        let at = 0;
        bytes.forEach((x, i) => {
            core.HEAPU8.set(x, input + at);
            core.HEAP32[lengths + i] = x.length;
            at += x.length;
        });
        return timed(() => core._moneda_ejecutar(op, texts.length, a, b), texts.length, 5);
    }

    let round = 0;
    return {
        comparisons: comparisons.map(([job, pkg, , , goal]) => ({ job, pkg, goal })),
        routines: routines.map(([name, op, a, b, texts]) => ({ name, rows: texts.map((t) => [op, a, b, t].join('\t')).join('\n') + '\n' })),
        cifDisagree,
        inputs: nifs.length,
        wordsSample: [es(1234567), moneda.numberInWords(1234567)],
        // One round: { ours: [], theirs: [], core: [] }, ns per item.
        ronda() {
            const first = round++ % 2 === 0;
            const ours = [];
            const theirs = [];
            for (const [, , o, t] of comparisons) {
                const [a, b] = first ? [o(), t()] : [t(), o()];
                ours.push(first ? a : b);
                theirs.push(first ? b : a);
            }
            const coreNs = routines.map(([, op, a, b, texts]) => coreTime(op, a, b, texts));
            if (sink < 0) throw new Error('unreachable');
            return { ours, theirs, core: coreNs };
        },
    };
}

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const fmt = (ns) => (ns >= 1000 ? `${(ns / 1000).toFixed(2)} µs` : `${ns.toFixed(0)} ns`);
const range = (xs) => `${Math.min(...xs).toFixed(2)}–${Math.max(...xs).toFixed(2)}`;

// The tables, in Markdown, from the rounds ({ ours, theirs, core } each) and
// the native times per routine and round.
export function tablas(banco, rondas, nativo, where) {
    const n = rondas.length;
    const lines = [`${where}, ${n} interleaved rounds; time per item, median over rounds.`, ''];
    lines.push('| Job | moneda (wasm) | Package | Its time | Ratio, median (min–max) | Goal | Met in |');
    lines.push('|---|---:|---|---:|---:|---|---:|');
    banco.comparisons.forEach(({ job, pkg, goal }, i) => {
        const ours = rondas.map((r) => r.ours[i]);
        const theirs = rondas.map((r) => r.theirs[i]);
        const ratio = ours.map((o, k) => o / theirs[k]);
        lines.push(`| ${job} | ${fmt(median(ours))} | ${pkg} | ${fmt(median(theirs))} | ${median(ratio).toFixed(2)}x (${range(ratio)}) | ≤ ${goal}x | ${ratio.filter((x) => x <= goal).length}/${n} |`);
    });
    lines.push('', `| Routine (batch of ${banco.inputs}, in the module) | wasm | native | Ratio, median (min–max) | Goal ≤ 2.5x met in |`);
    lines.push('|---|---:|---:|---:|---:|');
    banco.routines.forEach(({ name }, i) => {
        const wasm = rondas.map((r) => r.core[i]);
        const native = nativo.map((r) => r[i]);
        const ratio = wasm.map((w, k) => w / native[k]);
        lines.push(`| ${name} | ${fmt(median(wasm))} | ${fmt(median(native))} | ${median(ratio).toFixed(2)}x (${range(ratio)}) | ${ratio.filter((x) => x <= 2.5).length}/${n} |`);
    });
    return lines.join('\n');
}
