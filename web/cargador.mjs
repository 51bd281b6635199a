// Writes the WebAssembly module's loader (argument 2, dist/moneda-core.mjs)
// from the one emscripten writes beside it (argument 1).
//
// emscripten's loader (some 3 KB gzipped) serves every program it builds:
// files, standard streams, a main(), fetching its own wasm, several
// environments. This module needs none of it: it takes its bytes from the
// caller, and its C++ asks the host for only seven things (memory growth, a
// big copy, the environment, abort and a throw). Those are written here.
//
// The link minifies the names of the module's imports and exports, and they
// change with the code; they are read from emscripten's loader, and any
// import or export this file does not know stops the build, so the loader
// never misses what the module needs.
import { readFileSync, writeFileSync } from 'node:fs';

const [fuente, destino] = process.argv.slice(2);
const emscripten = readFileSync(fuente, 'utf8');

function fallo(mensaje) {
    console.error(`cargador.mjs: ${mensaje} (${fuente})`);
    process.exit(1);
}

function uno(patron, que) {
    const m = emscripten.match(patron);
    if (!m) fallo(`no se encuentra ${que}`);
    return m[1];
}

// The imports: { "b": ___cxa_allocate_exception, ... } in the module "a".
const modulo = uno(/var info=\{"(\w+)":asmLibraryArg\}/, 'el módulo de las importaciones');
const importaciones = {};
for (const [, nombre, funcion] of uno(/var asmLibraryArg=\{([^}]*)\}/, 'las importaciones').matchAll(/"(\w+)":(\w+)/g))
    importaciones[funcion] = nombre;

// What each import does. Nothing in the module catches a C++ exception (it is
// built without), so a throw ends the call: the exception is not built, the
// call stops at its allocation with the JavaScript error emscripten's throw
// would have raised in its place.
const cuerpos = {
    ___cxa_allocate_exception: '() => fin("excepción de C++")',
    ___cxa_throw: '() => fin("excepción de C++")',
    _abort: '() => fin("abort")',
    // An import's result reaches the module as a number: a function that
    // answers nothing must return nothing (copyWithin returns the array).
    _emscripten_memcpy_big: '(a, de, n) => { m.HEAPU8.copyWithin(a, de, de + n); }',
    _emscripten_resize_heap: 'crecer',
    // No environment: the module names its locale itself (LC_ALL) before it
    // reads any number.
    _environ_sizes_get: '(n, bytes) => { m.HEAP32[n >> 2] = 0; m.HEAP32[bytes >> 2] = 0; return 0; }',
    _environ_get: '() => 0',
};
const desconocidas = Object.keys(importaciones).filter((f) => !(f in cuerpos));
if (desconocidas.length) fallo(`importaciones sin cargador: ${desconocidas.join(', ')}`);

// The exports: the memory, the constructors of statics and the entry points.
const exportaciones = {};
for (const [, funcion, nombre] of emscripten.matchAll(/(\w+)=Module\["\1"\]=Module\["asm"\]\["(\w+)"\]/g))
    exportaciones[funcion] = nombre;
const memoria = uno(/wasmMemory=Module\["asm"\]\["(\w+)"\]/, 'la memoria');
const constructores = uno(/addOnInit\(Module\["asm"\]\["(\w+)"\]\)/, 'los constructores');
const funciones = Object.keys(exportaciones).filter((f) => f.startsWith('_moneda_'));
if (funciones.length === 0) fallo('no se encuentran las funciones del módulo');

const lineas = Object.entries(importaciones).map(([funcion, nombre]) => `            ${JSON.stringify(nombre)}: ${cuerpos[funcion]},`);
const entradas = funciones.map((f) => `    m.${f} = e[${JSON.stringify(exportaciones[f])}];`);

writeFileSync(destino, `// The loader of moneda-core.wasm, written by web/cargador.mjs for this build
// of the module: crearModulo({ wasmBinary }) resolves to the module's entry
// points (_moneda_...) and the views of its memory (HEAPU8, HEAP32,
// HEAPU32), renewed whenever the memory grows.
async function crearModulo({ wasmBinary }) {
    const m = {};
    let memoria;
    const fin = (que) => {
        throw new WebAssembly.RuntimeError(\`moneda: \${que}\`);
    };
    const vistas = () => {
        const b = memoria.buffer;
        m.HEAPU8 = new Uint8Array(b);
        m.HEAP32 = new Int32Array(b);
        m.HEAPU32 = new Uint32Array(b);
    };
    // The memory grows to the size asked for, or a fifth more than it has if
    // that is more, in whole 64 KiB pages and never past 2 GiB; 0 when it
    // cannot.
    const crecer = (pedido) => {
        const antes = memoria.buffer.byteLength;
        pedido >>>= 0;
        if (pedido > 2 ** 31) return 0;
        for (const meta of [Math.min(2 ** 31, Math.max(pedido, antes * 1.2)), pedido]) {
            try {
                memoria.grow(Math.ceil((meta - antes) / 65536));
                vistas();
                return 1;
            } catch {}
        }
        return 0;
    };
    const { instance } = await WebAssembly.instantiate(wasmBinary, {
        ${JSON.stringify(modulo)}: {
${lineas.join('\n')}
        },
    });
    const e = instance.exports;
    memoria = e[${JSON.stringify(memoria)}];
    vistas();
    e[${JSON.stringify(constructores)}]();
${entradas.join('\n')}
    return m;
}
export default crearModulo;
`);
