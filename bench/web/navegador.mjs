// The benchmark's script in the browser, bundled by esbuild with the compared
// packages (chromium.mjs); the moneda package and its module come from the
// page's host as they are published. It sets window.banco when ready.
import * as betterDni from 'better-dni';
import * as nifCif from 'nif-dni-nie-cif-validation';
import * as ibantools from 'ibantools';
import writtenNumber from 'written-number';
import * as moneda from '/web/moneda.js';
import crearModulo from '/web/dist/moneda-core.mjs';
import { crearBanco } from './banco.mjs';

const wasm = new Uint8Array(await (await fetch('/web/dist/moneda-core.wasm')).arrayBuffer());
window.banco = crearBanco({
    moneda,
    betterDni,
    nifCif,
    ibantools,
    writtenNumber,
    versions: JSON.parse(VERSIONS),
    // performance.now() is coarse in a page (microseconds at best); every
    // timed pass runs thousands of items.
    now: () => performance.now() * 1e6,
    core: await crearModulo({ wasmBinary: wasm }),
});
