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
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { installClock } from './clock.mjs';

const listings = mkdtempSync(join(tmpdir(), 'snippets-'));
const images = process.env.IMAGES_FOLDER;
const isRoot = process.getuid?.() === 0;
let server;
let base;

function findOnPath(...names) {
  for (const name of names)
    for (const folder of (process.env.PATH ?? '').split(delimiter)) {
      const candidate = join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {}
    }
  throw new Error(`none of ${names.join(', ')} is on PATH`);
}

// Both browsers run in UTC, so the dates the snippets write are the same everywhere.
const environment = { ...process.env, TZ: 'UTC' };
const engines = [
  {
    name: 'Chromium',
    launch: (options = {}) => puppeteer.launch({
      browser: 'chrome',
      executablePath: findOnPath('chromium', 'chromium-browser', 'google-chrome'),
      env: environment,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', ...(isRoot ? ['--no-sandbox'] : [])],
      ...options,
    }),
  },
  {
    name: 'Firefox',
    launch: (options = {}) => puppeteer.launch({
      browser: 'firefox',
      executablePath: findOnPath('firefox-esr', 'firefox'),
      env: environment,
      ...options,
    }),
  },
];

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
const hostile = (input, script, valuesOf, list = hostileValues, today = false) =>
  list.map((value, i) => ({ value, name: addCase(`${input}-${i}`, script, valuesOf(value), today) }));

const titleCases = hostile('title', 'Dynamic Title Bar', (v) => ({ Edit1: v }));
const faceCases = hostile('face', 'Date and Time Stamp', (v) => ({ ComboBox1: v, ComboBox2: v }));
const alertCases = hostile('alert', 'No Right Click', (v) => ({ Edit5: v }));
const addressCases = hostile('address', 'Expanding Window', (v) => ({ Edit6: v }));
const linkTextCases = hostile('link-text', 'Expanding Window', (v) => ({ Edit7: v }),
                              [...plainValues, ...controlValues]);
const statusCases = hostile('status', 'Write and Slide', (v) => ({ Edit8: v }));
const confirmCases = hostile('confirm', 'Confirm Entry', (v) => ({ Edit9: v }));
const marqueeCases = hostile('marquee', 'Marquee', (v) => ({ Edit10: v }));
const marqueeMarkupCase = addCase('marquee-markup', 'Marquee', { Edit10: marqueeMarkup });
const marqueeBreakout = 'before</noscript>after';
const marqueeBreakoutCase = addCase('marquee-breakout', 'Marquee', { Edit10: marqueeBreakout });
// The same values in today's forms.
const today = (input, script, valuesOf, list = hostileValues) =>
  hostile(`today-${input}`, script, valuesOf, list, true);
const todayAlertCases = today('alert', 'No Right Click', (v) => ({ Edit5: v }));
const todayAddressCases = today('address', 'Expanding Window', (v) => ({ Edit6: v }));
const todayLinkTextCases = today('link-text', 'Expanding Window', (v) => ({ Edit7: v }),
                                 [...plainValues, ...controlValues]);
const todayStatusCases = today('status', 'Write and Slide', (v) => ({ Edit8: v }));
const todayMarqueeCases = today('marquee', 'Marquee', (v) => ({ Edit10: v }));
const todayMarqueeMarkupCase = addCase('today-marquee-markup', 'Marquee', { Edit10: marqueeMarkup }, true);
const todayMarqueeBreakoutCase = addCase('today-marquee-breakout', 'Marquee', { Edit10: marqueeBreakout }, true);
const todayMarqueeWideCase = addCase('today-marquee-wide', 'Marquee',
                                     { Edit10: 'A message wider than the page. '.repeat(40) }, true);
// Relative addresses, so that following one stays on this server, which answers 204 and so
// leaves the visitor on the page; blank lines between them are no entries.
// A CR in the address list is a line break like any other.
const randomEntries = hostileValues.flatMap((v) => `page/${v}`.split('\r'));
const randomHostileCase = addCase('random-hostile', 'Random Page',
                                  { Memo1: ['', ...randomEntries, '   ', ''].join('\n') });
const randomBlankCase = addCase('random-blank', 'Random Page', { Memo1: '\n  \n\t\n' });
// Filled in once the server's port is known.
let randomLocalCase, randomForeignCase;
const foreignPath = '/landing/日本?q=日本&c=€&d=é';
// The addresses the landing pages were asked for, as they reached the server.
const landed = [];

