// The package against its documentation and against the native library: each
// family's table is asserted through the public functions, and every row of
// it is also run through the module's flat interface and through the same
// interface compiled natively (moneda_web_nativo), which must answer alike,
// byte for byte.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

// The package as it ships: index.js and what it imports, bundled and minified.
import moneda, { MonedaError } from '../moneda.js';

const nativo =
    process.env.MONEDA_WEB_NATIVO ??
    fileURLToPath(new URL('../../build/web/moneda_web_nativo', import.meta.url));

// Runs rows [op, a, b, ...texts] natively, one answer per row.
function native(rows) {
    const input = rows.map((r) => r.join('\t')).join('\n') + '\n';
    const out = execFileSync(nativo, { input, encoding: 'utf8' });
    return out.split('\n').slice(0, rows.length).map((line) => {
        const [state, value, d0, d1, d2, ...text] = line.split('\t');
        return { state: +state, value: +value, details: [+d0, +d1, +d2], text: text.join('\t') };
    });
}

function sameAsNative(rows) {
    if (!existsSync(nativo)) throw new Error(`falta ${nativo}: cmake --build build --target moneda_web_nativo`);
    const expected = native(rows);
    rows.forEach(([op, a, b, ...texts], i) => {
        assert.deepEqual(moneda.rawCall(op, texts, a, b), expected[i], `fila ${JSON.stringify(rows[i])}`);
    });
}

test('breakdown: the calculator, from the base and balanced', () => {
    const cases = [
        // total, rates, breakdown, balanced
        ['116', { iva: 16 }, ['100,00', '16,00', '0,00', '0,00'], ['100,00', '16,00', '0,00', '0,00', '0,00']],
        ['1234,56', { iva: 16, re: 4, irpf: 15 }, ['1.175,77', '188,12', '47,03', '-176,37'],
            ['1.175,78', '188,12', '47,03', '-176,37', '0,00']],
        ['1095', { iva: '9,5' }, ['1.000,00', '95,00', '0,00', '0,00'], ['1.000,00', '95,00', '0,00', '0,00', '0,00']],
        ['116.50', { iva: 21, re: '5,2' }, ['92,31', '19,39', '4,80', '0,00'], null],
        [11650n, { iva: 21, re: '5,2' }, ['92,31', '19,39', '4,80', '0,00'], null],
        ['1.000', { iva: 10, irpf: '2,3' }, ['928,51', '92,85', '0,00', '-21,36'], null],
    ];
    const rows = [];
    for (const [total, rates, plain, balanced] of cases) {
        assert.deepEqual(Object.values(moneda.breakdown(total, rates)), plain, `${total}`);
        if (balanced) assert.deepEqual(Object.values(moneda.balancedBreakdown(total, rates)), balanced);
        const t = typeof total === 'bigint' ? moneda.formatAmount(total) : total;
        const r = [rates.iva ?? 0, rates.re ?? 0, rates.irpf ?? 0].map((x) => String(x).replace('.', ','));
        rows.push([1, 0, 0, t, ...r], [1, 1, 0, t, ...r], [2, 0, 0, t, ...r], [3, 0, 0, t, ...r]);
    }
    assert.deepEqual(moneda.breakdownFromBase('1175,78', { iva: 16, re: 4, irpf: 15 }),
        { base: '1.175,78', iva: '188,12', re: '47,03', irpf: '-176,37', total: '1.234,56' });
    assert.deepEqual(moneda.breakdown('116', { iva: 16 }, { cents: true }),
        { base: 10000n, iva: 1600n, re: 0n, irpf: 0n });
    // The window's own reading: anything typed gives fields, never an error.
    assert.equal(moneda.calculatorFields('abc', '16', '', '').base, '0,00');
    assert.equal(moneda.calculatorFields('116', '0', '0', '100').base, 'Fuera de rango');
    rows.push([1, 0, 0, '116', '0', '0', '100'], [1, 1, 0, '116', '0', '0', '100'], [1, 0, 0, 'x', '', '', '']);
    sameAsNative(rows);
});

test('amounts read and written', () => {
    const cases = [
        // text, cents, written
        ['1.234,56', 123456n, '1.234,56'],
        ['116.50', 11650n, '116,50'],
        ['-5 EUR', -500n, '-5,00'],
        ['0,005', 1n, '0,01'],
        ['1.234', 123400n, '1.234,00'],
        ['95,2380', 9524n, '95,24'],
    ];
    const rows = [];
    for (const [text, cents, written] of cases) {
        assert.equal(moneda.readAmount(text), cents, text);
        assert.equal(moneda.formatAmount(text), written, text);
        rows.push([4, 0, 0, text], [32, 0, 0, text]);
    }
    assert.equal(moneda.formatAmount(-123456n), '-1.234,56');
    assert.equal(moneda.eurosToPesetas('6,01'), '998'); // times 166, as the library's text does
    assert.equal(moneda.formatInteger(1234n, { fill: true, width: 10 }), '*******1.234');
    assert.equal(moneda.formatEuros(123450), '1.234,50');
    for (const count of ['12345600', '-12345678', '9223372036854775807', '1'])
        for (const op of [5, 6, 7, 8]) rows.push([op, 0, 0, count]);
    rows.push([13, 1, 0, '123450'], [14, 0, 12, '601'], [15, 0, 10, '1234']);
    sameAsNative(rows);
});

