// moneda for JavaScript. Amounts go in as strings in Spanish notation
// ("1.234,56", "116.50" with a lone "." as the decimal point) or as BigInt
// cents, and come out as strings in Spanish notation or, on request, BigInt
// cents; never as binary floats. Rates are strings ("9,5") or numbers.

/** An amount: a text in Spanish notation, or a count of euro cents. */
export type Amount = string | bigint;
/** A rate in percent: "16", "9,5", 21. */
export type Rate = string | number;
export interface Rates {
    iva?: Rate;
    re?: Rate;
    irpf?: Rate;
}
/** "uno" standing alone, "una", or "un" before a noun. */
export type Gender = 'standalone' | 'feminine' | 'beforeNoun';
/** Today's words: lower, upper ("UN MILLÓN") or capitalized ("Veintiún"); the older texts: lower, upper or asBuilt. */
export type LetterCase = 'upper' | 'lower' | 'capitalized' | 'asBuilt';
/** The words by today's rules unless `legacy`, which gives the library's older texts byte for byte. */
export interface WordsOptions {
    case?: LetterCase;
    legacy?: boolean;
}

/** Why a text could not be answered, and where, as the library's UTF-8 face reports it. */
export class MonedaError extends Error {
    name: 'MonedaError';
    /** sinLugar: a character code page 1252 has no place for; ilegible: not a value of the kind asked; fueraDeRango: a result does not fit. */
    reason: 'noUtf8' | 'sinLugar' | 'ilegible' | 'fueraDeRango' | 'operacion'
        | 'vacio' | 'desconocida' | 'fueraDeLugar' | 'incompleto';
    /** Which text argument, counted from 0 (the total is 0, IVA 1, RE 2, IRPF 3). */
    argument: number;
    /** Byte offset of the offending character in the argument's UTF-8. */
    position: number;
    /** The same place as a JavaScript string index. */
    index: number;
    /** The offending character, for reason sinLugar. */
    character?: string;
}

export interface Breakdown<T = string> {
    base: T;
    iva: T;
    re: T;
    irpf: T;
}
export interface BreakdownFromBase<T = string> extends Breakdown<T> {
    total: T;
}
export interface BalancedBreakdown<T = string> extends Breakdown<T> {
    /** What the amounts add up to beyond the total; "0,00" when they balance. */
    miss: T;
}
export interface CentsOption {
    /** Answer BigInt cents instead of texts. */
    cents?: boolean;
}

/** The calculator's own figures (they truncate, and may miss the total by a cent). */
export function breakdown(total: Amount, rates?: Rates): Breakdown;
export function breakdown(total: Amount, rates: Rates | undefined, options: CentsOption & { cents: true }): Breakdown<bigint>;
export function breakdown(total: Amount, rates?: Rates, options?: CentsOption): Breakdown<string | bigint>;
/** The amounts and the total of an invoice from its base, each rounded to the cent. */
export function breakdownFromBase(base: Amount, rates?: Rates, options?: CentsOption): BreakdownFromBase<any>;
/** The base in cents whose rounded amounts add up to the total (or the nearest, with the miss), as `moneda desglose --cuadrar`. */
export function balancedBreakdown(total: Amount, rates?: Rates, options?: CentsOption): BalancedBreakdown<any>;
/** Many breakdowns in one crossing; a row that fails has its MonedaError in its place. */
export function breakdownMany(
    rows: Array<Rates & { amount: Amount }>,
    options?: CentsOption & { balanced?: boolean; fromBase?: boolean },
): Array<Breakdown<any> | MonedaError>;
/** The four fields of the calculator's window for what is typed in it: any text gives fields, "Fuera de rango" in all four when out of range. */
export function calculatorFields(total: string, iva: string, re: string, irpf: string): (Breakdown & { outOfRange: boolean }) | null;
/** The calculator's texts from its resources, one tab-separated line each, for a face of its own. */
export function calculatorTexts(): string;
/** A rate in hundredths of a percent as the calculator counts it: "2,3" is 230. */
export function rateHundredths(rate: Rate): number;