// A page of today with the listing's parts where its installation comments put them: each
// "STEP ..." comment names the HEAD or the BODY of the page, and the lines after it go there.
function pageOfToday(listing) {
  const parts = { HEAD: [], BODY: [] };
  let part = null;
  for (const line of listing.split('\r\n')) {
    const step = line.match(/^<!-- STEP \w+: .* (HEAD|BODY)\b/);
    if (step) part = parts[step[1]];
    else if (part) part.push(line);
  }
  if (!parts.HEAD.length && !parts.BODY.length) throw new Error('the listing names no place');
  return ['<!DOCTYPE html>', '<html lang="en">', '<head>', '<meta charset="utf-8">',
          '<title>A page of today</title>', ...parts.HEAD, '</head>', '<body>',
          '<h1>A page of today</h1>', ...parts.BODY, '</body>', '</html>', ''].join('\n');
}

const entered = '<html><body>entered</body></html>';

// /snippets/NAME.html is a listing; /today/NAME.html is the listing pasted into a page of today; /images/ holds the day pictures and the Week Day Image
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
    if (['/snippets/enter.html', '/today/enter.html'].includes(url.pathname)) return send(entered);
    const pasted = url.pathname.match(/^\/today\/([\w.-]+)\.html$/);
    if (pasted)
      return send(pageOfToday(readFileSync(join(listings, `${pasted[1]}.html`), 'latin1')),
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
                            { Memo1: `${base}/landing/a.html\n${base}/landing/b.html` });
  randomForeignCase = addCase('random-foreign', 'Random Page', { Memo1: `${base}${foreignPath}` });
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
  http: `${base}/snippets/${name}.html`,
})[via];

