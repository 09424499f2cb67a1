// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The generated snippets at work in Debian's Chromium and Firefox ESR, both driven by
// puppeteer-core (Chromium over CDP, Firefox over WebDriver BiDi), the browsers found on PATH.
// Each listing comes from the program's own generators (the listings tool, which writes them as
// Save to File and Preview do), is served from 127.0.0.1 without a declared encoding or opened
// from disk (file://), and is checked for what a visitor sees. Dates and timers follow a clock
// that the test drives (clock.mjs), so nothing waits on real time.

import { after, afterEach, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ESLint } from 'eslint';
import js from '@eslint/js';
import globals from 'globals';
import { chromiumArguments, engines, environment, findOnPath } from './browsers.mjs';
import { installClock } from './clock.mjs';

const listings = mkdtempSync(join(tmpdir(), 'snippets-'));
const images = process.env.IMAGES_FOLDER;
let server;
let base;


// The typed values of every text input: text that breaks a literal or the script around it,
// accents, short Western texts that browsers guess the wrong encoding for when they are bytes,
// and characters outside Windows-1252, one of them outside the Basic Multilingual Plane.
const plainValues = ['He said "hi"', "Don't \"borrow\" my 'pictures'", 'C:\\Users\\me\\site\\',
                     'Crème brûlée — 5 €', 'Snow ☃, 中文, 😀', 'Señor Muñoz’s “tienda”',
                     'naïve façade', 'Œuvres complètes', '€€€ Cash • Prizes • Fun'];
// Controls that HTML reads otherwise: a lone CR, and C1 controls that character references would
// turn into Windows-1252 letters. Scripts get them exactly; static markup gets U+FFFD for the C1
// controls.
const controlValues = ['one\rtwo', 'x\u0085y\u0080z\u009f'];
// Dialogs show their text with every line break as LF.
const asDialog = (value) => value.replace(/\r\n?/g, '\n');
const inMarkup = (value) => value.replace(/[\u0080-\u009f]/g, '\ufffd');
// An address as a browser on a UTF-8 page sends it: what lies outside ASCII percent-encoded as
// UTF-8 (none of the test's addresses has a host of its own).
const sent = (address) => address.replace(/[^\x00-\x7f]+/g, (run) => encodeURIComponent(run));
const markupValues = ['a</script>b', '<!-- not a comment', '<script>window.typed = 1</script>',
                      '&amp; & <b>bold</b>'];
const hostileValues = [...plainValues, ...markupValues, ...controlValues];
const marqueeMarkup = '<b>bold</b> & <u>under</u>';

// Each case: a listing of one script with the typed values set on its panel.
const cases = [];
function addCase(name, script, values, today = false) {
  cases.push({ name, script, values, today });
  return name;
}
// What a typed value becomes however it is given: CR LF and a lone CR are LF; a link loses every
// tab and line break, as browsers drop them from an address.
const asText = (value) => value.replace(/\r\n?/g, '\n');
const asLink = (value) => value.replace(/[\t\r\n]/g, '');
// Each case keeps the value as the program takes it, which the visitor is to get.
const hostile = (input, script, valuesOf, list = hostileValues, today = false, kept = asText) =>
  list.map((value, i) => ({ value: kept(value), name: addCase(`${input}-${i}`, script, valuesOf(value), today) }));

const titleCases = hostile('title', 'Dynamic Title Bar', (v) => ({ 'message-1': v }));
const faceCases = hostile('face', 'Date and Time Stamp', (v) => ({ 'date-font': v, 'time-font': v }));
const alertCases = hostile('alert', 'No Right Click', (v) => ({ message: v }));
const addressCases = hostile('address', 'Expanding Window', (v) => ({ url: v }), hostileValues, false, asLink);
const linkTextCases = hostile('link-text', 'Expanding Window', (v) => ({ 'link-text': v }),
                              [...plainValues, ...controlValues]);
const statusCases = hostile('status', 'Write and Slide', (v) => ({ text: v }));
const confirmCases = hostile('confirm', 'Confirm Entry', (v) => ({ question: v }));
const marqueeCases = hostile('marquee', 'Marquee', (v) => ({ message: v }));
const marqueeMarkupCase = addCase('marquee-markup', 'Marquee', { message: marqueeMarkup });
const marqueeBreakout = 'before</noscript>after';
const marqueeBreakoutCase = addCase('marquee-breakout', 'Marquee', { message: marqueeBreakout });
// Markup typed unfinished, and what each place shows of it: it stays inside its place, in either
// form.
const unfinishedMarkup = [['x</b y', 'x</b y'], ['a</', 'a</'], ['x<!-- y', 'x<!-- y'], ['<i>slanted', 'slanted'],
                          ['before</blink>after', 'before</blink>after']];
const unfinishedCases = [['Expanding Window', 'link-text', 'a'], ['Marquee', 'message', 'blink'],
                         ['Marquee', 'message', 'div[data-marquee] i', true], ['Expanding Window', 'link-text', 'a', true]]
  .flatMap(([script, input, place, today = false]) => unfinishedMarkup.map(([value, shown], i) => ({
    script, place, today, value, shown,
    name: addCase(`unfinished-${script.replace(' ', '-')}${today ? '-today' : ''}-${i}`, script, { [input]: value }, today),
  })));
// The same values in today's forms.
const today = (input, script, valuesOf, list = hostileValues, kept = asText) =>
  hostile(`today-${input}`, script, valuesOf, list, true, kept);
const todayAlertCases = today('alert', 'No Right Click', (v) => ({ message: v }));
const todayAddressCases = today('address', 'Expanding Window', (v) => ({ url: v }), hostileValues, asLink);
const todayLinkTextCases = today('link-text', 'Expanding Window', (v) => ({ 'link-text': v }),
                                 [...plainValues, ...controlValues]);
const todayStatusCases = today('status', 'Write and Slide', (v) => ({ text: v }));
const todayMarqueeCases = today('marquee', 'Marquee', (v) => ({ message: v }));
const todayMarqueeMarkupCase = addCase('today-marquee-markup', 'Marquee', { message: marqueeMarkup }, true);
const todayMarqueeBreakoutCase = addCase('today-marquee-breakout', 'Marquee', { message: marqueeBreakout }, true);
const todayMarqueeWideCase = addCase('today-marquee-wide', 'Marquee',
                                     { message: 'A message wider than the page. '.repeat(65) }, true);
const todayMarqueeLinkCase = addCase('today-marquee-link', 'Marquee',
                                     { message: 'Read <a href="#news">the news</a> of the week' }, true);
const todayMarqueeSizeCases = ['-7', '-2', '-1', '1', '2', '3', '5', '7'].map((value) =>
  ({ value, name: addCase(`today-marquee-size${value}`, 'Marquee', { 'font-size': value }, true) }));
// Today's forms, each with the names it gives the page.
const todaysForms = [['no-right-click.today', []], ['expanding-window.today', []],
                     ['browser-information.today', []], ['write-and-slide.today', []], ['marquee.today', []]];
// User agents, with the brands a browser tells (navigator.userAgentData) where it has them, and
// the name and version Browser Information gives each.
const chromeOn = (platform, extra = '') =>
  `Mozilla/5.0 (${platform}) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/131.0.0.0 ${extra}`.trim();
