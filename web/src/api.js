// The package's functions over one instance of the WebAssembly module.
//
// Every call crosses into the module once, batch or not: the texts are
// written as UTF-8 straight into the module's input area, one exported
// function runs the whole batch, and the answers are read back from its
// output area (see nucleo.h). Nothing goes through a binding layer.
//
// This file has no imports: the page's single-file build inlines it.

const OP = {
    desglose: 1,
    desdeBase: 2,
    cuadrado: 3,
    leerImporte: 4,
    escribirImporte: 5,
    escribirImporteEntero: 6,
    eurosAPesetas: 7,
    pesetasAEuros: 8,
    importeEnLetras: 9,
    numeroEnLetras: 10,
    eurosEnLetras: 11,
    pesetasEnLetras: 12,
    eurosATexto: 13,
    pesetasATexto: 14,
    enteroATexto: 15,
    fechaEnLetras: 16,
    fechaEnCifras: 17,
    mesEnLetras: 18,
    mesEnMayusculas: 19,
    numeroDeMes: 20,
    validarNIF: 21,
    validarNIE: 22,
    validarCIF: 23,
    validarCCC: 24,
    validarIBAN: 25,
    validarNSS: 26,
    letraNIF: 27,
    letraNIE: 28,
    digitosCCC: 29,
    ibanDesdeCCC: 30,
    formatearIBAN: 31,
    leerImporteCentimos: 32,
    leerTipo: 33,
    textosCalculadora: 34,
    modelo: 35,
    numeroEnPalabras: 36,
    importeEnPalabras: 37,
    fechaEnPalabras: 38,
    leerImporteEnPalabras: 39,
    leerNumeroEnPalabras: 40,
    describirErrorDePalabras: 41,
};

const REASONS = ['', 'noUtf8', 'sinLugar', 'ilegible', 'fueraDeRango', 'operacion', 'palabras'];
// ErrorDePalabras, for a text in words that was not read.
const WORD_ERRORS = ['', 'vacio', 'desconocida', 'fueraDeLugar', 'incompleto', 'fueraDeRango'];

// What an unreadable text was meant to be, in the command line's words.
const UNREADABLE = {
    importe: 'importe ilegible o fuera de rango',
    tipo: ['', 'tipo de IVA ilegible', 'tipo de RE ilegible', 'tipo de IRPF ilegible'],
    fecha: 'fecha ilegible o inexistente (se espera AAAA-MM-DD, años 100 a 9999)',
    entero: 'número entero ilegible o fuera de rango',
};

/** An error of this package: `reason`, and where the UTF-8 face found it. */
export class MonedaError extends Error {
    constructor(message, details) {
        super(message);
        this.name = 'MonedaError';
        this.reason = details.reason;
        this.argument = details.argument;
        this.position = details.position;
        this.index = details.index;
        this.character = details.character;
    }
}

// The words' options: today's forms (<moneda/palabras.h>) by default, the
// library's older texts with `legacy: true`.
const GENDERS = { standalone: 0, feminine: 1, beforeNoun: 2 };
const CASES = { lower: 0, upper: 1, capitalized: 2 };
const LEGACY_GENDERS = { beforeNoun: 0, feminine: 1, standalone: 2 };
const LEGACY_CASES = { upper: 0, lower: 1, asBuilt: 2 };
const CURRENCIES = { euros: 0, pesetas: 1 };

function option(table, value, fallback, name) {
    if (value === undefined) return fallback;
    if (!Object.prototype.hasOwnProperty.call(table, value))
        throw new TypeError(`${name}: ${String(value)} (${Object.keys(table).join(', ')})`);
    return table[value];
}

// A whole number for the module: BigInt, or a safe integer Number.
function integerText(value, name) {
    if (typeof value === 'bigint') return value.toString();
    if (typeof value === 'number' && Number.isSafeInteger(value)) return String(value);
    throw new TypeError(`${name}: se espera un entero (BigInt o Number entero)`);
}

