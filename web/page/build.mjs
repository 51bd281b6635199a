// Builds the page into one folder (argument, default build-web/page): a
// single index.html holding the style, the script and the wasm, so it opens
// from file:// too, beside the manifest, the service worker and the icons.
import { readFileSync, writeFileSync, mkdirSync, copyFileSync, existsSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';

const here = (p) => new URL(p, import.meta.url);
const out = process.argv[2] ?? new URL('../../build-web/page/', import.meta.url).pathname;
mkdirSync(out, { recursive: true });

const loader = readFileSync(here('../dist/moneda-core.mjs'), 'utf8').replace(/export default crearModulo;\s*$/, '');
const api = readFileSync(here('../src/api.js'), 'utf8').replace(/^export (class|function|const) /gm, '$1 ');
const wasm = readFileSync(here('../dist/moneda-core.wasm')).toString('base64');
const app = readFileSync(here('app.js'), 'utf8').replace("'/*WASM*/'", () => `'${wasm}'`);
const script = `${loader}\n${api}\n${app}`.replaceAll('</script', '<\\/script');
const html = readFileSync(here('index.html'), 'utf8')
    .replace('/*STYLE*/', () => readFileSync(here('style.css'), 'utf8'))
    .replace('/*SCRIPT*/', () => script);
writeFileSync(`${out}/index.html`, html);
const version = createHash('sha256').update(html).digest('hex').slice(0, 12);
writeFileSync(`${out}/sw.js`, readFileSync(here('sw.js'), 'utf8').replace('/*VERSION*/', version));
copyFileSync(here('manifest.webmanifest'), `${out}/manifest.webmanifest`);
const icon = here('../../res/corvello-128.png').pathname;
copyFileSync(icon, `${out}/corvello-128.png`);
// The larger icons an installable app needs, scaled from the largest drawn.
for (const size of [192, 512]) {
    const target = `${out}/corvello-${size}.png`;
    if (!existsSync(target)) execFileSync('convert', [icon, '-filter', 'point', '-resize', `${size}x${size}`, target]);
}
console.log(out);