const onIPhone = (extra) => `Mozilla/5.0 (iPhone; CPU iPhone OS 18_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) ${extra}`;
const grease = ['Not_A Brand', '24'];
const userAgents = [
  [chromeOn('X11; Linux x86_64', 'Safari/537.36'), null, 'Chrome', '131'],
  [chromeOn('X11; Linux x86_64', 'Safari/537.36'), [grease, ['Chromium', '131'], ['Google Chrome', '131']], 'Chrome', '131'],
  [chromeOn('X11; Linux x86_64', 'Safari/537.36'), [['Chromium', '156'], ['Not/A)Brand', '8']], 'Chromium', '156'],
  [chromeOn('Windows NT 10.0; Win64; x64', 'Safari/537.36'), [['Brave', '131'], ['Chromium', '131'], grease], 'Brave', '131'],
  [chromeOn('Windows NT 10.0; Win64; x64', 'Safari/537.36 Edg/131.0.2903.86'),
   [['Microsoft Edge', '131'], grease, ['Chromium', '131']], 'Edge', '131'],
  [chromeOn('Linux; Android 10; K', 'Mobile Safari/537.36 EdgA/131.0.2903.87'), null, 'Edge', '131'],
  [onIPhone('Version/18.0 EdgiOS/131.2903.92 Mobile/15E148 Safari/605.1.15'), null, 'Edge', '131'],
  [onIPhone('CriOS/131.0.6778.134 Mobile/15E148 Safari/604.1'), null, 'Chrome', '131'],
  [onIPhone('FxiOS/133.0 Mobile/15E148 Safari/605.1.15'), null, 'Firefox', '133'],
  [chromeOn('Windows NT 10.0; Win64; x64', 'Safari/537.36 OPR/115.0.0.0'), [['Opera', '115'], grease], 'Opera', '115'],
  [chromeOn('Linux; Android 14; SM-S921B', 'Mobile Safari/537.36').replace('Chrome/', 'SamsungBrowser/27.0 Chrome/'),
   null, 'Samsung Internet', '27'],
  [chromeOn('Linux; Android 14', 'Mobile Safari/537.36 Vivaldi/7.0.3495.27'), null, 'Vivaldi', '7'],
  ['Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0', null, 'Firefox', '128'],
  ['Mozilla/5.0 (Android 14; Mobile; rv:133.0) Gecko/133.0 Firefox/133.0', null, 'Firefox', '133'],
  ['Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.2 Safari/605.1.15',
   null, 'Safari', '18'],
  [onIPhone('Version/18.2 Mobile/15E148 Safari/604.1'), null, 'Safari', '18'],
  ['Mozilla/5.0 (compatible; Googlebot/2.1; +http://www.google.com/bot.html)', null, 'Unknown (Googlebot)', '2'],
  ['curl/8.5.0', null, 'Unknown (curl)', '8'],
  ['', null, 'Unknown', 'Unknown'],
];
// The page's browser says it is `agent`, with `brands` where given.
const pretend = (agent, brands) => [(agent, brands) => {
  Object.defineProperty(Navigator.prototype, 'userAgent', { get: () => agent, configurable: true });
  Object.defineProperty(Navigator.prototype, 'userAgentData', {
    get: () => brands && { brands: brands.map(([brand, version]) => ({ brand, version })) }, configurable: true,
  });
}, agent, brands];
// Relative addresses, so that following one stays on this server, which answers 204 and so
// leaves the visitor on the page; blank lines between them are no entries.
// A CR in the address list is a line break like any other.
const randomEntries = hostileValues.flatMap((v) => `page/${v}`.split('\r'));
const randomHostileCase = addCase('random-hostile', 'Random Page',
                                  { addresses: ['', ...randomEntries, '   ', ''].join('\n') });
const randomBlankCase = addCase('random-blank', 'Random Page', { addresses: '\n  \n\t\n' });
// Filled in once the server's port is known.
let randomLocalCase, randomForeignCase;
const foreignPath = '/landing/日本?q=日本&c=€&d=é';
// The addresses the landing pages were asked for, as they reached the server.
const landed = [];

// A page of today with the listing's parts where its installation comments put them: each
// "STEP ..." comment names the HEAD or the BODY of the page, and the lines after it go there.
// A right-to-left page ('rtl') has dir="rtl"; a page with a CSS reset ('reset') takes every
// margin and padding away and is longer than the window.
function pageOfToday(listing, kind = 'today') {
  const parts = { HEAD: [], BODY: [] };
  let part = null;
  for (const line of listing.split('\r\n')) {
    const step = line.match(/^<!-- STEP \w+: .* (HEAD|BODY)\b/);
    if (step) part = parts[step[1]];
    else if (part) part.push(line);
  }
  if (!parts.HEAD.length && !parts.BODY.length) throw new Error('the listing names no place');
  const reset = kind === 'reset';
  return ['<!DOCTYPE html>', kind === 'rtl' ? '<html lang="ar" dir="rtl">' : '<html lang="en">', '<head>',
          '<meta charset="utf-8">', '<title>A page of today</title>',
          ...(reset ? ['<style>* { margin: 0; padding: 0 }</style>'] : []), ...parts.HEAD, '</head>', '<body>',
          '<h1>A page of today</h1>', ...parts.BODY,
          ...(reset ? Array.from({ length: 80 }, (_, i) => `<p>Line ${i + 1} of the page</p>`) : []),
          '</body>', '</html>', ''].join('\n');
}

const entered = '<html><body>entered</body></html>';

// /snippets/NAME.html is a listing; /today/NAME.html is the listing pasted into a page of today,
// /rtl/NAME.html into a right-to-left one, /reset/NAME.html into one with a CSS reset; /images/ holds the day pictures and the Week Day Image
// listing, as the preview does; /from.html?to=PATH is a page that links to PATH; /landing/ is
// where Random Page sends the visitor. Anything else answers 204, which leaves a page as it is.
function serve(request, response) {
  const url = new URL(request.url, base);
  // Pages declare no encoding, as a file opened from disk does not.
  const send = (body, type = 'text/html') => {
    response.writeHead(200, { 'Content-Type': type });
    response.end(body);
  };
  try {
    if (url.pathname === '/from.html')
      return send(`<html><body><a id="go" href="${url.searchParams.get('to')}">go</a></body></html>`);
    if (/^\/(snippets|today|rtl|reset)\/enter\.html$/.test(url.pathname)) return send(entered);
    const pasted = url.pathname.match(/^\/(today|rtl|reset)\/([\w.-]+)\.html$/);
    if (pasted)
      return send(pageOfToday(readFileSync(join(listings, `${pasted[2]}.html`), 'latin1'), pasted[1]),
                  'text/html; charset=utf-8');
    if (url.pathname.startsWith('/landing/')) {
      landed.push(request.url);
      return send('<html><body>landed</body></html>');
    }
    if (url.pathname === '/images/week-day-image.html')
      return send(readFileSync(join(listings, 'week-day-image.html')));
    const image = url.pathname.match(/^\/images\/(\w+\.jpg)$/);
    if (image) return send(readFileSync(join(images, image[1])), 'image/jpeg');
    const listing = url.pathname.match(/^\/snippets\/([\w-]+\.html)$/);
    if (listing) return send(readFileSync(join(listings, listing[1])));
  } catch {}
  response.writeHead(204);
  response.end();
}

before(async () => {
  server = createServer(serve);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
  randomLocalCase = addCase('random-local', 'Random Page',
                            { addresses: `${base}/landing/a.html\n${base}/landing/b.html` });
  randomForeignCase = addCase('random-foreign', 'Random Page', { addresses: `${base}${foreignPath}` });
  writeFileSync(join(listings, 'cases.json'), JSON.stringify(cases));
  writeFileSync(join(listings, 'enter.html'), entered);
  execFileSync(process.env.LISTINGS_TOOL, [listings, join(listings, 'cases.json')]);
});

after(() => {
  server?.close();
  rmSync(listings, { recursive: true, force: true });
});

// A listing served over http, the file itself (`via: 'file'`), as a saved or previewed page, or
// pasted into a page of today (`via: 'page'`).
const snippet = (name, via = 'http') => ({
  file: `file://${join(listings, `${name}.html`)}`,
  page: `${base}/today/${name}.html`,
  rtl: `${base}/rtl/${name}.html`,
  reset: `${base}/reset/${name}.html`,
  http: `${base}/snippets/${name}.html`,
})[via];

// Waits until the page's address passes the check, for navigations that no call waits for.
async function waitForUrl(page, check) {
  const passes = typeof check === 'string' ? (url) => url === check : check;
  for (let tries = 0; tries < 200 && !passes(page.url()); ++tries)
    await new Promise((resolve) => setTimeout(resolve, 50));
  assert.ok(passes(page.url()), page.url());
}