// Cents as a Spanish amount text the strict reader takes ("-1234,05").
function centsText(cents) {
    const negative = cents < 0n;
    const magnitude = negative ? -cents : cents;
    const fraction = (magnitude % 100n).toString().padStart(2, '0');
    return `${negative ? '-' : ''}${magnitude / 100n},${fraction}`;
}

function amountText(value, name) {
    if (typeof value === 'bigint') return centsText(value);
    if (typeof value === 'string') return value;
    throw new TypeError(`${name}: un importe es un texto ("1.234,56") o céntimos en BigInt`);
}

function rateText(value, name) {
    if (value === undefined || value === null) return '0';
    if (typeof value === 'string') return value;
    if (typeof value === 'number' && Number.isFinite(value))
        return String(value).replace('.', ',');
    throw new TypeError(`${name}: un tipo es un texto ("9,5") o un número`);
}

// "1.234,56" to 123456n; the module writes nothing else.
function textCents(text) {
    const negative = text.startsWith('-');
    const [whole, fraction = '00'] = (negative ? text.slice(1) : text).split(',');
    const cents = BigInt(whole.replaceAll('.', '')) * 100n + BigInt(fraction.padEnd(2, '0'));
    return negative ? -cents : cents;
}

// Ten-thousandths to cents, half away from zero.
function countCents(count) {
    const magnitude = count < 0n ? -count : count;
    const cents = (magnitude + 50n) / 100n;
    return count < 0n ? -cents : cents;
}

function dateText(value) {
    if (value instanceof Date) {
        if (Number.isNaN(value.getTime())) return '';
        const pad = (n, w) => String(n).padStart(w, '0');
        return `${pad(value.getFullYear(), 4)}-${pad(value.getMonth() + 1, 2)}-${pad(value.getDate(), 2)}`;
    }
    if (typeof value === 'string') return value;
    throw new TypeError('fecha: se espera un Date o un texto AAAA-MM-DD');
}

function cccParts(value) {
    if (typeof value === 'string') {
        const digits = value.replace(/[\s-]/g, '');
        return [digits.slice(0, 4), digits.slice(4, 8), digits.slice(8, 10), digits.slice(10)];
    }
    if (value && typeof value === 'object')
        return [value.entity ?? '', value.office ?? '', value.control ?? '', value.account ?? ''];
    throw new TypeError('CCC: se espera un texto de 20 cifras o { entity, office, control, account }');
}

function breakdownFields(text, names, cents) {
    const values = text.split('\t');
    const out = {};
    names.forEach((name, i) => {
        out[name] = cents ? textCents(values[i]) : values[i];
    });
    return out;
}

/**
 * The package's functions on a module made by its loader (crearModulo,
 * dist/moneda-core.mjs), already instantiated.
 */
