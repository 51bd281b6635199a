// The tarball `npm pack` makes, installed into a scratch project and used
// there as a user would: by its name, from an ES module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = fileURLToPath(new URL('..', import.meta.url));

test('npm pack, install into a scratch project, use', () => {
    const scratch = mkdtempSync(join(tmpdir(), 'moneda-pack-'));
    try {
        const npm = (args, cwd) => execFileSync('npm', [...args, '--no-audit', '--no-fund', '--offline'], { cwd, encoding: 'utf8' });
        npm(['pack', '--pack-destination', scratch], web);
        const tarball = readdirSync(scratch).find((f) => f.endsWith('.tgz'));
        const listing = execFileSync('tar', ['tzf', join(scratch, tarball)], { encoding: 'utf8' }).split('\n').sort();
        assert.deepEqual(listing.filter(Boolean), ['package/dist/moneda-core.wasm', 'package/index.d.ts',
            'package/moneda.js', 'package/package.json']);
        const project = join(scratch, 'app');
        execFileSync('mkdir', [project]);
        writeFileSync(join(project, 'package.json'), '{"name":"app","version":"1.0.0","type":"module","private":true}');
        npm(['install', join(scratch, tarball)], project);
        writeFileSync(join(project, 'main.js'), `
import { breakdown, isValidNif, checkIban, amountInWords, readAmount, isValidCifMany } from 'moneda';
console.log(JSON.stringify([
  breakdown('116', { iva: 21 }),
  isValidNif('12345678Z'),
  checkIban('ES9121000418450200051332').printed,
  amountInWords(1600n),
  String(readAmount('1.234,56')),
  isValidCifMany(['A58818501', 'A58818502']),
]));
`);
        const out = JSON.parse(execFileSync('node', ['main.js'], { cwd: project, encoding: 'utf8' }));
        assert.deepEqual(out, [
            { base: '95,87', iva: '20,13', re: '0,00', irpf: '0,00' },
            true,
            'ES91 2100 0418 4502 0005 1332',
            'dieciséis euros',
            '123456',
            [true, false],
        ]);
    } finally {
        rmSync(scratch, { recursive: true, force: true });
    }
});
