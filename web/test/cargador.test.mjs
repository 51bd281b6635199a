// The loader writer (cargador.mjs) against emscripten's loader: it must stop
// the build, not write a loader that lacks what the module imports or
// exports. (The loader it writes for the real module runs every other test.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const cargador = fileURLToPath(new URL('../cargador.mjs', import.meta.url));

// The parts of emscripten's loader the writer reads, as emscripten 3.1.6 writes them.
const imports =
    '"b":___cxa_allocate_exception,"a":___cxa_throw,"c":_abort,"e":_emscripten_memcpy_big,' +
    '"d":_emscripten_resize_heap,"f":_environ_get,"g":_environ_sizes_get';
const exports =
    'var _moneda_areas=Module["_moneda_areas"]=function(){return(_moneda_areas=Module["_moneda_areas"]=Module["asm"]["j"]).apply(null,arguments)};';
const memory = 'wasmMemory=Module["asm"]["h"];addOnInit(Module["asm"]["i"]);';
const emscripten = (imp, mem = memory) => `var info={"a":asmLibraryArg};${mem}var asmLibraryArg={${imp}};${exports}`;

async function write(text, use) {
    const dir = mkdtempSync(join(tmpdir(), 'moneda-cargador-'));
    try {
        writeFileSync(join(dir, 'in.mjs'), text);
        const r = spawnSync('node', [cargador, join(dir, 'in.mjs'), join(dir, 'out.mjs')], { encoding: 'utf8' });
        const out = existsSync(join(dir, 'out.mjs')) ? readFileSync(join(dir, 'out.mjs'), 'utf8') : null;
        return { status: r.status, stderr: r.stderr, out, used: use && out !== null ? await use(join(dir, 'out.mjs')) : null };
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

test('the loader writer maps the minified names and refuses what it does not know', async () => {
    const ok = await write(emscripten(imports));
    assert.equal(ok.status, 0, ok.stderr);
    assert.match(ok.out, /"d": crecer,/);
    assert.match(ok.out, /"e": \(a, de, n\) =>/);
    assert.match(ok.out, /memoria = e\["h"\];/);
    assert.match(ok.out, /e\["i"\]\(\);/);
    assert.match(ok.out, /m\._moneda_areas = e\["j"\];/);

    for (const [text, reason] of [
        [emscripten(`${imports},"e":_fd_write`), /importaciones sin cargador: _fd_write/],
        [emscripten(imports, ''), /no se encuentra la memoria/],
        ['', /no se encuentra el módulo de las importaciones/],
    ]) {
        const r = await write(text);
        assert.notEqual(r.status, 0);
        assert.match(r.stderr, reason);
        assert.equal(r.out, null);
    }
});

// The loader's answers to the module, on a memory of one page and a stand-in
// for the module's instance. Every import answers a number or nothing: any
// other value reaches the module through ToNumber (an array is joined into a
// string first, which fails once the memory is large).
test('the written loader answers the module as emscripten does', async () => {
    const memory = new WebAssembly.Memory({ initial: 1, maximum: 40 });
    let given;
    const { used } = await write(emscripten(imports), async (file) => {
        const instantiate = WebAssembly.instantiate;
        WebAssembly.instantiate = async (bytes, importObject) => {
            given = importObject.a;
            return { instance: { exports: { h: memory, i: () => {}, j: () => 16 } } };
        };
        try {
            const { default: crearModulo } = await import(pathToFileURL(file));
            return await crearModulo({ wasmBinary: new Uint8Array(8) });
        } finally {
            WebAssembly.instantiate = instantiate;
        }
    });
    const m = used;
    assert.equal(m._moneda_areas(), 16);
    assert.equal(m.HEAPU8.buffer, memory.buffer);

    m.HEAPU8.set([1, 2, 3, 4], 100);
    assert.equal(given.e(200, 100, 4), undefined);
    assert.deepEqual([...m.HEAPU8.subarray(200, 204)], [1, 2, 3, 4]);

    m.HEAP32[10] = 7;
    m.HEAP32[11] = 7;
    assert.equal(given.g(40, 44), 0);
    assert.deepEqual([m.HEAP32[10], m.HEAP32[11]], [0, 0]);
    assert.equal(given.f(0, 0), 0);

    // Growth renews the views; a size past the maximum or 2 GiB is refused.
    const before = m.HEAPU8;
    assert.equal(given.d(3 * 65536 + 1), 1);
    assert.ok(memory.buffer.byteLength >= 4 * 65536);
    assert.notEqual(m.HEAPU8, before);
    assert.equal(m.HEAPU8.buffer, memory.buffer);
    assert.equal(m.HEAP32.buffer, memory.buffer);
    assert.equal(m.HEAPU32.buffer, memory.buffer);
    assert.equal(given.d(41 * 65536), 0);
    assert.equal(given.d(2 ** 31 + 65536), 0);
    assert.equal(given.d(40 * 65536), 1);
    assert.equal(memory.buffer.byteLength, 40 * 65536);

    for (const f of [given.a, given.b, given.c]) assert.throws(() => f(0, 0, 0), WebAssembly.RuntimeError);
});