export function bindModule(modulo) {
    const ejecutar = modulo._moneda_ejecutar;
    const comprobar = modulo._moneda_comprobar;
    const preparar = modulo._moneda_preparar;
    const areasPtr = modulo._moneda_areas() >>> 2;
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();

    let u8 = null;
    let i32 = null;
    let u32 = null;
    // The areas, as moneda_areas describes them.
    let entrada = 0;
    let largos = 0;
    let capEntrada = 0;
    let capLargos = 0;

    function views() {
        if (u8 !== modulo.HEAPU8) {
            u8 = modulo.HEAPU8;
            i32 = modulo.HEAP32;
            u32 = modulo.HEAPU32;
        }
    }

    function areas() {
        views();
        entrada = u32[areasPtr];
        largos = u32[areasPtr + 1] >>> 2;
        capEntrada = u32[areasPtr + 2];
        capLargos = u32[areasPtr + 3];
    }
    areas();

    function room(bytes, texts) {
        if (bytes > capEntrada || texts > capLargos) {
            preparar(Math.max(bytes, capEntrada * 2), Math.max(texts, capLargos * 2));
            areas();
        }
        views();
    }

    // Writes one text at byte `at` of the input area (room already made for
    // three bytes per UTF-16 unit); returns its byte length.
    function put(text, at) {
        const n = text.length;
        const base = entrada + at;
        if (n <= 64) {
            let i = 0;
            for (; i < n; ++i) {
                const c = text.charCodeAt(i);
                if (c >= 0x80) break;
                u8[base + i] = c;
            }
            if (i === n) return n;
        }
        return encoder.encodeInto(text, u8.subarray(base, base + 3 * n)).written;
    }

    function read(at, n) {
        if (n <= 48) {
            let s = '';
            for (let i = 0; i < n; ++i) {
                const c = u8[at + i];
                if (c >= 0x80) return decoder.decode(u8.subarray(at, at + n));
                s += String.fromCharCode(c);
            }
            return s;
        }
        return decoder.decode(u8.subarray(at, at + n));
    }

    // Writes the texts (strings) one after another into the input area, and
    // their byte lengths into the length table; `units`, when known, is the
    // texts' total length. Each goes in by itself: one
    // encodeInto of their concatenation would first flatten every text built
    // by concatenation, which costs more than the copy.
    function putAll(texts, units = -1) {
        const n = texts.length;
        if (units < 0) {
            units = 0;
            for (let i = 0; i < n; ++i) units += texts[i].length;
        }
        room(3 * units, n);
        // The usual short ASCII text is copied here, with the views in locals.
        const bytes = u8;
        const lengths = i32;
        let at = 0;
        for (let i = 0; i < n; ++i) {
            const text = texts[i];
            const length = text.length;
            let k = 0;
            if (length <= 64) {
                const base = entrada + at;
                for (; k < length; ++k) {
                    const c = text.charCodeAt(k);
                    if (c >= 0x80) break;
                    bytes[base + k] = c;
                }
            }
            if (k !== length) k = put(text, at);
            lengths[largos + i] = k;
            at += k;
        }
    }

    // Runs `op` on rows of texts (`texts` holds them row after row); calls
    // answer(row, state, value, text) for each, text read only when `withText`.
    function run(op, texts, rows, a, b, withText, answer) {
        putAll(texts);
        ejecutar(op, rows, a, b);
        views();
        const salida = u32[areasPtr + 4];
        const largosSalida = u32[areasPtr + 5] >>> 2;
        const estados = u32[areasPtr + 6] >>> 2;
        const valores = u32[areasPtr + 7] >>> 2;
        const detalles = u32[areasPtr + 8] >>> 2;
        // A batch's answers are decoded in one go and cut by their offsets:
        // a byte offset is a string index while every byte is ASCII, and
        // past the first that is not, each answer's UTF-16 length is counted
        // from its bytes (one unit for each byte that starts a character, two
        // for a four-byte one).
        let all = null;
        let ascii = true;
        if (withText && rows > 1) {
            let total = 0;
            for (let row = 0; row < rows; ++row) total += i32[largosSalida + row];
            all = decoder.decode(u8.subarray(salida, salida + total));
            ascii = all.length === total;
        }
        let out = salida;
        let index = 0;
        for (let row = 0; row < rows; ++row) {
            const n = i32[largosSalida + row];
            const state = i32[estados + row];
            if (state !== 0) {
                const d = detalles + 3 * row;
                answer(row, state, [i32[d], i32[d + 1], i32[d + 2]], null);
            } else if (!withText) {
                answer(row, 0, i32[valores + row], null);
            } else if (all === null) {
                answer(row, 0, i32[valores + row], read(out, n));
            } else {
                let units = n;
                if (!ascii)
                    for (let k = out; k < out + n; ++k) {
                        const c = u8[k];
                        if ((c & 0xc0) === 0x80) --units;
                        else if (c >= 0xf0) ++units;
                    }
                answer(row, 0, i32[valores + row], all.substring(index, index + units));
                index += units;
            }
            out += n;
        }
    }

    // The UTF-16 index of a byte offset in the text's UTF-8.
    function utf16Index(text, position) {
        let index = 0;
        let bytes = 0;
        for (const ch of text) {
            if (bytes >= position) break;
            bytes += encoder.encode(ch).length;
            index += ch.length;
        }
        return index;
    }

    function failure(state, details, texts, kind) {
        const [argument, position, code] = details;
        const reason = REASONS[state] ?? 'operacion';
        const text = texts[argument] ?? '';
        const index = state === 1 || state === 2 ? utf16Index(text, position) : 0;
        const character = state === 2 ? String.fromCodePoint(code) : undefined;
        let message;
        if (state === 1) message = `bytes que no son UTF-8 (byte ${position})`;
        else if (state === 2) {
            const hex = code.toString(16).toUpperCase().padStart(4, '0');
            message = `el carácter U+${hex} (byte ${position}) no cabe en la página de códigos 1252`;
        } else if (state === 3) {
            message = Array.isArray(UNREADABLE[kind]) ? UNREADABLE[kind][argument] : UNREADABLE[kind] ?? 'texto ilegible';
            if (kind === 'desglose') message = argument === 0 ? UNREADABLE.importe : UNREADABLE.tipo[argument];
        } else if (state === 4) message = 'fuera de rango';
        else if (state === 6) {
            message = one(OP.describirErrorDePalabras, [], code, 0, '').text;
            return new MonedaError(`${message} (byte ${position})`, {
                reason: WORD_ERRORS[code] ?? 'palabras', argument, position, index: utf16Index(text, position),
                character: undefined,
            });
        }
        else message = 'operación desconocida';
        return new MonedaError(message, { reason, argument, position, index, character });
    }

    // A check of one text, the path a form's every keystroke takes: the
    // answer is the call's own result, with no output area read and no error
    // (a text outside the code page is not valid).
    function check(op, text) {
        room(3 * text.length, 1);
        return comprobar(op, put(text, 0)) === 1;
    }

    // Writes the items one after another into the input area with their
    // lengths when every one is a string of ASCII units (one byte each), in
    // one pass, four bytes at a time through a DataView, the area grown as it
    // fills; false at the first item that is not, the area then to be written
    // again.
    function putAscii(items) {
        const n = items.length;
        room(0, n);
        let bytes = new DataView(u8.buffer);
        let used = 0;
        for (let i = 0; i < n; ++i) {
            const text = items[i];
            if (typeof text !== 'string') return false;
            const length = text.length;
            if (used + length > capEntrada) {
                room(used + length, n);
                bytes = new DataView(u8.buffer);
            }
            const at = entrada + used;
            let high = 0;
            let k = 0;
            for (; k + 4 <= length; k += 4) {
                const a = text.charCodeAt(k);
                const b = text.charCodeAt(k + 1);
                const c = text.charCodeAt(k + 2);
                const d = text.charCodeAt(k + 3);
                high |= a | b | c | d;
                bytes.setInt32(at + k, a | (b << 8) | (c << 16) | (d << 24), true);
            }
            for (; k < length; ++k) {
                const c = text.charCodeAt(k);
                high |= c;
                bytes.setUint8(at + k, c);
            }
            if (high >= 0x80) return false;
            i32[largos + i] = length;
            used += length;
        }
        return true;
    }

    // Checks of many texts, one crossing: the values alone, no texts. Any
    // item that is no string is checked as its String().
    function checkMany(op, items) {
        if (!Array.isArray(items)) throw new TypeError('se espera un Array');
        const n = items.length;
        if (!putAscii(items)) {
            let texts = items;
            for (let i = 0; i < n; ++i)
                if (typeof items[i] !== 'string') {
                    texts = Array.from(items, String);
                    break;
                }
            putAll(texts);
        }
        ejecutar(op, n, 0, 1);
        views();
        const valores = u32[areasPtr + 7] >>> 2;
        const values = i32;
        const out = new Array(n);
        for (let i = 0; i < n; ++i) out[i] = values[valores + i] === 1;
        return out;
    }

    // One row; throws its error.
    function one(op, texts, a, b, kind) {
        let result;
        run(op, texts, 1, a, b, true, (row, state, value, text) => {
            result = state === 0 ? { value, text } : failure(state, value, texts, kind);
        });
        if (result instanceof Error) throw result;
        return result;
    }

    // Many rows of `arity` texts, built by `rowTexts(item)`; each answer goes
    // through `shape(value, text)`, and a failed row gives its MonedaError in
    // its place.
    function many(op, items, rowTexts, a, b, kind, shape, withText = true) {
        if (!Array.isArray(items)) throw new TypeError('se espera un Array');
        const texts = [];
        let arity = 1;
        for (const item of items) {
            const row = rowTexts(item);
            if (typeof row === 'string') {
                texts.push(row);
            } else {
                arity = row.length;
                for (const t of row) texts.push(t);
            }
        }
        const out = new Array(items.length);
        run(op, texts, items.length, a, b, withText, (row, state, value, text) => {
            out[row] =
                state === 0
                    ? shape(value, text)
                    : failure(state, value, texts.slice(row * arity, (row + 1) * arity), kind);
        });
        return out;
    }

    // [operation, a, b] for the words of a number or an amount.
    function numberWords(options) {
        if (options.legacy)
            return [OP.numeroEnLetras, option(LEGACY_GENDERS, options.gender, LEGACY_GENDERS.standalone, 'gender'),
                option(LEGACY_CASES, options.case, LEGACY_CASES.lower, 'case')];
        return [OP.numeroEnPalabras, option(GENDERS, options.gender, GENDERS.standalone, 'gender'),
            option(CASES, options.case, CASES.lower, 'case')];
    }
    function amountWords(options) {
        if (options.legacy) return [OP.importeEnLetras, 0, 0];
        return [OP.importeEnPalabras, option(CURRENCIES, options.currency, CURRENCIES.euros, 'currency'),
            option(CASES, options.case, CASES.lower, 'case')];
    }

    const ratesOf = (r = {}) => [rateText(r.iva, 'iva'), rateText(r.re, 're'), rateText(r.irpf, 'irpf')];
    const countOf = (amount, name) => {
        if (typeof amount === 'bigint') return (amount * 100n).toString();
        return one(OP.leerImporte, [amountText(amount, name)], 0, 0, 'importe').text;
    };
    const NAMES4 = ['base', 'iva', 're', 'irpf'];
    const NAMES_BASE = ['base', 'iva', 're', 'irpf', 'total'];
    const NAMES_BALANCED = ['base', 'iva', 're', 'irpf', 'miss'];

    const api = {
        MonedaError,

        // One row of an operation of nucleo.h as the module answers it, for
        // the tests that hold the module against the native library.
        rawCall(op, texts, a = 0, b = 0) {
            let result;
            run(op, texts, 1, a, b, true, (row, state, value, text) => {
                result = state === 0 ? { state, value, details: [0, 0, 0], text } : { state, value: 0, details: value, text: '' };
            });
            return result;
        },

        // ---- The breakdown ----
        breakdown(total, rates, options = {}) {
            const texts = [amountText(total, 'total'), ...ratesOf(rates)];
            return breakdownFields(one(OP.desglose, texts, 1, 0, 'desglose').text, NAMES4, options.cents);
        },
        breakdownFromBase(base, rates, options = {}) {
            const texts = [amountText(base, 'base'), ...ratesOf(rates)];
            return breakdownFields(one(OP.desdeBase, texts, 0, 0, 'desglose').text, NAMES_BASE, options.cents);
        },
        balancedBreakdown(total, rates, options = {}) {
            const texts = [amountText(total, 'total'), ...ratesOf(rates)];
            return breakdownFields(one(OP.cuadrado, texts, 0, 0, 'desglose').text, NAMES_BALANCED, options.cents);
        },
        breakdownMany(rows, options = {}) {
            const op = options.balanced ? OP.cuadrado : options.fromBase ? OP.desdeBase : OP.desglose;
            const names = options.balanced ? NAMES_BALANCED : options.fromBase ? NAMES_BASE : NAMES4;
            return many(op, rows, (r) => [amountText(r.amount, 'amount'), ...ratesOf(r)], op === OP.desglose ? 1 : 0, 0,
                'desglose', (_, text) => breakdownFields(text, names, options.cents));
        },
        /** The window's own fields for what is typed in it, through the calculator's model: never throws for a text. */
        calculatorFields(total, iva, re, irpf) {
            let result;
            const texts = [String(total), String(iva), String(re), String(irpf)];
            run(OP.modelo, texts, 1, 0, 0, true, (row, state, value, text) => {
                result = state === 0 ? { ...breakdownFields(text, NAMES4, false), outOfRange: value === 1 } : null;
            });
            return result;
        },
        /** The calculator's texts, from its resources, one "kind\tfields..." line each (see textos.cpp). */
        calculatorTexts() {
            return one(OP.textosCalculadora, [], 0, 0, '').text;
        },
        rateHundredths(rate) {
            return one(OP.leerTipo, [rateText(rate, 'tipo')], 0, 0, 'tipo').value;
        },

        // ---- Reading and writing amounts ----
        readAmount(text) {
            return countCents(BigInt(one(OP.leerImporte, [amountText(text, 'importe')], 0, 0, 'importe').text));
        },
        readAmountMany(texts) {
            return many(OP.leerImporte, texts, (t) => amountText(t, 'importe'), 0, 0, 'importe', (_, text) => countCents(BigInt(text)));
        },
        readCents(text) {
            return BigInt(one(OP.leerImporteCentimos, [amountText(text, 'importe')], 0, 0, 'importe').text);
        },
        formatAmount(amount) {
            return one(OP.escribirImporte, [countOf(amount, 'importe')], 0, 0, 'importe').text;
        },
        formatAmountMany(amounts) {
            return many(OP.escribirImporte, amounts, (c) => (BigInt(c) * 100n).toString(), 0, 0, 'importe', (_, t) => t);
        },
        formatAmountUnits(amount) {
            return one(OP.escribirImporteEntero, [countOf(amount, 'importe')], 0, 0, 'importe').text;
        },
        eurosToPesetas(amount) {
            return one(OP.eurosAPesetas, [countOf(amount, 'importe')], 0, 0, 'importe').text;
        },
        pesetasToEuros(amount) {
            return one(OP.pesetasAEuros, [countOf(amount, 'importe')], 0, 0, 'importe').text;
        },
        formatInteger(value, options = {}) {
            const width = options.width ?? 0;
            return one(OP.enteroATexto, [integerText(value, 'entero')], options.fill ? 0 : 1, width, 'entero').text;
        },
        formatEuros(cents, options = {}) {
            return one(OP.eurosATexto, [integerText(cents, 'céntimos')], options.fill ? 0 : 1, options.width ?? 0, 'entero').text;
        },
        formatPesetas(cents, options = {}) {
            return one(OP.pesetasATexto, [integerText(cents, 'céntimos')], options.fill ? 0 : 1, options.width ?? 0, 'entero').text;
        },

        // ---- Words ----
        numberInWords(value, options = {}) {
            const [op, a, b] = numberWords(options);
            return one(op, [integerText(value, 'número')], a, b, 'entero').text;
        },
        numberInWordsMany(values, options = {}) {
            const [op, a, b] = numberWords(options);
            return many(op, values, (v) => integerText(v, 'número'), a, b, 'entero', (_, t) => t);
        },
        amountInWords(amount, options = {}) {
            const [op, a, b] = amountWords(options);
            return one(op, [countOf(amount, 'importe')], a, b, 'importe').text;
        },
        amountInWordsMany(amounts, options = {}) {
            const [op, a, b] = amountWords(options);
            return many(op, amounts, (x) => (typeof x === 'bigint' ? (x * 100n).toString() : countOf(x, 'importe')),
                a, b, 'importe', (_, t) => t);
        },
        readAmountInWords(text) {
            return countCents(BigInt(one(OP.leerImporteEnPalabras, [String(text)], 0, 0, 'palabras').text));
        },
        readNumberInWords(text) {
            return BigInt(one(OP.leerNumeroEnPalabras, [String(text)], 0, 0, 'palabras').text);
        },
        eurosInWords(cents, options = {}) {
            return one(OP.eurosEnLetras, [integerText(cents, 'céntimos')], option(LEGACY_CASES, options.case, LEGACY_CASES.asBuilt, 'case'), 0, 'entero').text;
        },
        pesetasInWords(cents, options = {}) {
            return one(OP.pesetasEnLetras, [integerText(cents, 'céntimos')], option(LEGACY_CASES, options.case, LEGACY_CASES.asBuilt, 'case'), 0, 'entero').text;
        },

        // ---- Dates ----
        dateInWords(date, options = {}) {
            if (options.legacy) return one(OP.fechaEnLetras, [dateText(date)], 0, 0, 'fecha').text;
            return one(OP.fechaEnPalabras, [dateText(date)], 0, option(CASES, options.case, CASES.lower, 'case'), 'fecha').text;
        },
        dateInDigits(date) {
            return one(OP.fechaEnCifras, [dateText(date)], 0, 0, 'fecha').text;
        },
        monthName(date) {
            return one(OP.mesEnLetras, [dateText(date)], 0, 0, 'fecha').text;
        },
        monthInCapitals(month) {
            if (!Number.isInteger(month)) throw new TypeError('mes: se espera un entero');
            return one(OP.mesEnMayusculas, [], month | 0, 0, 'entero').text;
        },
        monthNumber(name) {
            return one(OP.numeroDeMes, [String(name)], 0, 0, 'entero').value;
        },

        // ---- Identifiers ----
        isValidNif: (t) => check(OP.validarNIF, String(t)),
        isValidNie: (t) => check(OP.validarNIE, String(t)),
        isValidCif: (t) => check(OP.validarCIF, String(t)),
        isValidNss: (t) => check(OP.validarNSS, String(t)),
        isValidIban: (t) => check(OP.validarIBAN, String(t)),
        isValidCcc: (ccc) => one(OP.validarCCC, cccParts(ccc), 0, 0, '').value === 1,
        checkCif(t, options = {}) {
            const r = one(OP.validarCIF, [String(t)], options.legacy ? 1 : 0, 0, '');
            return { valid: r.value === 1, entityType: r.text };
        },
        checkIban(t) {
            const r = one(OP.validarIBAN, [String(t)], 0, 0, '');
            return { valid: r.value === 1, printed: r.text };
        },
        formatIban: (t) => one(OP.formatearIBAN, [String(t)], 0, 0, '').text,
        ibanFromCcc: (ccc) => one(OP.ibanDesdeCCC, cccParts(ccc), 0, 0, '').text,
        cccControlDigits: (entity, office, account) =>
            one(OP.digitosCCC, [String(entity), String(office), String(account)], 0, 0, '').text,
        nifLetter: (t) => one(OP.letraNIF, [String(t)], 0, 0, '').text,
        nieLetter: (t) => one(OP.letraNIE, [String(t)], 0, 0, '').text,

        isValidNifMany: (ts) => checkMany(OP.validarNIF, ts),
        isValidNieMany: (ts) => checkMany(OP.validarNIE, ts),
        isValidCifMany: (ts) => checkMany(OP.validarCIF, ts),
        isValidNssMany: (ts) => checkMany(OP.validarNSS, ts),
        isValidIbanMany: (ts) => checkMany(OP.validarIBAN, ts),
        isValidCccMany: (cs) => many(OP.validarCCC, cs, cccParts, 0, 0, '', (v) => v === 1, false),
        checkCifMany: (ts) => many(OP.validarCIF, ts, (t) => String(t), 0, 0, '', (v, text) => ({ valid: v === 1, entityType: text })),
        checkIbanMany: (ts) => many(OP.validarIBAN, ts, (t) => String(t), 0, 0, '', (v, text) => ({ valid: v === 1, printed: text })),
        formatIbanMany: (ts) => many(OP.formatearIBAN, ts, (t) => String(t), 0, 0, '', (_, text) => text),
    };
    return api;
}