test('numbers, amounts and dates in words', () => {
    const cases = [
        // function, arguments, answer
        ['numberInWords', [21], 'veintiuno'],
        ['numberInWords', [21, { gender: 'feminine' }], 'veintiuna'],
        ['numberInWords', [21, { gender: 'beforeNoun', case: 'capitalized' }], 'Veintiún'],
        ['numberInWords', [-1000000n], 'menos un millón'],
        ['amountInWords', ['1234,56'], 'mil doscientos treinta y cuatro euros con cincuenta y seis céntimos'],
        ['amountInWords', [2101n], 'veintiún euros con un céntimo'],
        ['amountInWords', ['200000', { currency: 'pesetas' }], 'doscientas mil pesetas'],
        ['amountInWords', ['1000000', { case: 'upper' }], 'UN MILLÓN DE EUROS'],
        ['dateInWords', ['2021-03-21'], 'veintiuno de marzo de dos mil veintiuno'],
        ['readAmountInWords', ['VEINTIUN EUROS CON UN CENTIMO'], 2101n],
        ['readNumberInWords', ['doscientos un mil'], 201000n],
        // The library's older texts, one option away.
        ['numberInWords', [16, { legacy: true }], ' dieciséis'],
        ['numberInWords', [21, { gender: 'feminine', legacy: true }], ' veintiuna'],
        ['amountInWords', ['1234,56', { legacy: true }],
            ' mil doscientos treinta y cuatro Euros con cincuenta y seis céntimos'],
        ['dateInWords', ['2021-03-21', { legacy: true }], 'veintiuno de marzo del  dos mil veintiuno'],
        ['eurosInWords', [230], ' Dos Euros con Treinta Centimos'],
        ['dateInDigits', [new Date(2004, 2, 5)], '05/03/2004'],
        ['monthNumber', ['SEPTIEMBRE'], 9],
    ];
    for (const [fn, args, answer] of cases) assert.equal(moneda[fn](...args), answer, `${fn}(${args})`);
    assert.deepEqual(moneda.numberInWordsMany([1, 1000000n], { case: 'upper' }), ['UNO', 'UN MILLÓN']);
    assert.throws(() => moneda.readAmountInWords('veinte tres euros'), { reason: 'fueraDeLugar', position: 7 });
    const rows = [];
    for (const n of ['0', '1', '21', '1001', '1000000', '-2021', '9223372036854775807'])
        for (const g of [0, 1, 2]) for (const c of [0, 1, 2]) rows.push([10, g, c, n]);
    for (const count of ['12345600', '10000', '100', '0', '-50000']) rows.push([9, 0, 0, count]);
    for (const cents of ['230', '-5', '60101']) rows.push([11, 1, 0, cents], [12, 0, 0, cents]);
    for (const date of ['2021-03-21', '1999-12-31', '2000-02-29', '0100-01-01'])
        rows.push([16, 0, 0, date], [17, 0, 0, date], [18, 0, 0, date]);
    rows.push([19, 3, 0], [20, 0, 0, 'MARZO'], [20, 0, 0, 'marzo']);
    for (const n of ['0', '21', '-1001', '21000', '1000000', '-9223372036854775808'])
        for (const g of [0, 1, 2]) rows.push([36, g, g, n]);
    for (const count of ['210100', '0', '-5000', '10000000000']) rows.push([37, 0, 0, count], [37, 1, 1, count]);
    for (const date of ['2021-03-21', '1999-05-01']) rows.push([38, 0, 0, date], [38, 0, 2, date]);
    for (const t of ['veintiún euros con un céntimo', ' Menos Cero Euros con Cinco Centimos', 'veinte tres', ''])
        rows.push([39, 0, 0, t], [40, 0, 0, t]);
    sameAsNative(rows);
});

