// moneda for JavaScript: Spanish amounts, words, dates and identifier checks,
// and the Corvello calculator's breakdown, from the C++ library compiled to
// WebAssembly. An ES module for Node (18 and later) and browsers; the module
// is ready when the import resolves. The package ships this file bundled
// with what it imports, minified, as moneda.js (web/build).
import crearModulo from './dist/moneda-core.mjs';
import { bindModule, MonedaError } from './src/api.js';

// The wasm bytes, handed to the loader so that it never fetches by itself:
// read from disk under Node, fetched beside this file elsewhere.
async function wasmBytes() {
    const url = new URL('./dist/moneda-core.wasm', import.meta.url);
    if (url.protocol === 'file:' && typeof process === 'object' && process.versions?.node) {
        const { readFile } = await import('node:fs/promises');
        return readFile(url);
    }
    const response = await fetch(url);
    if (!response.ok) throw new Error(`moneda: no se pudo cargar ${url} (${response.status})`);
    return new Uint8Array(await response.arrayBuffer());
}

const moneda = bindModule(await crearModulo({ wasmBinary: await wasmBytes() }));

export const {
    breakdown,
    breakdownFromBase,
    balancedBreakdown,
    breakdownMany,
    calculatorFields,
    calculatorTexts,
    rateHundredths,
    readAmount,
    readAmountMany,
    readCents,
    formatAmount,
    formatAmountMany,
    formatAmountUnits,
    eurosToPesetas,
    pesetasToEuros,
    formatInteger,
    formatEuros,
    formatPesetas,
    numberInWords,
    numberInWordsMany,
    amountInWords,
    amountInWordsMany,
    readAmountInWords,
    readNumberInWords,
    eurosInWords,
    pesetasInWords,
    dateInWords,
    dateInDigits,
    monthName,
    monthInCapitals,
    monthNumber,
    isValidNif,
    isValidNie,
    isValidCif,
    isValidNss,
    isValidIban,
    isValidCcc,
    checkCif,
    checkIban,
    formatIban,
    ibanFromCcc,
    cccControlDigits,
    nifLetter,
    nieLetter,
    isValidNifMany,
    isValidNieMany,
    isValidCifMany,
    isValidNssMany,
    isValidIbanMany,
    isValidCccMany,
    checkCifMany,
    checkIbanMany,
    formatIbanMany,
} = moneda;
export { MonedaError };
export default moneda;