// Waits until the page's address passes the check, for navigations that no call waits for.
async function waitForUrl(page, check) {
  const passes = typeof check === 'string' ? (url) => url === check : check;
  for (let tries = 0; tries < 200 && !passes(page.url()); ++tries)
    await new Promise((resolve) => setTimeout(resolve, 50));
  assert.ok(passes(page.url()), page.url());
}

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
    // at it until the test moves it on (`runFor`); `init` runs in the page before its scripts;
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
      if (init) await page.evaluateOnNewDocument(init);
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

      // Samples the new window's outer size while it still shows its empty page.
      const sampleTheNewWindow = () => {
        const open = window.open;
        window.sizes = [];
        window.open = function (...args) {
          const popup = open.apply(this, args);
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
      test('Expanding Window: the new window grows down, then across, then loads the address', async () => {
        const name = 'expanding-window.today';
        const { context, page, errors } = await visitor({ init: sampleTheNewWindow });
        await page.goto(snippet(name, via));
        const [width, height] = await page.evaluate(() => [screen.availWidth, screen.availHeight]);
        await page.click('a');
        const target = await context.waitForTarget((t) => t.url() === address(name), { timeout: 60000 });
        const opened = await target.page();
        await opened.waitForFunction(() => document.body?.textContent === 'entered');
        const final = await opened.evaluate(() => [outerWidth, outerHeight, screenX, screenY]);
        const sizes = await page.evaluate(() => sizes);
        assert.equal(page.url(), snippet(name, via), 'the page itself stays');
        assert.deepEqual(errors, []);
        // The last width is the Part's last step below the available width; the height the
        // first step at or above the available height, as far as the browser allows.
        assert.ok(final[0] > width - 8 && final[0] <= width, `final width ${final[0]} of ${width}`);
        assert.ok(Math.abs(final[1] - height) <= 1, `final height ${final[1]} of ${height}`);
        assert.deepEqual(final.slice(2), [0, 0], 'at the top left of the screen');
        const shown = sizes.filter(([w]) => w > 0);  // once on the screen
        const narrowest = Math.min(...shown.map(([w]) => w));
        const down = shown.filter(([w]) => w < narrowest + 50);
        const across = shown.filter(([w]) => w >= narrowest + 50);
        assert.ok(new Set(down.map(([, h]) => h)).size > 20, `grows down in steps: ${JSON.stringify(shown.slice(0, 30))}`);
        assert.ok(new Set(across.map(([w]) => w)).size > 20, 'then across in steps');
        assert.ok(across.every(([, h]) => h >= final[1] - 1), 'across only once at full height');
        assert.ok(Math.max(...down.map(([, h]) => h)) >= final[1] - 1);
        await context.close();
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

      for (const { value, name } of todayAddressCases)
        test(`Expanding Window address ${JSON.stringify(value)}`, async () => {
          await linkSendsItsAddress(name, value, at());
        });

      for (const { value, name } of todayLinkTextCases)
        test(`Expanding Window link text ${JSON.stringify(value)}`, async () => {
          await linkShowsItsText(name, value, at());
        });

      // The line fixed to the bottom of the window: its text, the status, and whether it is the
      // topmost thing at the bottom, across the whole width.
      const statusLine = (page) => page.evaluate(() => {
        const line = [...document.body.children].find((e) => getComputedStyle(e).position === 'fixed');
        const box = line.getBoundingClientRect();
        const width = document.documentElement.clientWidth;
        return {
          text: line.textContent, status: window.status,
          placed: box.left === 0 && box.width === width && box.bottom === innerHeight && box.height > 10,
          seen: document.elementFromPoint(width / 2, innerHeight - 3) === line,
        };
      });
      test('Write and Slide: types and slides the text in a line fixed to the bottom of the window', async () => {
        const message = 'My cool website';
        await visit('write-and-slide.today', at({ time: '2024-01-01T00:00:00Z' }), async ({ page, runFor }) => {
          const states = [];
          for (let t = 0; t <= 1800; t += 50) {
            const line = await statusLine(page);
            assert.ok(line.placed && line.seen, JSON.stringify(line));
            assert.equal(line.status, line.text);
            states.push(line.text);
            await runFor(50);
          }
          const expected = [];
          for (let i = 1; i <= message.length; ++i) expected.push(message.substring(0, i));
          for (let t = 750; t < 1000; t += 50) expected.push(message);
          for (let i = 1; i <= message.length; ++i) expected.push(message.substring(i));
          expected.push('', 'M');
          assert.deepEqual(states, expected);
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

      // Where the message stands in its track at moments of its animation (the browser's own
      // clock, set by the test), in pixels from the track's left edge, and its track's room.
      const marqueeAt = (page, moments) => page.evaluate((moments) => {
        const track = document.querySelector('div[data-marquee]');
        const message = track.firstElementChild;
        const [animation] = message.getAnimations();
        const room = track.clientWidth - message.offsetWidth;
        const duration = animation?.effect.getTiming().duration;
        const where = () => message.getBoundingClientRect().left - track.getBoundingClientRect().left;
        const positions = animation ? moments.map((m) => { animation.currentTime = m * duration; return where(); }) : [];
        return { room, positions, still: !animation, left: where() };
      }, moments);
      const message = 'A great way to get them to see somthing important';
      test('Marquee: the message floats back and forth across the page, first towards the right', async () => {
        await visit('marquee.today', at(), async ({ page }) => {
          const written = await page.evaluate(() => {
            const font = document.querySelector('div[data-marquee] i > font');
            return { text: font.textContent, size: font.getAttribute('size'),
                     style: getComputedStyle(font).fontStyle };
          });
          assert.deepEqual(written, { text: message, size: '0', style: 'italic' });
          const start = (await marqueeAt(page, [])).left;
          await page.waitForFunction((start) => {
            const track = document.querySelector('div[data-marquee]');
            return track.firstElementChild.getBoundingClientRect().left > track.getBoundingClientRect().left + start + 5;
          }, {}, start);
          const { room, positions } = await marqueeAt(page, [0, 0.25, 0.5, 1, 1.25, 1.5, 2]);
          assert.ok(room > 100, `room ${room}`);
          const expected = [0, 0.25, 0.5, 1, 0.75, 0.5, 0].map((f) => f * room);
          positions.forEach((p, i) => assert.ok(Math.abs(p - expected[i]) < 2, `${positions} ~ ${expected}`));
        });
      });

      test('Marquee: a message wider than the page floats the other way, and all of it is seen', async () => {
        await visit(todayMarqueeWideCase, at(), async ({ page }) => {
          const { room, positions } = await marqueeAt(page, [0, 0.5, 1, 1.5, 2]);
          assert.ok(room < -100, `room ${room}`);
          const expected = [0, 0.5, 1, 0.5, 0].map((f) => f * room);
          positions.forEach((p, i) => assert.ok(Math.abs(p - expected[i]) < 2, `${positions} ~ ${expected}`));
        });
      });

      test('Marquee: for a visitor who asked for reduced motion, the message stands still', async () => {
        // Firefox's remote protocol cannot emulate the preference; a browser of its own has it.
        const calm = engine.name === 'Firefox'
          ? await launchExtra({ extraPrefsFirefox: { 'ui.prefersReducedMotion': 1 } }) : browser;
        const { context, page } = await visitor({ within: calm });
        if (calm === browser) await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
        await page.goto(snippet('marquee.today', via));
        const first = await marqueeAt(page, []);
        await new Promise((resolve) => setTimeout(resolve, 300));
        const later = await marqueeAt(page, []);
        assert.deepEqual([first.still, later.left], [true, first.left]);
        assert.ok((await page.evaluate(() => document.body.innerText)).includes(message));
        await context.close();
        if (calm !== browser) await calm.close();
      });

      for (const [name, shown] of [['marquee.today', message], [todayMarqueeBreakoutCase, marqueeBreakout]])
      test(`Marquee: with scripting off the NOSCRIPT copy shows, in italics: ${JSON.stringify(shown)}`, async () => {
        const scriptless = engine.name === 'Firefox'
          ? await launchExtra({ extraPrefsFirefox: { 'javascript.enabled': false } }) : browser;
        const { context, page } = await visitor({ within: scriptless });
        if (scriptless === browser) await page.setJavaScriptEnabled(false);
        await page.goto(snippet(name, via));
        const seen = await page.evaluate(() => ({
          text: document.body.innerText.replace(/^A page of today\n+/, ''),
          size: document.querySelector('i font').getAttribute('size'),
          style: getComputedStyle(document.querySelector('i')).fontStyle,
        }));
        assert.deepEqual(seen, { text: shown, size: '0', style: 'italic' });
        await context.close();
        if (scriptless !== browser) await scriptless.close();
      });

      for (const { value, name } of todayMarqueeCases)
        test(`Marquee message ${JSON.stringify(value)}`, async () => {
          await visit(name, at(), async ({ page }) => {
            assert.equal(await page.evaluate(() => mesg), value);
            if (plainValues.includes(value))
              assert.equal(await page.evaluate(() => document.querySelector('div[data-marquee] font').textContent), value);
          });
        });

      test('Marquee message markup becomes elements, and cannot end the NOSCRIPT copy', async () => {
        await visit(todayMarqueeMarkupCase, at(), async ({ page }) => {
          const font = await page.evaluate(() => {
            const written = document.querySelector('div[data-marquee] i > font');
            return [written.querySelector('b')?.textContent, written.querySelector('u')?.textContent,
                    written.textContent];
          });
          assert.deepEqual(font, ['bold', 'under', 'bold & under']);
        });
        await visit(todayMarqueeBreakoutCase, at(), async ({ page }) => {
          const text = await page.evaluate(() => document.body.innerText);
          assert.deepEqual([text.split('before').length, text.split('after').length], [2, 2], text);
        });
      });

      test("Browser Information: the browser's own name and version", async () => {
        const version = (await browser.version()).match(/(\d+)\./)[1];
        const name = { Chromium: 'Chrome', Firefox: 'Firefox' }[engine.name];
        await visit('browser-information.today', at(), async ({ page }) => {
          const { rows, caption, platform } = await page.evaluate(() => ({
            rows: [...document.querySelectorAll('tr')].map((tr) => [...tr.cells].map((td) => td.textContent)),
            caption: document.querySelector('caption').textContent,
            platform: navigator.platform,
          }));
          assert.equal(caption, 'Your Browser Informations');
          assert.deepEqual(rows, [
            ['Browser Name : ', name],
            ['Platform Name : ', platform],
            ['Browser Version : ', version],
            ['Is Java enabled ? : ', 'No'],
          ]);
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

      for (const { value, name } of marqueeCases)
        test(`Marquee message ${JSON.stringify(value)}`, async () => {
          await visit(name, at(), async ({ page }) => {
            assert.equal(await page.evaluate(() => mesg), value);
            if (plainValues.includes(value))
              assert.equal(await page.evaluate(() => document.querySelector('blink font').textContent), value);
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