/** An amount typed as people type it, rounded to cents half away from zero. Throws for a text that is no amount. */
export function readAmount(text: Amount): bigint;
export function readAmountMany(texts: Amount[]): Array<bigint | MonedaError>;
/** An amount with at most two decimals, the third rounding half up (the invoice reader): "12,345" is 1235n. */
export function readCents(text: Amount): bigint;
/** "-1.234,57": rounded to cents, "." groups. */
export function formatAmount(amount: Amount): string;
export function formatAmountMany(cents: Array<bigint | number>): Array<string | MonedaError>;
/** The whole units only: "-1.234". */
export function formatAmountUnits(amount: Amount): string;
/** The amount times 166, in whole units: "998" for 6,01. */
export function eurosToPesetas(amount: Amount): string;
/** The amount divided by 166, as formatAmount writes it. */
export function pesetasToEuros(amount: Amount): string;
/** "1.234"; with fill, "*" up to width: "*******1.234". */
export function formatInteger(value: bigint | number, options?: { fill?: boolean; width?: number }): string;
/** Cents with two decimals, truncated: 123450 is "1.234,50". */
export function formatEuros(cents: bigint | number, options?: { fill?: boolean; width?: number }): string;
/** Cents as whole pesetas at 166,386: 601 is "1.000". */
export function formatPesetas(cents: bigint | number, options?: { fill?: boolean; width?: number }): string;

/** "veintiuno", "veintiuna", "veintiún"; legacy: the older text with its leading blank, " veintiuna". */
export function numberInWords(value: bigint | number, options?: WordsOptions & { gender?: Gender }): string;
export function numberInWordsMany(values: Array<bigint | number>, options?: WordsOptions & { gender?: Gender }): Array<string | MonedaError>;
/** "mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"; legacy: " mil doscientos treinta y cuatro Euros con cincuenta y seis céntimos". */
export function amountInWords(amount: Amount, options?: WordsOptions & { currency?: 'euros' | 'pesetas' }): string;
export function amountInWordsMany(amounts: Amount[], options?: WordsOptions & { currency?: 'euros' | 'pesetas' }): Array<string | MonedaError>;
/** An amount in words read back, in cents: "VEINTIUN EUROS CON UN CENTIMO" is 2101n. Throws with the reason and the word's byte offset. */
export function readAmountInWords(text: string): bigint;
/** A whole number in words read back: "doscientos un mil" is 201000n. */
export function readNumberInWords(text: string): bigint;
/** Cents in words: 230 is " Dos Euros con Treinta Centimos" (asBuilt). */
export function eurosInWords(cents: bigint | number, options?: { case?: LetterCase }): string;
export function pesetasInWords(cents: bigint | number, options?: { case?: LetterCase }): string;

/** A date as a Date (its local day) or "AAAA-MM-DD", years 100 to 9999. */
export type DateInput = Date | string;
/** "veintiuno de marzo de dos mil veintiuno"; legacy: "veintiuno de marzo del  dos mil veintiuno". */
export function dateInWords(date: DateInput, options?: WordsOptions): string;
/** "05/03/2004". */
export function dateInDigits(date: DateInput): string;
/** "marzo". */
export function monthName(date: DateInput): string;
/** "MARZO" for 3, "ERROR" outside 1 to 12. */
export function monthInCapitals(month: number): string;
/** 9 for "SEPTIEMBRE"; 0 for any other text. */
export function monthNumber(name: string): number;

