// The loader writer (cargador.mjs) against emscripten's loader: it must stop
// the build, not write a loader that lacks what the module imports or
// exports. (The loader it writes for the real module runs every other test.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const cargador = fileURLToPath(new URL('../cargador.mjs', import.meta.url));

// The parts of emscripten's loader the writer reads, as emscripten 3.1.6 writes them.
const imports = '"b":___cxa_allocate_exception,"a":___cxa_throw,"c":_abort,"d":_emscripten_resize_heap';
const exports =
    'var _moneda_areas=Module["_moneda_areas"]=function(){return(_moneda_areas=Module["_moneda_areas"]=Module["asm"]["j"]).apply(null,arguments)};';
const memory = 'wasmMemory=Module["asm"]["h"];addOnInit(Module["asm"]["i"]);';
const emscripten = (imp, mem = memory) => `var info={"a":asmLibraryArg};${mem}var asmLibraryArg={${imp}};${exports}`;

function write(text) {
    const dir = mkdtempSync(join(tmpdir(), 'moneda-cargador-'));
    try {
        writeFileSync(join(dir, 'in.mjs'), text);
        const r = spawnSync('node', [cargador, join(dir, 'in.mjs'), join(dir, 'out.mjs')], { encoding: 'utf8' });
        const out = existsSync(join(dir, 'out.mjs')) ? readFileSync(join(dir, 'out.mjs'), 'utf8') : null;
        return { status: r.status, stderr: r.stderr, out };
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

test('the loader writer maps the minified names and refuses what it does not know', () => {
    const ok = write(emscripten(imports));
    assert.equal(ok.status, 0, ok.stderr);
    assert.match(ok.out, /"d": crecer,/);
    assert.match(ok.out, /memoria = e\["h"\];/);
    assert.match(ok.out, /e\["i"\]\(\);/);
    assert.match(ok.out, /m\._moneda_areas = e\["j"\];/);

    for (const [text, reason] of [
        [emscripten(`${imports},"e":_fd_write`), /importaciones sin cargador: _fd_write/],
        [emscripten(imports, ''), /no se encuentra la memoria/],
        ['', /no se encuentra el módulo de las importaciones/],
    ]) {
        const r = write(text);
        assert.notEqual(r.status, 0);
        assert.match(r.stderr, reason);
        assert.equal(r.out, null);
    }
});