// What the Nu Html Checker (npm's vnu-jar, on Debian's Java) says of each [name, page]: its
// errors and warnings, as "name: message".
const vnu = join(dirname(fileURLToPath(import.meta.url)), 'node_modules/vnu-jar/build/dist/vnu.jar');
function nuMessages(pages) {
  const folder = mkdtempSync(join(tmpdir(), 'nu-'));
  try {
    const files = pages.map(([name, html], i) => {
      const file = join(folder, `${i}-${name}.html`);
      writeFileSync(file, html);
      return file;
    });
    const report = execFileSync(findOnPath('java'), ['-jar', vnu, '--format', 'json', '--stdout', '--exit-zero-always',
                                                     ...files], { encoding: 'utf8' });
    return JSON.parse(report).messages
      .filter((m) => m.type === 'error' || m.subType === 'warning')
      .map((m) => `${basename(m.url ?? '')}: ${m.message} ${m.extract ?? ''}`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Today's forms as a web author checks them before using them: their scripts pass ESLint's
// recommended rules with no undeclared and no global names, and the page of today they are
// pasted into is valid HTML (after their scripts ran, too: each browser's test below).
describe("today's forms as a web author checks them", () => {
  const scriptsOf = (name) => [...readFileSync(join(listings, `${name}.html`), 'latin1')
    .matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  const eslint = new ESLint({
    overrideConfigFile: true,
    overrideConfig: {
      languageOptions: { ecmaVersion: 'latest', sourceType: 'script', globals: globals.browser },
      rules: { ...js.configs.recommended.rules, 'no-undef': 'error', 'no-implicit-globals': 'error' },
    },
  });
  for (const [name] of todaysForms)
    test(`ESLint: ${name}`, async () => {
      const scripts = scriptsOf(name);
      assert.ok(scripts.length > 0);
      for (const [result] of await Promise.all(scripts.map((script) => eslint.lintText(script))))
        assert.deepEqual(result.messages.map((m) => `${m.line}: ${m.ruleId}: ${m.message}`), []);
    });
  test('valid HTML in a page of today (the Nu Html Checker)', () => {
    const pages = todaysForms.map(([name]) => [name, pageOfToday(readFileSync(join(listings, `${name}.html`), 'latin1'))]);
    assert.deepEqual(nuMessages(pages), []);
  });
});

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    // What a test opens (visitors' contexts, browsers of their own) is closed after it, passed or
    // failed, so that a failure fails at once instead of leaving a browser that keeps the run
    // waiting.
    const opened = [];
    const track = (within) => {
      const create = within.createBrowserContext.bind(within);
      within.createBrowserContext = async (...options) => {
        const context = await create(...options);
        opened.push(context);
        return context;
      };
      return within;
    };
    const launchExtra = async (options) => {
      const extra = track(await engine.launch(options));
      opened.push(extra);
      return extra;
    };
    before(async () => { browser = track(await engine.launch()); });
    afterEach(async () => {
      while (opened.length) await opened.pop().close().catch(() => {});
    });
    after(async () => { await browser?.close(); });

    // A fresh visitor (in `within`, another browser of the same engine, where given): its own
    // cookies and history. With `time` (UTC) the page's clock stands
    // at it until the test moves it on (`runFor`); `init` (a function, or a function and its
    // arguments) runs in the page before its scripts;
    // dialogs are recorded and answered with `answer`. Page errors are recorded too.
    async function visitor({ time, init, answer = 'accept', within = browser } = {}) {
      const context = await within.createBrowserContext();
      const page = await context.newPage();
      const dialogs = [];
      const errors = [];
      page.on('dialog', (dialog) => {
        dialogs.push([dialog.type(), dialog.message()]);
        dialog[answer]();
      });
      page.on('pageerror', (error) => errors.push(String(error.message ?? error)));
      if (time) await page.evaluateOnNewDocument(installClock, Date.parse(time));
      if (init) await page.evaluateOnNewDocument(...[init].flat());
      const runFor = (ms) => page.evaluate((step) => window.__clock.runFor(step), ms);
      return { context, page, dialogs, errors, runFor };
    }

    // Loads a listing as a fresh visitor, checks that its script ran without an error, hands the
    // page to `check` and closes the visitor.
    async function visit(name, options, check) {
      const visiting = await visitor(options);
      await visiting.page.goto(snippet(name, options.via), { waitUntil: options.waitUntil ?? 'load' });
      await check(visiting);
      assert.deepEqual(visiting.errors, [], 'no page error');
      await visiting.context.close();
    }

    describe('Dynamic Title Bar', () => {
      test('cycles the title through the eight patterns with the four messages, 200 ms a step', async () => {
        const patterns = ['||||||====||| ', '|||=|||===||| ', '|||==|||==||| ', '|||===|||=||| ',
                          '|||====|||||| ', '|||===|||=||| ', '|||==|||==||| ', '|||=|||===||| '];
        const expected = (step) =>
          `${patterns[step % 16 % 8]}Message ${Math.floor(step / 16) % 4 + 1} -----`;
        await visit('dynamic-title-bar', { time: '2024-01-01T00:00:00Z' }, async ({ page, runFor }) => {
          for (let step = 0; step <= 66; ++step) {
            assert.equal(await page.title(), expected(step), `after ${step} steps`);
            await runFor(199);
            assert.equal(await page.title(), expected(step), `just before step ${step + 1}`);
            await runFor(1);
          }
        });
      });
    });

    describe('Week Day Image', () => {
      for (const [day, time] of [['sunday', '2024-01-07T12:00:00Z'], ['saturday', '2024-01-13T23:30:00Z']]) {
        test(`writes the image of the day: ${day}`, async () => {
          const { context, page } = await visitor({ time });
          await page.goto(`${base}/images/week-day-image.html`);
          const pictures = await page.$$eval('img', (all) =>
            all.map((img) => ({ src: img.getAttribute('src'), width: img.naturalWidth })));
          assert.equal(pictures.length, 1);
          assert.equal(pictures[0].src, `${day}.jpg`);
          assert.ok(pictures[0].width > 0, 'the example picture loads from the images folder');
          await context.close();
        });
      }
    });

    describe('Date and Time Stamp', () => {
      for (const [time, date, clock] of [['2024-03-07T00:00:00Z', '3/7/2024', '12:00 A.M.'],
                                         ['2024-03-07T12:30:00Z', '3/7/2024', '12:30 P.M.'],
                                         ['2024-12-25T21:05:00Z', '12/25/2024', '9:05 P.M.']]) {
        test(`writes ${date} and ${clock} in the chosen faces and sizes`, async () => {
          await visit('date-and-time-stamp', { time }, async ({ page }) => {
            const fonts = await page.$$eval('center font', (all) =>
              all.map((f) => [f.getAttribute('size'), f.getAttribute('face'), f.textContent]));
            assert.deepEqual(fonts, [['2', 'Arial', date], ['0', 'Arial', clock]]);
            assert.equal(await page.$$eval('center br', (all) => all.length), 1);
          });
        });
      }
    });

    describe('No Right Click', () => {
      test('installs its handler; the browser calls itself "Netscape", so right presses return false, silently', async () => {
        await visit('no-right-click', {}, async ({ page, dialogs }) => {
          const state = await page.evaluate(() => ({
            appName: navigator.appName,
            installed: [document.onmousedown, document.onmouseup, window.onmousedown,
                        window.onmouseup].every((handler) => handler === right),
            right: right({ which: 3 }), middle: right({ which: 2 }), left: right({ which: 1 }),
          }));
          assert.deepEqual(state,
                           { appName: 'Netscape', installed: true, right: false, middle: false, left: true });
          await page.evaluate(() => {
            window.menus = [];
            document.addEventListener('contextmenu', (e) => setTimeout(() => menus.push(e.defaultPrevented)));
          });
          await page.mouse.click(20, 20, { button: 'right' });
          await page.waitForFunction(() => window.menus.length === 1);
          assert.deepEqual(await page.evaluate(() => window.menus), [false], 'the context menu still opens');
          assert.deepEqual(dialogs, []);
        });
      });
    });

    describe('Expanding Window', () => {
      test('without a truthy document.all the link loads its address in the same window', async () => {
        const { context, page } = await visitor();
        await page.goto(snippet('expanding-window'));
        assert.equal(await page.evaluate(() => Boolean(document.all)), false);
        await Promise.all([page.waitForNavigation(), page.click('a')]);
        assert.equal(page.url(), `${base}/snippets/enter.html`);
        assert.equal(await page.evaluate(() => document.body.textContent), 'entered');
        assert.equal((await context.pages()).length, 1, 'no window of its own');
        await context.close();
      });
    });

    describe('Random Page', () => {
      test('sends the visitor to one of the listed addresses, each of them in turn', async () => {
        const addresses = [`${base}/landing/a.html`, `${base}/landing/b.html`];
        const reached = new Set();
        const { context, page } = await visitor();
        for (let visit = 0; visit < 40 && reached.size < 2; ++visit) {
          await page.goto(snippet(randomLocalCase));
          await waitForUrl(page, (url) => addresses.includes(url));
          reached.add(page.url());
        }
        assert.deepEqual([...reached].sort(), addresses);
        await context.close();
      });

      for (const [name, what] of [['random-page-empty', 'an empty list'], [randomBlankCase, 'only blank lines']]) {
        test(`with ${what} the visitor stays on the page and nothing hangs`, async () => {
          await visit(name, { time: '2024-01-01T00:00:00Z' }, async ({ page, runFor }) => {
            await runFor(1000);
            assert.deepEqual(await page.evaluate(() => [howMany, typeof quo, location.pathname]),
                             [-1, 'undefined', `/snippets/${name}.html`]);
          });
        });
      }
    });

    describe('Browser Information', () => {
      test('shows the four rows in order', async () => {
        await visit('browser-information', {}, async ({ page }) => {
          const { rows, caption, userAgent, platform } = await page.evaluate(() => ({
            rows: [...document.querySelectorAll('tr')].map((tr) => [...tr.cells].map((td) => td.textContent)),
            caption: document.querySelector('caption').textContent,
            userAgent: navigator.userAgent,
            platform: navigator.platform,
          }));
          assert.equal(caption, 'Your Browser Informations');
          assert.deepEqual(rows, [
            ['Browser Name : ', 'Netscape'],
            ['Platform Name : ', platform],
            ['Browser Version : ', userAgent.substring(userAgent.indexOf('/') + 1)],
            ['Is Java enabled ? : ', 'No'],
          ]);
        });
      });
    });

    describe('Referrer', () => {
      test('shows the referring address as text when reached by a link', async () => {
        const { context, page } = await visitor();
        const from = `${base}/from.html?to=/snippets/referrer.html&a=1`;
        await page.goto(from);
        await Promise.all([page.waitForNavigation(), page.click('#go')]);
        assert.equal(page.url(), snippet('referrer'));
        assert.equal(await page.evaluate(() => document.body.innerText), `Thanks for visiting us from ${from}`);
        await context.close();
      });

      test('escapes ampersands and angle brackets; they never become markup', async () => {
        const referrer = 'http://x.test/?a=<b>bold</b>&amp;"q"';
        const init = `Object.defineProperty(Document.prototype, 'referrer', { get: () => ${JSON.stringify(referrer)} });`;
        await visit('referrer', { init }, async ({ page }) => {
          assert.equal(await page.evaluate(() => document.body.innerText), `Thanks for visiting us from ${referrer}`);
          assert.equal(await page.evaluate(() => document.querySelectorAll('b').length), 0);
        });
      });

      test('shows nothing when opened directly', async () => {
        await visit('referrer', {}, async ({ page }) => {
          assert.equal(await page.evaluate(() => document.body.innerText), '');
        });
      });
    });

    describe('Write and Slide', () => {
      test('types the text into window.status, holds it, slides it out, and starts again', async () => {
        const message = 'My cool website';
        await visit('write-and-slide', { time: '2024-01-01T00:00:00Z' }, async ({ page, runFor }) => {
          const states = [];
          for (let t = 0; t <= 1800; t += 50) {
            states.push(await page.evaluate(() => window.status));
            await runFor(50);
          }
          const expected = [];
          for (let i = 1; i <= message.length; ++i) expected.push(message.substring(0, i));  // 0..700 ms
          for (let t = 750; t < 1000; t += 50) expected.push(message);                        // held 300 ms
          for (let i = 1; i <= message.length; ++i) expected.push(message.substring(i));     // 1000..1700
          expected.push('');                                                                   // 1750
          expected.push('M');                                                                  // 1800: again
          assert.deepEqual(states, expected);
        });
      });
    });

    describe('Confirm Entry', () => {
      for (const [answer, stays] of [['accept', true], ['dismiss', false]]) {
        test(`${stays ? 'OK stays on the page' : 'Cancel goes back'}`, async () => {
          const { context, page, dialogs } = await visitor({ answer });
          const from = `${base}/from.html?to=/snippets/confirm-entry.html`;
          await page.goto(from);
          // The visitor follows a link; after Cancel the snippet's page never finishes loading
          // in Firefox, so nothing waits for its load.
          await page.click('#go');
          await waitForUrl(page, () => dialogs.length === 1);
          await waitForUrl(page, stays ? snippet('confirm-entry') : from);
          assert.deepEqual(dialogs, [['confirm', 'Do you wish to continue?']]);
          await context.close();
        });
      }
    });

    describe('Welcome Cookie', () => {
      // Today, at a fixed time of day in UTC, and the greeting that names it.
      const at = (hours, minutes) => {
        const moment = new Date();
        moment.setUTCHours(hours, minutes, 9, 0);
        return moment;
      };
      const greeting = (moment, time) => {
        const [weekday, day, month, year] = moment.toUTCString().replace(',', '').split(' ');
        return `Welcome, Your last visit was on: ${weekday} ${month}, ${day} at ${time}, ${year}`;
      };

      for (const [hours, minutes, time] of [[3, 22, '03:22 AM'], [15, 7, '3:07 PM'], [12, 0, '12:00 PM']]) {
        test(`greets a first visit, keeps the cookie a year, and names the last visit: ${time}`, async () => {
          const moment = at(hours, minutes);
          const { context, page, dialogs, errors } = await visitor({ time: moment.toISOString() });
          await page.goto(snippet('welcome-cookie'));
          assert.deepEqual(dialogs, [['alert', 'Welcome, This is your first visit here.']]);
          const [cookie] = await page.cookies();
          assert.equal(cookie.name, 'nfti_date');
          const days = (cookie.expires * 1000 - moment.getTime()) / 86400000;
          assert.ok(days > 364 && days < 366, `the cookie expires in ${days} days`);

          await page.goto(snippet('welcome-cookie'));
          assert.equal(dialogs.length, 2);
          assert.equal(dialogs[1][1], greeting(moment, time));
          assert.deepEqual(errors, []);
          await context.close();
        });
      }

      test('other cookies without nfti_date: the cookie is written and no box is shown', async () => {
        const { context, page, dialogs } = await visitor();
        await page.goto(`${base}/from.html`);
        await page.evaluate(() => { document.cookie = 'other=1'; });
        await page.goto(snippet('welcome-cookie'));
        assert.deepEqual(dialogs, []);
        assert.ok((await page.cookies()).some((c) => c.name === 'nfti_date'));
        await context.close();
      });
    });

    describe('Marquee', () => {
      const message = 'A great way to get them to see somthing important';

      test('the browser reports "Netscape", so the message is written inside a blink element', async () => {
        await visit('marquee', {}, async ({ page }) => {
          const written = await page.evaluate(() => ({
            blink: document.querySelector('blink > i > font')?.textContent,
            size: document.querySelector('blink > i > font')?.getAttribute('size'),
            marquees: document.querySelectorAll('marquee').length,
          }));
          assert.deepEqual(written, { blink: message, size: '0', marquees: 0 });
          assert.ok((await page.evaluate(() => document.body.innerText)).includes(message));
        });
      });

      for (const [name, shown] of [['marquee', message], [marqueeBreakoutCase, marqueeBreakout]])
      test(`with scripting off the NOSCRIPT copy shows, in italics: ${JSON.stringify(shown)}`, async () => {
        // Firefox's remote protocol cannot switch scripting off for a page; a browser of its own
        // starts with it off.
        const scriptless = engine.name === 'Firefox'
          ? await launchExtra({ extraPrefsFirefox: { 'javascript.enabled': false } }) : browser;
        const context = await scriptless.createBrowserContext();
        const page = await context.newPage();
        if (scriptless === browser) await page.setJavaScriptEnabled(false);
        await page.goto(snippet(name));
        const seen = await page.evaluate(() => ({
          text: document.body.innerText,
          size: document.querySelector('noscript i font')?.getAttribute('size') ??
                document.querySelector('i font')?.getAttribute('size'),
          style: getComputedStyle(document.querySelector('i')).fontStyle,
        }));
        assert.deepEqual(seen, { text: shown, size: '0', style: 'italic' });
        await context.close();
        if (scriptless !== browser) await scriptless.close();
      });
    });

    // Expanding Window's link, in either form: its href and the address it hands its function are
    // the typed address as a UTF-8 page sends it, and its click does not follow it as well.
    const linkSendsItsAddress = (name, value, options) => visit(name, options, async ({ page }) => {
      const read = await page.evaluate(() => {
        const link = document.querySelector('a');
        let called;
        window.expandingWindow = (website) => { called = website; };
        return { href: link.getAttribute('href'), returned: link.onclick(), called };
      });
      assert.deepEqual(read, { href: sent(value), returned: false, called: sent(value) });
    });
    const linkShowsItsText = (name, value, options) => visit(name, options, async ({ page }) => {
      assert.equal(await page.evaluate(() => document.querySelector('a').textContent), inMarkup(value));
    });

    // Today's forms, each in the preview file and pasted into a page of today.
    for (const via of ['file', 'page'])
    describe(`today's forms (${via})`, () => {
      const at = (options = {}) => ({ ...options, via });
      const address = (name) => new URL('enter.html', snippet(name, via)).href;

      // Records whether each context menu was prevented, after the page's own handler.
      const recordMenus = () => {
        window.menus = [];
        window.addEventListener('contextmenu', (event) => menus.push(event.defaultPrevented));
      };
      const noRightClick = async (name, message) => {
        await visit(name, at({ init: recordMenus }), async ({ page, dialogs }) => {
          await page.mouse.click(200, 100, { button: 'right' });
          await page.waitForFunction(() => window.menus.length === 1);
          // Firefox's remote protocol has no context-menu key to press.
          if (engine.name === 'Chromium') {
            await page.keyboard.press('ContextMenu');
            await page.waitForFunction(() => window.menus.length === 2);
          }
          const menus = await page.evaluate(() => window.menus);
          assert.deepEqual(menus, menus.map(() => true), 'no context menu opens');
          assert.deepEqual(dialogs, menus.map(() => ['alert', asDialog(message)]));
        });
      };
      test('No Right Click: a right click shows the message and no context menu', async () => {
        await noRightClick('no-right-click.today', 'Sorry, you do not have permission to right click');
      });
      for (const { value, name } of todayAlertCases)
        test(`No Right Click text ${JSON.stringify(value)}`, async () => { await noRightClick(name, value); });

      // Samples the new window's outer size while it still shows its empty page; with
      // `stuck`, the window refuses every resize, as a browser that lets no page resize does.
      const sampleTheNewWindow = (stuck) => {
        const open = window.open;
        window.sizes = [];
        window.open = function (...args) {
          const popup = open.apply(this, args);
          if (stuck && popup) popup.resizeTo = () => {};
          const sample = () => {
            try {
              if (popup.location.href !== 'about:blank') return;
              sizes.push([popup.outerWidth, popup.outerHeight]);
            } catch { return; }  // the loaded page is of another origin
            setTimeout(sample, 2);
          };
          sample();
          return popup;
        };
      };
      // Clicks the link and waits for the page in the new window; gives that page, the sizes the
      // new window went through and the time from the click to the page.
      const expand = async ({ context, page }, name) => {
        await page.goto(snippet(name, via));
        const clicked = Date.now();
        await page.click('a');
        const target = await context.waitForTarget((t) => t.url() === address(name), { timeout: 60000 });
        const opened = await target.page();
        await opened.waitForFunction(() => document.body?.textContent === 'entered');
        const took = Date.now() - clicked;
        return { opened, took, sizes: await page.evaluate(() => sizes) };
      };
      test('Expanding Window: the new window grows down, then across, to the whole screen, then loads the address', async () => {
        const name = 'expanding-window.today';
        const visiting = await visitor({ init: [sampleTheNewWindow, false] });
        const { page, errors } = visiting;
        const { opened, sizes } = await expand(visiting, name);
        const [width, height] = await page.evaluate(() => [screen.availWidth, screen.availHeight]);
        const final = await opened.evaluate(() => [outerWidth, outerHeight, screenX, screenY, window.opener]);
        assert.equal(page.url(), snippet(name, via), 'the page itself stays');
        assert.deepEqual(errors, []);
        assert.ok(Math.abs(final[0] - width) <= 8 && Math.abs(final[1] - height) <= 8,
                  `final ${final.slice(0, 2)} of ${[width, height]}`);
        assert.deepEqual(final.slice(2), [0, 0, null], 'at the top left of the screen, cut off from its opener');
        const shown = sizes.filter(([w]) => w > 0);  // once on the screen
        const narrowest = Math.min(...shown.map(([w]) => w));
        const down = shown.filter(([w]) => w < narrowest + 50);
        const across = shown.filter(([w]) => w >= narrowest + 50);
        assert.ok(new Set(down.map(([, h]) => h)).size > 10, `grows down in steps: ${JSON.stringify(shown.slice(0, 30))}`);
        assert.ok(new Set(across.map(([w]) => w)).size > 10, 'then across in steps');
        assert.ok(across.every(([, h]) => h >= final[1] - 8), 'across only once at full height');
      });

      // The growth lasts about a second on a small screen and on an 8K one alike: the steps
      // follow the screen's size. The browser of each screen size is one of its own.
      if (via === 'page')
      for (const [width, height] of [[1280, 1024], [7680, 4320]])
        test(`Expanding Window: about a second from the click to the page on a ${width} x ${height} screen`, async () => {
          const sized = await launchExtra(engine.name === 'Chromium'
            ? { args: [...chromiumArguments, `--screen-info={${width}x${height}}`] }
            : { env: { ...environment, MOZ_HEADLESS_WIDTH: String(width), MOZ_HEADLESS_HEIGHT: String(height) } });
          const visiting = await visitor({ within: sized, init: [sampleTheNewWindow, false] });
          const { opened, took } = await expand(visiting, 'expanding-window.today');
          assert.deepEqual(await opened.evaluate(() => [screen.availWidth, screen.availHeight]), [width, height]);
          assert.ok(took > 500 && took < 3000, `${took} ms`);
        });

      test('Expanding Window: where the browser keeps the new window small, the page opens here', async () => {
        const name = 'expanding-window.today';
        // Firefox can refuse resizing by itself; Chromium cannot, so its window is made to refuse.
        const strict = engine.name === 'Firefox'
          ? await launchExtra({ extraPrefsFirefox: { 'dom.disable_window_move_resize': true } }) : browser;
        const init = [sampleTheNewWindow, engine.name === 'Chromium'];
        const { context, page, errors } = await visitor({ within: strict, init });
        await page.goto(snippet(name, via));
        await Promise.all([page.waitForNavigation({ timeout: 20000 }), page.click('a')]);
        assert.equal(page.url(), address(name));
        assert.equal(await page.evaluate(() => document.body.textContent), 'entered');
        for (let tries = 0; tries < 100 && (await context.pages()).length > 1; ++tries)
          await new Promise((resolve) => setTimeout(resolve, 50));
        assert.equal((await context.pages()).length, 1, 'the small window is closed');
        assert.deepEqual(errors, []);
      });

      test('Expanding Window: where the new window is refused, the link loads here, without an error', async () => {
        const name = 'expanding-window.today';
        await visit(name, at({ init: () => { window.open = () => null; } }), async ({ page, context }) => {
          await Promise.all([page.waitForNavigation(), page.click('a')]);
          assert.equal(page.url(), address(name));
          assert.equal(await page.evaluate(() => document.body.textContent), 'entered');
          assert.equal((await context.pages()).length, 1, 'no window of its own');
        });
      });

      // The link's click opens the new window for the link's own address.
      for (const { value, name } of todayAddressCases)
        test(`Expanding Window address ${JSON.stringify(value)}`, async () => {
          // A new window that grows at once and records the address it is sent to.
          const init = () => {
            window.open = () => ({ outerWidth: 1e6, outerHeight: 1e6, resizeTo() {}, setTimeout(grow) { grow(); },
                                   set location(to) { window.expandedTo = to; } });
          };
          await visit(name, at({ init }), async ({ page }) => {
            assert.equal(await page.evaluate(() => document.querySelector('a').getAttribute('href')), sent(value));
            await page.click('a');
            await page.waitForFunction(() => window.expandedTo);
            assert.equal(await page.evaluate(() => window.expandedTo), new URL(sent(value), snippet(name, via)).href);
          });
        });

      for (const { value, name } of todayLinkTextCases)
        test(`Expanding Window link text ${JSON.stringify(value)}`, async () => {
          await linkShowsItsText(name, value, at());
        });

      // The line fixed to the bottom of the window: its text, the status, its button, and
      // whether it is the topmost thing at the bottom, across the whole width.
      const statusLine = (page) => page.evaluate(() => {
        const line = [...document.body.children].find((e) => getComputedStyle(e).position === 'fixed');
        const box = line.getBoundingClientRect();
        const width = document.documentElement.clientWidth;
        const button = line.querySelector('button');
        return {
          text: line.firstChild.textContent, status: window.status,
          button: button.hidden ? null : button.textContent,
          placed: box.left === 0 && box.width === width && box.bottom === innerHeight && box.height > 10,
          seen: line.contains(document.elementFromPoint(width / 2, innerHeight - 3)),
        };
      });
      // The texts of the line each 50 ms from the load, for `ms` milliseconds.
      const statusTexts = async (page, runFor, ms) => {
        const texts = [];
        for (let t = 0; t < ms; t += 50) {
          const line = await statusLine(page);
          assert.ok(line.placed && line.seen, JSON.stringify(line));
          assert.equal(line.status, line.text);
          texts.push(line.text);
          await runFor(50);
        }
        return texts;
      };
      const slideMessage = 'My cool website';
      const slideCycle = [];
      for (let i = 1; i <= slideMessage.length; ++i) slideCycle.push(slideMessage.substring(0, i));
      for (let t = 750; t < 1000; t += 50) slideCycle.push(slideMessage);
      for (let i = 1; i <= slideMessage.length; ++i) slideCycle.push(slideMessage.substring(i));
      slideCycle.push('', 'M');
      test('Write and Slide: types and slides the text in a line fixed to the bottom of the window', async () => {
        await visit('write-and-slide.today', at({ time: '2024-01-01T00:00:00Z' }), async ({ page, runFor }) => {
          assert.deepEqual(await statusTexts(page, runFor, 1850), slideCycle);
          assert.equal((await statusLine(page)).button, 'Pause');
        });
      });
      test('Write and Slide: its button pauses the text and resumes it where it stood', async () => {
        await visit('write-and-slide.today', at({ time: '2024-01-01T00:00:00Z' }), async ({ page, runFor }) => {
          await runFor(300);
          // Clicked by its place: in a listing opened on its own (quirks mode) Firefox's remote
          // protocol takes the window for the page's height and finds the button outside it.
          const button = await page.evaluate(() => {
            const box = document.querySelector('body > div:last-child button').getBoundingClientRect();
            return [box.x + box.width / 2, box.y + box.height / 2];
          });
          await page.mouse.click(...button);
          const paused = await statusTexts(page, runFor, 1000);
          assert.deepEqual(paused, paused.map(() => 'My cool'));
          assert.equal((await statusLine(page)).button, 'Resume');
          await page.mouse.click(...button);
          assert.deepEqual((await statusTexts(page, runFor, 400)).slice(1, 3), ['My cool ', 'My cool w']);
          assert.equal((await statusLine(page)).button, 'Pause');
        });
      });
      if (via === 'page') test('Write and Slide: the page keeps room for the line, also under a CSS reset', async () => {
        for (const kind of ['page', 'reset'])
          await visit('write-and-slide.today', { via: kind }, async ({ page }) => {
            await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
            const { last, line } = await page.evaluate(() => ({
              last: [...document.body.querySelectorAll('h1, p')].pop().getBoundingClientRect().bottom,
              line: [...document.body.children].pop().getBoundingClientRect().top,
            }));
            assert.ok(last <= line, `${kind}: the page's last line ends at ${last}, the line starts at ${line}`);
          });
      });
      for (const { value, name } of todayStatusCases)
        test(`Write and Slide text ${JSON.stringify(value)}`, async () => {
          await visit(name, at({ time: '2024-01-01T00:00:00Z' }), async ({ page, runFor }) => {
            await runFor(50 * (value.length - 1));
            const line = await statusLine(page);
            assert.deepEqual([line.text, line.status], [value, value], 'typed out in full');
          });
        });

      // A visitor who asks for less motion, from the start or (where the browser's remote
      // protocol can change it: Chromium) after the page has loaded. Firefox's remote protocol
      // cannot emulate the preference; a browser of its own has it.
      const calmVisitor = async (options = {}) => {
        const calm = engine.name === 'Firefox'
          ? await launchExtra({ extraPrefsFirefox: { 'ui.prefersReducedMotion': 1 } }) : browser;
        const visiting = await visitor({ ...options, within: calm });
        const lessMotion = (on) => visiting.page.emulateMediaFeatures(
          [{ name: 'prefers-reduced-motion', value: on ? 'reduce' : 'no-preference' }]);
        if (calm === browser) await lessMotion(true);
        return { ...visiting, lessMotion: calm === browser ? lessMotion : null };
      };
      test('Write and Slide: for a visitor who asked for reduced motion, the whole text stands still', async () => {
        const { page, runFor, lessMotion } = await calmVisitor({ time: '2024-01-01T00:00:00Z' });
        await page.goto(snippet('write-and-slide.today', via));
        const still = await statusTexts(page, runFor, 500);
        assert.deepEqual(still, still.map(() => slideMessage));
        assert.equal((await statusLine(page)).button, null, 'nothing to pause');
        if (lessMotion) {
          const buttonShown = (shown) => page.waitForFunction(
            (shown) => document.querySelector('body > div:last-child button').hidden !== shown, {}, shown);
          await lessMotion(false);
          await buttonShown(true);
          assert.deepEqual(await statusTexts(page, runFor, 150), ['M', 'My', 'My ']);
          await lessMotion(true);
          await buttonShown(false);
          assert.deepEqual(await statusTexts(page, runFor, 150), [slideMessage, slideMessage, slideMessage]);
        }
      });

      // The marquee's line, its message and its button; where the message stands in its line at
      // moments of its animation (the browser's own clock, set by the test), in pixels from the
      // line's start (its left edge, its right edge on a right-to-left page), and the line's room.
      const marqueeAt = (page, moments) => page.evaluate((moments) => {
        const marquee = document.querySelector('div[data-marquee]');
        const line = marquee.firstElementChild;
        const message = line.firstElementChild;
        const [animation] = message.getAnimations();
        const rtl = getComputedStyle(line).direction === 'rtl';
        const room = line.clientWidth - message.offsetWidth;
        const duration = animation?.effect.getTiming().duration;
        const where = () => {
          const [box, lineBox] = [message.getBoundingClientRect(), line.getBoundingClientRect()];
          return rtl ? lineBox.right - box.right : box.left - lineBox.left;
        };
        const positions = animation ? moments.map((m) => { animation.currentTime = m * duration; return where(); }) : [];
        const button = marquee.querySelector('button');
        return {
          room, positions, still: !animation, left: where(), state: animation?.playState,
          button: button.hidden ? null : button.textContent,
          properties: animation?.effect.getKeyframes().flatMap((k) => Object.keys(k))
            .filter((p) => !['offset', 'computedOffset', 'easing', 'composite'].includes(p)),
          wraps: getComputedStyle(message).whiteSpace !== 'nowrap' && message.offsetWidth <= line.clientWidth,
          pageWidth: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
        };
      }, moments);
      const message = 'A great way to get them to see somthing important';
      // The message floats to the far end of its line and back, whatever the page's direction.
      const floatsBackAndForth = async (page, wider) => {
        const { room, positions, properties, pageWidth } = await marqueeAt(page, [0, 0.25, 0.5, 1, 1.25, 1.5, 2]);
        assert.ok(wider ? room < -100 : room > 100, `room ${room}`);
        const expected = [0, 0.25, 0.5, 1, 0.75, 0.5, 0].map((f) => f * room);
        positions.forEach((p, i) => assert.ok(Math.abs(p - expected[i]) < 2, `${positions} ~ ${expected}`));
        assert.deepEqual([...new Set(properties)], ['transform'], 'moved by a transform alone');
        assert.ok(pageWidth[0] <= pageWidth[1], `the page is not widened: ${pageWidth}`);
      };
      test('Marquee: the message floats back and forth in its line, first towards the right', async () => {
        await visit('marquee.today', at(), async ({ page }) => {
          const written = await page.evaluate(() => {
            const text = document.querySelector('div[data-marquee] i');
            const font = document.createElement('font');
            font.size = '0';
            document.body.append(font);
            const style = getComputedStyle(text);
            return { text: text.textContent, size: style.fontSize === getComputedStyle(font).fontSize,
                     style: style.fontStyle };
          });
          assert.deepEqual(written, { text: message, size: true, style: 'italic' });
          const start = (await marqueeAt(page, [])).left;
          await page.waitForFunction((start) => {
            const line = document.querySelector('div[data-marquee] > div');
            return line.firstElementChild.getBoundingClientRect().left > line.getBoundingClientRect().left + start + 5;
          }, {}, start);
          await floatsBackAndForth(page, false);
          if (engine.name === 'Chromium') {
            // A transform needs no layout: the page is laid out again no more than a few times in a second.
            const layouts = async () => (await page.metrics()).LayoutCount;
            const before = await layouts();
            await page.evaluate(() => new Promise((resolve) => {
              let frames = 0;
              const count = () => (++frames < 30 ? requestAnimationFrame(count) : resolve());
              requestAnimationFrame(count);
            }));
            const after = await layouts();
            assert.ok(after - before < 5, `${after - before} layouts in 30 frames`);
          }
        });
      });
      if (via === 'page')
      for (const [name, wider, kind] of [['marquee.today', false, 'rtl'], [todayMarqueeWideCase, true, 'page'],
                                         [todayMarqueeWideCase, true, 'rtl']])
        test(`Marquee: ${wider ? 'a message wider than the page floats the other way, and all of it is seen' : 'floats from the right'}, on a ${kind === 'rtl' ? 'right-to-left ' : ''}page`, async () => {
          await visit(name, { via: kind }, async ({ page }) => { await floatsBackAndForth(page, wider); });
        });

      test('Marquee: the pointer on the message or the focus in it pauses it; its button pauses and resumes it', async () => {
        await visit(todayMarqueeLinkCase, at(), async ({ page }) => {
          // Waits until the animation and the button show the state (events reach the page
          // after the input that caused them).
          const becomes = async (state, button) => {
            await page.waitForFunction((state, button) => {
              const marquee = document.querySelector('div[data-marquee]');
              const [animation] = marquee.querySelector('i').getAnimations();
              return animation.playState === state && marquee.querySelector('button').textContent === button;
            }, { timeout: 5000 }, state, button).catch(async () => {
              const { state: now, button: shown } = await marqueeAt(page, []);
              assert.fail(`${now} and "${shown}", not ${state} and "${button}"`);
            });
          };
          await becomes('running', 'Pause');
          await page.hover('div[data-marquee] i');
          await becomes('paused', 'Pause');
          await page.mouse.move(1, 300);
          await becomes('running', 'Pause');
          await page.focus('div[data-marquee] a');
          await becomes('paused', 'Pause');
          await page.focus('div[data-marquee] button');
          await becomes('running', 'Pause');
          await page.keyboard.press('Enter');
          await becomes('paused', 'Resume');
          await page.click('div[data-marquee] button');
          await becomes('running', 'Pause');
        });
      });

      test('Marquee: for a visitor who asked for reduced motion, the message stands still, wrapped in its line', async () => {
        for (const name of ['marquee.today', todayMarqueeWideCase]) {
          const { context, page, lessMotion } = await calmVisitor();
          await page.goto(snippet(name, via));
          const first = await marqueeAt(page, []);
          assert.deepEqual([first.still, first.button, first.wraps], [true, null, true], JSON.stringify(first));
          await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
          assert.equal((await marqueeAt(page, [])).left, first.left);
          if (lessMotion) {
            await lessMotion(false);
            await page.waitForFunction(() => document.querySelector('div[data-marquee] i').getAnimations().length === 1);
            await lessMotion(true);
            await page.waitForFunction(() => document.querySelector('div[data-marquee] i').getAnimations().length === 0);
          }
          await context.close();
        }
      });

      for (const [name, shown] of [['marquee.today', message], [todayMarqueeBreakoutCase, marqueeBreakout]])
      test(`Marquee: with scripting off the NOSCRIPT copy shows, in italics: ${JSON.stringify(shown)}`, async () => {
        const scriptless = engine.name === 'Firefox'
          ? await launchExtra({ extraPrefsFirefox: { 'javascript.enabled': false } }) : browser;
        const { context, page } = await visitor({ within: scriptless });
        if (scriptless === browser) await page.setJavaScriptEnabled(false);
        await page.goto(snippet(name, via));
        const seen = await page.evaluate(() => {
          const copy = getComputedStyle(document.querySelector('i'));
          const font = document.createElement('font');
          font.size = '0';
          document.body.append(font);
          return { text: document.body.innerText.replace(/^A page of today\n+/, '').trim(),
                   size: copy.fontSize === getComputedStyle(font).fontSize, style: copy.fontStyle };
        });
        assert.deepEqual(seen, { text: shown, size: true, style: 'italic' });
        await context.close();
        if (scriptless !== browser) await scriptless.close();
      });

      if (via === 'page') test('Marquee: each font size as <font size> shows it', async () => {
        for (const { value, name } of todayMarqueeSizeCases)
          await visit(name, at(), async ({ page }) => {
            const same = await page.evaluate((size) => {
              const font = document.createElement('font');
              font.size = size;
              document.body.append(font);
              return getComputedStyle(document.querySelector('div[data-marquee] i')).fontSize ===
                     getComputedStyle(font).fontSize;
            }, value);
            assert.ok(same, `size ${value}`);
          });
      });

      // Records what scripts give innerHTML, so that the message is seen exactly as it arrives.
      const recordMarkup = () => {
        const innerHTML = Object.getOwnPropertyDescriptor(Element.prototype, 'innerHTML');
        window.written = [];
        Object.defineProperty(Element.prototype, 'innerHTML', {
          ...innerHTML, set(markup) { written.push(markup); innerHTML.set.call(this, markup); },
        });
      };
      for (const { value, name } of todayMarqueeCases)
        test(`Marquee message ${JSON.stringify(value)}`, async () => {
          await visit(name, at({ init: recordMarkup }), async ({ page }) => {
            // The message is the template's markup, copied: no markup is written from a string.
            assert.deepEqual(await page.evaluate(() => written), []);
            if (plainValues.includes(value))
              assert.equal(await page.evaluate(() => document.querySelector('div[data-marquee] i').textContent), value);
          });
        });

      test('Marquee message markup becomes elements, and cannot end the NOSCRIPT copy', async () => {
        await visit(todayMarqueeMarkupCase, at(), async ({ page }) => {
          const text = await page.evaluate(() => {
            const written = document.querySelector('div[data-marquee] i');
            return [written.querySelector('b')?.textContent, written.querySelector('u')?.textContent,
                    written.textContent];
          });
          assert.deepEqual(text, ['bold', 'under', 'bold & under']);
        });
        await visit(todayMarqueeBreakoutCase, at(), async ({ page }) => {
          const text = await page.evaluate(() => document.body.innerText);
          assert.deepEqual([text.split('before').length, text.split('after').length], [2, 2], text);
        });
      });

      // The rows of the table: each row's cells, as [tag, text].
      const browserTable = (page) => page.evaluate(() => ({
        rows: [...document.querySelectorAll('tr')].map((tr) => [...tr.cells].map((c) => [c.tagName, c.textContent])),
        caption: document.querySelector('table > caption')?.textContent,
        platform: navigator.userAgentData?.platform || 'Linux',
      }));
      const tableOf = (name, platform, version) => [
        [['TH', 'Browser Name : '], ['TD', name]],
        [['TH', 'Platform Name : '], ['TD', platform]],
        [['TH', 'Browser Version : '], ['TD', version]],
      ];
      test("Browser Information: the browser's own name and version, in a table built where the script stands", async () => {
        const version = (await browser.version()).match(/(\d+)\./)[1];
        // Chromium tells its brand in secure contexts, which file: and 127.0.0.1 both are.
        const name = { Chromium: 'Chromium', Firefox: 'Firefox' }[engine.name];
        await visit('browser-information.today', at(), async ({ page }) => {
          const { rows, caption, platform } = await browserTable(page);
          assert.equal(caption, 'Your Browser Information');
          assert.deepEqual(rows, tableOf(name, platform, version));
          // Run again after the page has loaded, it still builds its table, before itself.
          const later = await page.evaluate(() => {
            const script = document.createElement('script');
            script.textContent = document.querySelector('script').textContent;
            document.body.append(script);
            return script.previousElementSibling.tagName;
          });
          assert.equal(later, 'TABLE');
          assert.equal((await browserTable(page)).rows.length, 6);
        });
      });
      if (via === 'page')
      test('Browser Information: each browser by its own name and major version', async () => {
        for (const [agent, brands, name, version] of userAgents)
          await visit('browser-information.today', at({ init: pretend(agent, brands) }), async ({ page }) => {
            const { rows } = await browserTable(page);
            assert.deepEqual([rows[0][1][1], rows[2][1][1]], [name, version], agent);
          });
      });

      if (via === 'page') test('no name leaks into the page: each form keeps its names to itself', async () => {
        const recordNames = () => { window.namesBefore = Object.getOwnPropertyNames(window); };
        for (const [name, own] of todaysForms)
          await visit(name, at({ init: recordNames, time: '2024-01-01T00:00:00Z' }), async ({ page, runFor }) => {
            await runFor(2000);
            const added = await page.evaluate(() => Object.getOwnPropertyNames(window)
              .filter((n) => !namesBefore.includes(n) && n !== 'namesBefore' && n !== '__clock'));
            assert.deepEqual(added, own, name);
          });
      });

      if (via === 'page') test('valid HTML after the scripts ran (the Nu Html Checker)', async () => {
        const pages = [];
        for (const [name] of todaysForms)
          await visit(name, at({ time: '2024-01-01T00:00:00Z' }), async ({ page, runFor }) => {
            await runFor(500);
            pages.push([name, await page.evaluate(() => `<!DOCTYPE html>\n${document.documentElement.outerHTML}`)]);
          });
        assert.deepEqual(nuMessages(pages), []);
      });
    });
    // Markup typed unfinished, in a page with paragraphs after the snippet: the snippet's own
    // element (the link, the blink element, the marquee's line) holds all of it, shown as typed,
    // and ends where it should; the page after it is neither inside it, nor in a comment, nor
    // slanted by an element the markup left open.
    describe('typed markup keeps to its place', () => {
      for (const { script, place, today, value, shown, name } of unfinishedCases)
        test(`${script}${today ? " (today's form)" : ''}: ${JSON.stringify(value)}`, async () => {
          await visit(name, { via: 'reset' }, async ({ page }) => {
            const seen = await page.evaluate((selector) => {
              const element = document.querySelector(selector);
              const paragraphs = document.querySelectorAll('body > p');
              const last = paragraphs[paragraphs.length - 1];
              return { text: element?.textContent, paragraphs: paragraphs.length, inside: element?.contains(last),
                       style: last && getComputedStyle(last).fontStyle };
            }, place);
            assert.deepEqual(seen, { text: shown, paragraphs: 80, inside: false, style: 'normal' });
          });
        });
    });

    // The same values in the page served without a declared encoding and in the file itself.
    for (const via of ['http', 'file'])
    describe(`typed text stands for itself (${via})`, () => {
      const at = (options = {}) => ({ ...options, via });
      // document.title gives its text with whitespace collapsed.
      const collapsed = (text) => text.replace(/[\t\n\f\r ]+/g, ' ').trim();
      for (const { value, name } of titleCases)
        test(`title bar message ${JSON.stringify(value)}`, async () => {
          await visit(name, at({ time: '2024-01-01T00:00:00Z' }), async ({ page }) => {
            assert.equal(await page.evaluate(() => message[0]), value);
            assert.equal(await page.title(), collapsed(`||||||====||| ${value} -----`));
          });
        });

      for (const { value, name } of faceCases)
        test(`font face ${JSON.stringify(value)}`, async () => {
          await visit(name, at({ time: '2024-01-01T00:00:00Z' }), async ({ page }) => {
            assert.deepEqual(await page.$$eval('center font', (all) => all.map((f) => f.getAttribute('face'))),
                             [value, value]);
          });
        });

      // The browser calls itself Internet Explorer here, so that a right press shows the text.
      const asExplorer = () => {
        Object.defineProperty(Navigator.prototype, 'appName', { get: () => 'Microsoft Internet Explorer' });
      };
      for (const { value, name } of alertCases)
        test(`No Right Click text ${JSON.stringify(value)}`, async () => {
          await visit(name, at({ init: asExplorer }), async ({ page, dialogs }) => {
            assert.equal(await page.evaluate(() => { window.event = { button: 2 }; return right({}); }), false);
            assert.deepEqual(dialogs, [['alert', asDialog(value)]]);
          });
        });

      for (const { value, name } of addressCases)
        test(`Expanding Window address ${JSON.stringify(value)}`, async () => {
          await linkSendsItsAddress(name, value, at());
        });

      for (const { value, name } of linkTextCases)
        test(`Expanding Window link text ${JSON.stringify(value)}`, async () => {
          await linkShowsItsText(name, value, at());
        });

      for (const { value, name } of statusCases)
        test(`Write and Slide text ${JSON.stringify(value)}`, async () => {
          await visit(name, at({ time: '2024-01-01T00:00:00Z' }), async ({ page, runFor }) => {
            assert.equal(await page.evaluate(() => Message), value);
            await runFor(50 * (value.length - 1));
            assert.equal(await page.evaluate(() => window.status), value, 'typed out in full');
          });
        });

      for (const { value, name } of confirmCases)
        test(`Confirm Entry question ${JSON.stringify(value)}`, async () => {
          await visit(name, at(), async ({ dialogs }) => {
            assert.deepEqual(dialogs, [['confirm', asDialog(value)]]);
          });
        });

      // The script writes the message as markup: a visitor sees its text, its markup as markup, and
      // what it leaves unfinished as text.
      const shownOfMarkup = { 'a</script>b': 'a</script>b', '<!-- not a comment': '<!-- not a comment',
                              '&amp; & <b>bold</b>': '& & bold' };
      for (const { value, name } of marqueeCases)
        test(`Marquee message ${JSON.stringify(value)}`, async () => {
          await visit(name, at(), async ({ page }) => {
            if (!value.includes('<')) assert.equal(await page.evaluate(() => mesg), value);
            const shown = plainValues.includes(value) ? value : shownOfMarkup[value];
            if (shown !== undefined)
              assert.equal(await page.evaluate(() => document.querySelector('blink font').textContent), shown);
          });
        });

      test('Marquee message markup becomes elements', async () => {
        await visit(marqueeMarkupCase, at(), async ({ page }) => {
          const font = await page.evaluate(() => {
            const written = document.querySelector('blink > i > font');
            return [written.querySelector('b')?.textContent, written.querySelector('u')?.textContent,
                    written.textContent];
          });
          assert.deepEqual(font, ['bold', 'under', 'bold & under']);
        });
      });

      test('a Marquee message cannot end the NOSCRIPT copy: with scripting on it shows once', async () => {
        await visit(marqueeBreakoutCase, at(), async ({ page }) => {
          const text = await page.evaluate(() => document.body.innerText);
          assert.deepEqual([text.split('before').length, text.split('after').length], [2, 2], text);
        });
      });

      test('a Random Page address reaches the server as from a UTF-8 page', async () => {
        const { context, page } = await visitor();
        landed.length = 0;
        await page.goto(snippet(randomForeignCase, via), { waitUntil: 'domcontentloaded' });
        await waitForUrl(page, (url) => url.startsWith(`${base}/landing/`));
        assert.deepEqual(landed, [sent(foreignPath)]);
        await context.close();
      });

      if (via === 'http') test('Random Page entries, blank lines left out', async () => {
        // The page starts to leave at once, for an answer that keeps it: its load never ends in
        // Firefox, so the test waits only for the document.
        await visit(randomHostileCase, { waitUntil: 'domcontentloaded' }, async ({ page }) => {
          assert.deepEqual(await page.evaluate(() => [howMany, page]),
                           [randomEntries.length - 1, randomEntries.map(sent)]);
        });
      });
    });
  });
}