test('identifiers', () => {
    const cases = [
        // function, input, answer
        ['isValidNif', '12345678Z', true],
        ['isValidNif', 'K1234567L', true],
        ['isValidNif', 'X1234567A', false],
        ['isValidNie', 'X1234567L', true],
        ['isValidCif', 'A58818501', true],
        ['isValidCif', 'A58818502', false],
        ['checkCif', 'A-5881850.1', { valid: true, entityType: 'Sociedad Anónima' }],
        ['checkCif', 'B00000000', { valid: true, entityType: 'Sociedad de Responsabilidad Limitada' }],
        ['isValidIban', 'ES91 2100 0418 4502 0005 1332', true],
        ['checkIban', 'es9121000418450200051332', { valid: true, printed: 'ES91 2100 0418 4502 0005 1332' }],
        ['isValidIban', 'GB82WEST12345698765432', true],
        ['isValidCcc', '2100 0418 45 0200051332', true],
        ['ibanFromCcc', '21000418450200051332', 'ES9121000418450200051332'],
        ['nifLetter', '12345678', 'Z'],
        ['nieLetter', 'X1234567', 'L'],
        ['isValidNss', '281234567840', true],
    ];
    for (const [fn, input, answer] of cases) assert.deepEqual(moneda[fn](input), answer, `${fn}(${input})`);
    assert.equal(moneda.cccControlDigits('2100', '0813', '0123456789'), '61');
    assert.equal(moneda.checkCif('B00000000', { legacy: true }).entityType, 'Sociedad de Responsabiliad Limitada');
    const rows = [];
    for (const t of ['12345678Z', 'K1234567L', 'X1234567A', 'A58818501', 'B-1234567.4', '281234567840', '', 'ñ', '₹'])
        for (const op of [21, 22, 23, 26, 27, 28]) rows.push([op, 0, 0, t]);
    // The checks' value-only form (parameter b) answers as the full one, with no text.
    for (const t of ['12345678Z', 'A58818501', 'A58818502', 'ES9121000418450200051332', '281234567840', 'ñ', '₹', ''])
        for (const op of [21, 22, 23, 25, 26]) rows.push([op, 0, 1, t]);
    for (const t of ['B1234567', 'S1234567', 'x', '']) rows.push([23, 1, 0, t]);
    for (const t of ['ES9121000418450200051332', 'es91 2100 0418 4502 0005 1332', 'GB82WEST12345698765432', 'DE00'])
        rows.push([25, 0, 0, t], [31, 0, 0, t]);
    rows.push([24, 0, 0, '2100', '0418', '45', '0200051332'], [29, 0, 0, '2100', '0813', '0123456789'],
        [30, 0, 0, '2100', '0418', '45', '0200051332'], [30, 0, 0, '2100', '0418', '44', '0200051332']);
    sameAsNative(rows);
});