/** A whole NIF: DNI and letter, K/L/M form, NIE or CIF. */
export function isValidNif(text: string): boolean;
export function isValidNie(text: string): boolean;
export function isValidCif(text: string): boolean;
/** Social Security number, 11 or 12 digits. */
export function isValidNss(text: string): boolean;
/** Any country's IBAN, blanks allowed. */
export function isValidIban(text: string): boolean;
/** A CCC as 20 digits (blanks and "-" allowed) or its four parts. */
export type Ccc = string | { entity: string; office: string; control: string; account: string };
export function isValidCcc(ccc: Ccc): boolean;
/** The check and the entity type of the first letter, in today's spelling ("Sociedad de Responsabilidad Limitada"); legacy: the older text. */
export function checkCif(text: string, options?: { legacy?: boolean }): { valid: boolean; entityType: string };
/** The check and the printed form: "ES91 2100 0418 4502 0005 1332". */
export function checkIban(text: string): { valid: boolean; printed: string };
export function formatIban(text: string): string;
/** The Spanish IBAN of a valid CCC, or "" when it is not one. */
export function ibanFromCcc(ccc: Ccc): string;
/** The two control digits: ("2100", "0813", "0123456789") is "61". */
export function cccControlDigits(entity: string, office: string, account: string): string;
/** The DNI letter of the number in the text: "Z" for "12345678". */
export function nifLetter(text: string): string;
/** The letter of a NIE given without it: "L" for "X1234567". */
export function nieLetter(text: string): string;

export function isValidNifMany(texts: string[]): boolean[];
export function isValidNieMany(texts: string[]): boolean[];
export function isValidCifMany(texts: string[]): boolean[];
export function isValidNssMany(texts: string[]): boolean[];
export function isValidIbanMany(texts: string[]): boolean[];
export function isValidCccMany(cccs: Ccc[]): boolean[];
export function checkCifMany(texts: string[]): Array<{ valid: boolean; entityType: string }>;
export function checkIbanMany(texts: string[]): Array<{ valid: boolean; printed: string }>;
export function formatIbanMany(texts: string[]): string[];

declare const moneda: {
    MonedaError: typeof MonedaError;
    breakdown: typeof breakdown;
    breakdownFromBase: typeof breakdownFromBase;
    balancedBreakdown: typeof balancedBreakdown;
    breakdownMany: typeof breakdownMany;
    calculatorFields: typeof calculatorFields;
    calculatorTexts: typeof calculatorTexts;
    rateHundredths: typeof rateHundredths;
    readAmount: typeof readAmount;
    readAmountMany: typeof readAmountMany;
    readCents: typeof readCents;
    formatAmount: typeof formatAmount;
    formatAmountMany: typeof formatAmountMany;
    formatAmountUnits: typeof formatAmountUnits;
    eurosToPesetas: typeof eurosToPesetas;
    pesetasToEuros: typeof pesetasToEuros;
    formatInteger: typeof formatInteger;
    formatEuros: typeof formatEuros;
    formatPesetas: typeof formatPesetas;
    numberInWords: typeof numberInWords;
    numberInWordsMany: typeof numberInWordsMany;
    amountInWords: typeof amountInWords;
    amountInWordsMany: typeof amountInWordsMany;
    readAmountInWords: typeof readAmountInWords;
    readNumberInWords: typeof readNumberInWords;
    eurosInWords: typeof eurosInWords;
    pesetasInWords: typeof pesetasInWords;
    dateInWords: typeof dateInWords;
    dateInDigits: typeof dateInDigits;
    monthName: typeof monthName;
    monthInCapitals: typeof monthInCapitals;
    monthNumber: typeof monthNumber;
    isValidNif: typeof isValidNif;
    isValidNie: typeof isValidNie;
    isValidCif: typeof isValidCif;
    isValidNss: typeof isValidNss;
    isValidIban: typeof isValidIban;
    isValidCcc: typeof isValidCcc;
    checkCif: typeof checkCif;
    checkIban: typeof checkIban;
    formatIban: typeof formatIban;
    ibanFromCcc: typeof ibanFromCcc;
    cccControlDigits: typeof cccControlDigits;
    nifLetter: typeof nifLetter;
    nieLetter: typeof nieLetter;
    isValidNifMany: typeof isValidNifMany;
    isValidNieMany: typeof isValidNieMany;
    isValidCifMany: typeof isValidCifMany;
    isValidNssMany: typeof isValidNssMany;
    isValidIbanMany: typeof isValidIbanMany;
    isValidCccMany: typeof isValidCccMany;
    checkCifMany: typeof checkCifMany;
    checkIbanMany: typeof checkIbanMany;
    formatIbanMany: typeof formatIbanMany;
};
export default moneda;
