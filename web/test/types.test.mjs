// The TypeScript declarations: a user's program against them type-checks
// with TypeScript's strict checks (Debian's tsc), and every function the
// module exports is declared.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import * as moneda from '../moneda.js';

test('a program written against index.d.ts type-checks under --strict', () => {
    const folder = fileURLToPath(new URL('./types/', import.meta.url));
    // No ambient type packages: node_modules holds puppeteer's @types/node,
    // written for a newer TypeScript than Debian's.
    execFileSync('tsc', ['--noEmit', '--strict', '--target', 'es2020', '--module', 'es2020',
        '--moduleResolution', 'node', '--typeRoots', folder, `${folder}uso.ts`], { encoding: 'utf8' });
});

test('every export of the module is declared', () => {
    const declarations = readFileSync(new URL('../index.d.ts', import.meta.url), 'utf8');
    const undeclared = Object.keys(moneda).filter((name) => name !== 'default' &&
        !new RegExp(`^export (function|class|const) ${name}\\b`, 'm').test(declarations));
    assert.deepEqual(undeclared, []);
});