test('a batch answers each item as a single call does, failed items in place', () => {
    // The checks' single and batch paths are separate crossings: both must
    // agree with the answers written out, junk included.
    const junk = ['', 'ñ', '₹', '\uD800', '\0', 'x'.repeat(5000), 'ES91 2100 0418 4502 0005 1332'.repeat(3)];
    const checks = [
        ['isValidNif', ['12345678Z', 'X1234567L', 'nope', 'Y1234567X', '00000000T', ' 1234-5678 z']],
        ['isValidNie', ['X1234567L', 'X1234567A', '12345678Z']],
        ['isValidCif', ['A58818501', 'A58818502', 'A-5881850.1', 'ñ58818501']],
        ['isValidIban', ['ES91 2100 0418 4502 0005 1332', 'es9121000418450200051332', 'GB82WEST12345698765432',
            'ES91 2100 0418 4502 0005 1333']],
        ['isValidNss', ['281234567840', '281234567841']],
    ];
    for (const [fn, valid] of checks) {
        const inputs = [...valid, ...junk];
        const expected = inputs.map((t) => moneda.rawCall({ isValidNif: 21, isValidNie: 22, isValidCif: 23,
            isValidIban: 25, isValidNss: 26 }[fn], [t]).value === 1);
        assert.deepEqual(inputs.map((t) => moneda[fn](t)), expected, fn);
        assert.deepEqual(moneda[`${fn}Many`](inputs), expected, `${fn}Many`);
    }
    // A code written with the library's separators "-/_,. " reads as the same
    // code without them, single or in a batch; any other character, or a
    // unit above ASCII anywhere in the text (as a unit whose low byte is the
    // right digit or letter: U+0135, U+015A), makes it invalid.
    const cleaned = [
        ['isValidNif', '12.345.678-Z', true], ['isValidNif', ' 1234-5678 z', true], ['isValidNif', '12345678/_Z', true],
        ['isValidNif', '1234\u00A05678Z', false], ['isValidNif', '1234\u0135678Z', false],
        ['isValidNif', '12345678\u015A', false], ['isValidNif', '12345678Z\u0301', false],
        ['isValidNie', 'X-1234567-L', true], ['isValidNie', 'X1234567L\t', false],
        ['isValidCif', 'A-5881850.1', true], ['isValidCif', 'A58818501 ', true], ['isValidCif', 'A588185_01', true],
        ['isValidIban', 'ES91-2100-0418-4502-0005-1332', true], ['isValidIban', 'ES91\u20002100041845020005133', false],
    ];
    for (const [fn, text, valid] of cleaned) {
        assert.equal(moneda[fn](text), valid, `${fn} ${JSON.stringify(text)}`);
        assert.deepEqual(moneda[`${fn}Many`](['12345678Z', text, 'A58818501']).slice(1, 2), [valid],
            `${fn}Many ${JSON.stringify(text)}`);
    }
    // Items that are not strings are read as String() reads them, holes included.
    const odd = [12345678, null, undefined, , 'X1234567L', { toString: () => '12345678Z' }, 0, 1, 2, 3];
    assert.deepEqual(moneda.isValidNifMany(odd), Array.from(odd, (t) => moneda.isValidNif(String(t))));
    // Answers with and without accents side by side: the batch decodes its
    // answers in one go and cuts them by their offsets.
    const numbers = [1, 16, 21, 22, 26, 1000000, -21, 7, 1234567];
    assert.deepEqual(moneda.numberInWordsMany(numbers), numbers.map((n) => moneda.numberInWords(n)));
    const cifs = ['A58818501', 'B00000000', 'Q2826000H', 'x', '₹'];
    assert.deepEqual(moneda.checkCifMany(cifs), cifs.map((t) => moneda.checkCif(t)));
    const amounts = ['1.234,56', 'abc', '116.50'];
    const read = moneda.readAmountMany(amounts);
    assert.equal(read[0], 123456n);
    assert.ok(read[1] instanceof MonedaError);
    assert.equal(read[2], 11650n);
    const rows = moneda.breakdownMany([{ amount: '116', iva: 16 }, { amount: '1234,56', iva: 16, re: 4, irpf: 15 }],
        { balanced: true });
    assert.deepEqual(rows.map((r) => r.base), ['100,00', '1.175,78']);
    const big = Array.from({ length: 20000 }, (_, i) => `${String(i).padStart(8, '0')}${'TRWAGMYFPDXBNJZSQVHLCKE'[i % 23]}`);
    assert.deepEqual(moneda.isValidNifMany(big), big.map(() => true));
    // Checks asked for their values alone write no text, also right after a
    // batch that wrote some.
    moneda.checkCifMany(['A58818501', 'B00000000']);
    assert.deepEqual(moneda.rawCall(23, ['A58818501'], 0, 1), { state: 0, value: 1, details: [0, 0, 0], text: '' });
    // A text longer than the module's input area so far, amid short ones:
    // the area grows in the middle of the batch, keeping what was written.
    const grown = ['12345678Z', 'X1234567L', '9'.repeat(1 << 23), '12345678Z', '00000000T'];
    assert.deepEqual(moneda.isValidNifMany(grown), [true, true, false, true, true]);
});

test('errors carry the reason and the position the UTF-8 face reports', () => {
    assert.throws(() => moneda.readAmount('1,5 ₹'), (e) =>
        e instanceof MonedaError && e instanceof Error && e.reason === 'sinLugar' && e.position === 4 &&
        e.index === 4 && e.character === '₹' &&
        e.message === 'el carácter U+20B9 (byte 4) no cabe en la página de códigos 1252');
    assert.throws(() => moneda.breakdown('116', { iva: 'x' }), { reason: 'ilegible', argument: 1, message: 'tipo de IVA ilegible' });
    assert.throws(() => moneda.dateInWords('2021-02-30'), { reason: 'ilegible' });
    assert.throws(() => moneda.breakdown('9'.repeat(30), { iva: 16 }), { reason: 'ilegible' });
    assert.throws(() => moneda.formatAmount(1.5), TypeError);
    // The module's own reading of whole numbers: digits after an optional "-", within 64 bits.
    const integers = [
        ['9223372036854775807', 2n ** 63n - 1n], ['-9223372036854775808', -(2n ** 63n)],
        ['000000000000000000000012', 12n], ['-0', 0n], ['9223372036854775808', null], ['-9223372036854775809', null],
        ['99999999999999999999', null], ['+5', null], ['-', null], ['', null], ['1a', null], [' 1', null],
    ];
    for (const [text, value] of integers) {
        const r = moneda.rawCall(15, [text], 1, 0);
        if (value === null) assert.deepEqual([r.state, r.text], [3, ''], text);
        else assert.deepEqual([r.state, r.text], [0, moneda.rawCall(15, [String(value)], 1, 0).text], text);
    }
    sameAsNative([[4, 0, 0, 'é ₹'], [1, 1, 0, '116', '16', 'x', '0'], [16, 0, 0, '2021-02-30']]);
});
