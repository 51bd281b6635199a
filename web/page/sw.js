// Keeps the page usable offline once loaded: its few files are cached on
// install and served from the cache first, the network filling any gap.
const CACHE = 'corvello-/*VERSION*/';
const FILES = ['./', 'index.html', 'manifest.webmanifest', 'corvello-128.png', 'corvello-192.png', 'corvello-512.png'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
            .then(() => self.clients.claim()),
    );
});
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.match(event.request).then((hit) => hit ?? fetch(event.request)));
});
