// The calculator page: the window's fields, texts and figures, through the
// same WebAssembly module as the npm package. Every keystroke recomputes
// BASE and the three amounts with the calculator's own breakdown.
const WASM_BASE64 = '/*WASM*/';

function bytesOf(base64) {
    const binary = atob(base64);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
}

const moneda = bindModule(await crearModulo({ wasmBinary: bytesOf(WASM_BASE64) }));
const $ = (id) => document.getElementById(id);

// The calculator's texts, from its resources (see web/textos.cpp).
const texts = { help: [], links: {}, strings: {}, dialogs: {}, controls: [] };
for (const line of moneda.calculatorTexts().split('\n')) {
    const f = line.split('\t');
    if (f[0] === 'caption') texts.caption = f[1];
    else if (f[0] === 'help') texts.help.push(f[1]);
    else if (f[0] === 'string') texts.strings[f[1]] = f[2];
    else if (f[0] === 'link') texts.links[f[1]] = f[2];
    else if (f[0] === 'dialog') texts.dialogs[f[1]] = f[2];
    else if (f[0] === 'control')
        texts.controls.push({ dialog: f[1], name: f[2], kind: f[3], y: +f[4], text: f[5], accessible: f[6],
            items: f[7] ? f[7].split('|') : [] });
}
const control = (name) => texts.controls.find((c) => c.dialog === 'main' && c.name === name);
// A row's label is the static text on the control's row of the dialog.
function rowLabel(name) {
    const c = control(name);
    let best = null;
    for (const s of texts.controls)
        if (s.dialog === 'main' && s.name === 'static' && s.kind === 'static' &&
            (!best || Math.abs(s.y - c.y) < Math.abs(best.y - c.y))) best = s;
    return best.text;
}

document.title = texts.caption;
$('caption').textContent = texts.caption;
const help = control('IDC_HELP_BUTTON');
$('help-button').textContent = help.text;
$('help-button').setAttribute('aria-label', help.accessible);
for (const line of texts.help) $('help-text').append(Object.assign(document.createElement('p'), { textContent: line }));

const fields = [
    ['total', 'IDC_TOTAL', null],
    ['iva', 'IDC_IVA', 'IDC_IVA_AMOUNT'],
    ['re', 'IDC_RE', 'IDC_RE_AMOUNT'],
    ['irpf', 'IDC_IRPF', 'IDC_IRPF_AMOUNT'],
];
for (const [id, name, amount] of fields) {
    const c = control(name);
    $(`${id}-label`).textContent = rowLabel(name);
    $(id).setAttribute('aria-label', c.accessible || c.text);
    if (c.items.length) {
        // The lists offer the rates sorted, as the window's sorted lists do.
        const items = [...c.items].sort((a, b) => moneda.rateHundredths(a) - moneda.rateHundredths(b));
        for (const item of items) $(`${id}-list`).append(Object.assign(document.createElement('option'), { value: item }));
    }
    if (amount) {
        const a = control(amount);
        $(`${id}-amount`).setAttribute('aria-label', a.accessible || a.text);
    }
}
$('base-label').textContent = rowLabel('IDC_BASE_AMOUNT');
$('base-amount').setAttribute('aria-label', control('IDC_BASE_AMOUNT').accessible);

// The About box: its caption, texts and the two links.
$('about-title').textContent = texts.dialogs.about;
for (const c of texts.controls.filter((c) => c.dialog === 'about')) {
    if (c.kind === 'static' && c.text) $('about-text').append(Object.assign(document.createElement('p'), { textContent: c.text }));
    if (c.name === 'IDC_AUTHOR_LINK' || c.name === 'IDC_SITE_LINK') {
        const target = texts.links[c.name === 'IDC_AUTHOR_LINK' ? 'author' : 'site'];
        const link = Object.assign(document.createElement('a'), { textContent: c.text, href: target });
        link.setAttribute('aria-label', c.accessible);
        $('about-text').append(Object.assign(document.createElement('p'), {}), link);
        link.before(document.createElement('br'));
    }
}

let announceTimer = 0;
function update() {
    const values = fields.map(([id]) => $(id).value);
    const f = moneda.calculatorFields(...values);
    const shown = f ?? { base: '', iva: '', re: '', irpf: '' };
    $('base-amount').value = shown.base;
    $('iva-amount').value = shown.iva;
    $('re-amount').value = shown.re;
    $('irpf-amount').value = shown.irpf;
    if ($('balanced').checked) {
        $('balanced-result').hidden = false;
        let b = null;
        try {
            b = moneda.balancedBreakdown(values[0], { iva: values[1], re: values[2], irpf: values[3] });
        } catch {
            b = null;
        }
        for (const k of ['base', 'iva', 're', 'irpf', 'miss']) $(`balanced-${k}`).textContent = b ? b[k] : '—';
    } else {
        $('balanced-result').hidden = true;
    }
    // Announced once typing pauses, not on every key.
    clearTimeout(announceTimer);
    announceTimer = setTimeout(() => {
        $('announce').textContent = f
            ? `BASE ${shown.base}, IVA ${shown.iva}, RE ${shown.re}, IRPF ${shown.irpf}`
            : '';
    }, 400);
}
for (const [id] of fields) $(id).addEventListener('input', update);
$('balanced').addEventListener('change', update);
$('calculator').addEventListener('submit', (e) => e.preventDefault());
update();
document.documentElement.dataset.ready = 'true';

if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('sw.js').catch(() => {});
