// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's forms of all the scripts on a page of a careful site, in Debian's Chromium and
// Firefox ESR: served with the policy of hashes only that each listing's own instructions give
// (script-src with those hashes, object-src 'none', Trusted Types required), each does its job
// with no policy violation, no page error and no console error; axe finds nothing in the page
// that it does not find without the snippet; timers and animations stop while the page is hidden
// and go on where they stood; their scripts pass ESLint and the page is valid HTML.

import { after, afterEach, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ESLint } from 'eslint';
import js from '@eslint/js';
import globals from 'globals';
import { engines, findOnPath } from './browsers.mjs';
import { installClock } from './clock.mjs';

const listings = mkdtempSync(join(tmpdir(), 'today-'));
const images = process.env.IMAGES_FOLDER;
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
let server;
let base;


// Every script's today's form, as the program's generators write them (its listings tool, which
// names each by its script's id).
execFileSync(process.env.LISTINGS_TOOL, [listings]);
const ids = readdirSync(listings).filter((file) => file.endsWith('.today.html'))
  .map((file) => file.slice(0, -'.today.html'.length)).sort();
if (ids.length === 0) throw new Error("the listings tool wrote no today's form");
const listingOf = (name) => readFileSync(join(listings, `${name}.html`), 'latin1');

// The policy line the listing's instructions give, and its hashes.
function policyOf(listing) {
  const line = listing.match(/^\s*(script-src (?:'sha256-[A-Za-z0-9+/]+=*' ?)+; object-src 'none'; require-trusted-types-for 'script')$/m);
  if (!line) throw new Error('the listing names no policy');
  return line[1];
}

// A page of a careful site: its content in a main landmark, the listing's parts where its
// installation comments put them; without a listing, the same page with nothing of it.
function pageOfToday(listing = '') {
  const parts = { HEAD: [], BODY: [] };
  let part = null;
  for (const line of listing.split('\r\n')) {
    const step = line.match(/^<!-- STEP \w+: .* (HEAD|BODY)\b/);
    if (step) part = parts[step[1]];
    else if (part) part.push(line);
  }
  return ['<!DOCTYPE html>', '<html lang="en">', '<head>', '<meta charset="utf-8">', '<title>A page of today</title>',
          ...parts.HEAD, '</head>', '<body>', '<main>', '<h1>A page of today</h1>', ...parts.BODY,
          '<p><a href="#end">A link at the end of the page</a></p>', '</main>', '</body>', '</html>', ''].join('\n');
}

// /strict/NAME.html: the listing in a page of today under its own policy; /plain/NAME.html: the
// same without a policy; /bare.html: the page without a listing. Pictures of the days are beside
// every page; /from.html?to=PATH links to PATH; /landing/ is where Random Page sends the visitor.
function serve(request, response) {
  const url = new URL(request.url, base);
  const send = (body, headers = {}) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', ...headers });
    response.end(body);
  };
  try {
    if (url.pathname === '/bare.html') return send(pageOfToday());
    if (url.pathname === '/from.html')
      return send(`<!DOCTYPE html><title>from</title><a id="go" href="${url.searchParams.get('to')}">go</a>`);
    if (url.pathname.startsWith('/landing/')) return send('<!DOCTYPE html><title>landed</title>landed');
    const picture = url.pathname.match(/\/(\w+day\.jpg)$/);
    if (picture) {
      response.writeHead(200, { 'Content-Type': 'image/jpeg' });
      return response.end(readFileSync(join(images, picture[1])));
    }
    const page = url.pathname.match(/^\/(strict|plain)\/([\w.-]+)\.html$/);
    if (page) {
      const listing = listingOf(page[2]);
      return send(pageOfToday(listing), page[1] === 'strict' ? { 'Content-Security-Policy': policyOf(listing) } : {});
    }
  } catch {}
  response.writeHead(204);
  response.end();
}

before(async () => {
  server = createServer(serve);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
  const cases = [
    { name: 'random-local.today', script: 'Random Page', today: true,
      values: { addresses: `${base}/landing/a.html\n${base}/landing/b.html` } },
    { name: 'random-empty.today', script: 'Random Page', today: true, values: { addresses: '' } },
  ];
  writeFileSync(join(listings, 'cases.json'), JSON.stringify(cases));
  execFileSync(process.env.LISTINGS_TOOL, [listings, join(listings, 'cases.json')]);
});

after(() => {
  server?.close();
  rmSync(listings, { recursive: true, force: true });
});

