// A program a user writes against the package's declarations, as the README
// shows it: it must type-check under --strict, each answer in the type the
// call returns.
import moneda, { MonedaError, breakdown, balancedBreakdown, readAmount, checkCif, isValidNifMany } from '../../index.js';
import type { Breakdown, BalancedBreakdown, Rates } from '../../index.js';

const rates: Rates = { iva: 16, re: '5,2', irpf: 15 };
const plain: Breakdown = breakdown('1234,56', rates);
const cents: Breakdown<bigint> = breakdown(123456n, rates, { cents: true });
const balanced: BalancedBreakdown = balancedBreakdown('1234,56', rates);
const total: string = moneda.breakdownFromBase(117578n, rates).total;
const read: bigint = readAmount('116.50');
const words: string = moneda.amountInWords('21,01', { legacy: true });
const feminine: string = moneda.numberInWords(21, { gender: 'feminine' });
const date: string = moneda.dateInWords(new Date(2026, 11, 17), { case: 'capitalized' });
const cif: { valid: boolean; entityType: string } = checkCif('A58818501');
const printed: string = moneda.checkIban('es9121000418450200051332').printed;
const many: boolean[] = isValidNifMany(['12345678Z', 'X1234567A']);
const amounts: Array<bigint | MonedaError> = moneda.readAmountMany(['1,5', 'x']);
try {
    readAmount('1,5 ₹');
} catch (e) {
    if (e instanceof MonedaError) {
        const where: [string, number, number] = [e.reason, e.position, e.index];
        void where;
    }
}
// @ts-expect-error: an amount is a text or BigInt cents, never a binary float
readAmount(1.5);
void [plain, cents, balanced, total, read, words, feminine, date, cif, printed, many, amounts];