describe("today's forms as a web author checks them", () => {
  test('each listing names the hash of each of its scripts, as the browser computes it', async () => {
    const { createHash } = await import('node:crypto');
    for (const id of ids) {
      const listing = listingOf(`${id}.today`);
      const scripts = [...listing.replace(/\r\n/g, '\n').matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
      const hashes = scripts.map((s) => `'sha256-${createHash('sha256').update(s, 'utf8').digest('base64')}'`);
      assert.ok(scripts.length > 0, id);
      assert.equal(policyOf(listing).split(';')[0], `script-src ${hashes.join(' ')}`, id);
    }
  });
  const eslint = new ESLint({
    overrideConfigFile: true,
    overrideConfig: {
      languageOptions: { ecmaVersion: 'latest', sourceType: 'script', globals: globals.browser },
      rules: { ...js.configs.recommended.rules, 'no-undef': 'error', 'no-implicit-globals': 'error',
               'no-implied-eval': 'error', 'no-eval': 'error', 'no-new-func': 'error' },
    },
  });
  for (const id of ids)
    test(`ESLint: ${id}.today`, async () => {
      const scripts = [...listingOf(`${id}.today`).matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
      for (const [result] of await Promise.all(scripts.map((script) => eslint.lintText(script))))
        assert.deepEqual(result.messages.map((m) => `${m.line}: ${m.ruleId}: ${m.message}`), []);
    });
  test('valid HTML in a page of today (the Nu Html Checker)', () => {
    const folder = mkdtempSync(join(tmpdir(), 'nu-'));
    try {
      const files = ids.map((id) => {
        const file = join(folder, `${id}.today.html`);
        writeFileSync(file, pageOfToday(listingOf(`${id}.today`)));
        return file;
      });
      const vnu = join(dirname(fileURLToPath(import.meta.url)), 'node_modules/vnu-jar/build/dist/vnu.jar');
      const report = execFileSync(findOnPath('java'), ['-jar', vnu, '--format', 'json', '--stdout',
                                                       '--exit-zero-always', ...files], { encoding: 'utf8' });
      const messages = JSON.parse(report).messages.filter((m) => m.type === 'error' || m.subType === 'warning')
        .map((m) => `${basename(m.url ?? '')}: ${m.message} ${m.extract ?? ''}`);
      assert.deepEqual(messages, []);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

// Records the page's policy violations, before its own scripts run.
function recordViolations() {
  window.violations = [];
  document.addEventListener('securitypolicyviolation', (e) =>
    window.violations.push(`${e.violatedDirective} ${e.blockedURI} ${e.sample}`));
}

// Waits until `check` (run in the page) gives something truthy, and gives it.
async function until(page, check, ...args) {
  for (let tries = 0; tries < 200; ++tries) {
    const result = await page.evaluate(check, ...args).catch(() => null);
    if (result) return result;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`never: ${check}`);
}

const dialogsSeen = async (dialogs, count) => {
  for (let tries = 0; tries < 200 && dialogs.length < count; ++tries)
    await new Promise((resolve) => setTimeout(resolve, 50));
  return dialogs;
};

// What each snippet does, seen by a visitor: `open` loads the page (by default the strict one).
const jobs = {
  'dynamic-title-bar': async ({ page }) => {
    const first = await until(page, () => / Message 1 -----$/.test(document.title) && document.title);
    await until(page, (first) => document.title !== first && document.title, first);
  },
  'week-day-image': async ({ page }) => {
    const picture = await until(page, () => {
      const img = document.querySelector('main img');
      return img?.complete && { src: img.getAttribute('src'), alt: img.alt, size: [img.width, img.height],
                                natural: [img.naturalWidth, img.naturalHeight],
                                day: ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday',
                                      'Saturday'][new Date().getDay()] };
    });
    assert.equal(picture.src, `${picture.day.toLowerCase()}.jpg`);
    assert.ok(picture.alt.includes(picture.day), picture.alt);
    assert.deepEqual(picture.size, picture.natural, 'its width and height are the picture\'s');
  },
  'date-and-time-stamp': async ({ page }) => {
    const lines = await until(page, () => [...document.querySelectorAll('main > div > div')].map((d) =>
      [d.textContent, getComputedStyle(d).fontFamily, getComputedStyle(d.parentNode).textAlign]));
    assert.match(lines[0][0], /^\d{1,2}\/\d{1,2}\/\d{4}$/);
    assert.match(lines[1][0], /^(1[0-2]|[1-9]):[0-5]\d [AP]\.M\.$/);
    assert.deepEqual(lines.map((l) => l.slice(1)), [['Arial', 'center'], ['Arial', 'center']]);
  },
  'no-right-click': async ({ page, dialogs }) => {
    await page.mouse.click(200, 100, { button: 'right' });
    assert.deepEqual(await dialogsSeen(dialogs, 1),
                     [['alert', 'Sorry, you do not have permission to right click']]);
  },
  'expanding-window': async ({ page }) => {
    await page.click('main a[data-expanding-window]');
    const opened = await until(page, () => window.opened);
    assert.deepEqual(opened, ['', '', 'left=0,top=0,width=1,height=1,scrollbars=yes']);
  },
  'random-page': async ({ page }) => {
    for (let tries = 0; tries < 200 && !page.url().startsWith(`${base}/landing/`); ++tries)
      await new Promise((resolve) => setTimeout(resolve, 50));
    assert.match(page.url(), /\/landing\/[ab]\.html$/);
  },
  'browser-information': async ({ page }) => {
    const table = await until(page, () => document.querySelector('main table') && {
      caption: document.querySelector('main table caption').textContent,
      rows: [...document.querySelectorAll('main tr')].map((tr) => tr.cells[0].textContent),
      platform: document.querySelectorAll('main td')[1].textContent,
    });
    assert.deepEqual(table, { caption: 'Your Browser Information', platform: 'Linux',
                              rows: ['Browser Name : ', 'Platform Name : ', 'Browser Version : '] });
  },
  referrer: async ({ page }) => {
    const from = `${base}/from.html?to=/strict/referrer.today.html`;
    await page.goto(from);
    await Promise.all([page.waitForNavigation(), page.click('#go')]);
    const text = await until(page, () => document.querySelector('main').textContent.includes('Thanks') &&
                                         document.querySelector('main').textContent);
    assert.ok(text.includes(`Thanks for visiting us from ${from}`), text);
  },
  'write-and-slide': async ({ page }) => {
    const first = await until(page, () => document.querySelector('[role=region] span')?.textContent);
    await until(page, (first) => document.querySelector('[role=region] span').textContent !== first, first);
    const button = await page.evaluate(() => {
      const b = document.querySelector('[role=region] button');
      return [b.getAttribute('aria-label'), b.offsetWidth >= 24 && b.offsetHeight >= 24];
    });
    assert.deepEqual(button, ['Pause the status line', true]);
  },
  'confirm-entry': async ({ page, dialogs }) => {
    assert.deepEqual(await dialogsSeen(dialogs, 1), [['confirm', 'Do you wish to continue?']]);
    assert.match(page.url(), /\/strict\/confirm-entry\.today\.html$/);
  },
  'welcome-cookie': async ({ page, dialogs }) => {
    await dialogsSeen(dialogs, 1);
    await page.reload();
    await dialogsSeen(dialogs, 2);
    assert.equal(dialogs[0][1], 'Welcome, This is your first visit here.');
    assert.match(dialogs[1][1], /^Welcome, Your last visit was on: \w{3} \w{3} \d{1,2} \d{4} at (1[0-2]|[1-9]):\d\d [AP]M$/);
  },
  marquee: async ({ page }) => {
    const marquee = await until(page, () => {
      const box = document.querySelector('div[data-marquee]');
      const [animation] = box?.querySelector('i').getAnimations() ?? [];
      return animation?.playState === 'running' && {
        text: box.querySelector('i').textContent, button: box.querySelector('button').getAttribute('aria-label') };
    });
    assert.deepEqual(marquee, { text: 'A great way to get them to see somthing important',
                                button: 'Pause the scrolling message' });
  },
};
const listingFor = (id) => (id === 'random-page' ? 'random-local.today' : `${id}.today`);

// The page's visibility as the test sets it (window.__hide), and a count of timer callbacks run.
function controlVisibility() {
  let hidden = false;
  Object.defineProperty(Document.prototype, 'hidden', { get: () => hidden, configurable: true });
  Object.defineProperty(Document.prototype, 'visibilityState', { get: () => (hidden ? 'hidden' : 'visible'),
                                                                 configurable: true });
  window.__hide = (state) => {
    hidden = state;
    document.dispatchEvent(new Event('visibilitychange'));
  };
  const later = window.setTimeout;
  window.timerRuns = 0;
  window.setTimeout = (callback, ...rest) => later((...args) => { window.timerRuns++; callback(...args); }, ...rest);
}

for (const { name: engine, launch } of engines)
  describe(engine, () => {
    let browser;
    const opened = [];
    before(async () => { browser = await launch(); });
    afterEach(async () => { while (opened.length) await opened.pop().close().catch(() => {}); });
    after(async () => { await browser?.close(); });

    async function visitor(...inits) {
      const context = await browser.createBrowserContext();
      opened.push(context);
      const page = await context.newPage();
      const seen = { page, dialogs: [], errors: [], console: [] };
      page.on('dialog', (dialog) => { seen.dialogs.push([dialog.type(), dialog.message()]); dialog.accept(); });
      page.on('pageerror', (error) => seen.errors.push(String(error.message ?? error)));
      page.on('console', (message) => { if (message.type() === 'error') seen.console.push(message.text()); });
      for (const init of [recordViolations, ...inits]) await page.evaluateOnNewDocument(...[init].flat());
      return seen;
    }

    for (const id of ids)
      test(`${id}: does its job under a policy of its hashes only`, async () => {
        // Expanding Window's new window records how it was asked for, and stays empty.
        const stubbed = () => {
          window.open = (...args) => { window.opened = args; return { resizeTo() {}, setTimeout() {}, close() {} }; };
        };
        const seen = await visitor(...(id === 'expanding-window' ? [stubbed] : []));
        if (id !== 'referrer') await seen.page.goto(`${base}/strict/${listingFor(id)}.html`);
        await jobs[id](seen);
        const violations = id === 'random-page' ? [] : await seen.page.evaluate(() => window.violations);
        assert.deepEqual({ violations, errors: seen.errors, console: seen.console },
                         { violations: [], errors: [], console: [] });
      });

    // axe in the page without a policy (axe itself writes markup), with the snippet and without.
    const axeViolations = async (url) => {
      const { page } = await visitor();
      await page.goto(url);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      await page.evaluate(axeSource);
      return page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] }))
        .violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}`)));
    };
    test('axe finds nothing in any snippet that the page has not without it', async () => {
      const without = await axeViolations(`${base}/bare.html`);
      for (const id of ids) {
        const name = id === 'random-page' ? 'random-empty.today' : `${id}.today`;
        const found = (await axeViolations(`${base}/plain/${name}.html`)).filter((v) => !without.includes(v));
        assert.deepEqual(found, [], id);
      }
    });

    test('Write and Slide keeps the focused link above its line', async () => {
      const { page } = await visitor();
      await page.setViewport?.({ width: 800, height: 200 }).catch(() => {});
      await page.goto(`${base}/plain/write-and-slide.today.html`);
      await until(page, () => !!document.querySelector('[role=region]'));
      const seen = await page.evaluate(() => {
        const link = document.querySelector('a[href="#end"]');
        for (let i = 0; i < 40; ++i) {
          const line = document.createElement('p');
          line.textContent = `Line ${i + 1} of the page`;
          document.querySelector('h1').after(line);
        }
        link.focus();
        return [link.getBoundingClientRect().bottom, document.querySelector('[role=region]').getBoundingClientRect().top];
      });
      assert.ok(seen[0] <= seen[1], `the link ends at ${seen[0]}, the line starts at ${seen[1]}`);
    });

    // Each timer or animation: what it shows, how many timer callbacks ran.
    const timed = {
      'dynamic-title-bar': () => document.title,
      'write-and-slide': () => document.querySelector('[role=region] span')?.textContent,
    };
    for (const [id, shown] of Object.entries(timed))
      test(`${id}: no timer runs while the page is hidden; it goes on where it stood`, async () => {
        const { page } = await visitor([installClock, Date.parse('2024-01-01T00:00:00Z')], controlVisibility);
        await page.goto(`${base}/plain/${id}.today.html`, { waitUntil: 'load' });
        const runFor = (ms) => page.evaluate((ms) => window.__clock.runFor(ms), ms);
        await runFor(1000);
        const visible = await page.evaluate(() => window.timerRuns);
        await page.evaluate(() => window.__hide(true));
        const stood = await page.evaluate(shown);
        await runFor(5000);
        assert.deepEqual([await page.evaluate(() => window.timerRuns), await page.evaluate(shown)], [visible, stood]);
        await page.evaluate(() => window.__hide(false));
        await runFor(1000);
        assert.ok(await page.evaluate(() => window.timerRuns) > visible, 'runs again once shown');
        assert.notEqual(await page.evaluate(shown), stood);
        assert.ok(visible > 3, `${visible} runs while visible`);
      });
    test('marquee: its animation pauses while the page is hidden and goes on where it stood', async () => {
      const { page } = await visitor(controlVisibility);
      await page.goto(`${base}/plain/marquee.today.html`);
      const animation = () => {
        const [running] = document.querySelector('div[data-marquee] i').getAnimations();
        return [running.playState, running.currentTime];
      };
      await until(page, () => document.querySelector('div[data-marquee] i')?.getAnimations()[0]?.currentTime > 100);
      await page.evaluate(() => window.__hide(true));
      const [state, at] = await page.evaluate(animation);
      assert.equal(state, 'paused');
      await page.evaluate(() => window.__hide(false));
      const [again, from] = await page.evaluate(animation);
      assert.equal(again, 'running');
      assert.ok(from >= at && from < at + 1000, `from ${at} on: ${from}`);
    });
  });
