// The generated snippets at work in Debian's Chromium: each listing comes from the program's own
// generators (the listings tool), is served from 127.0.0.1, and is checked for what a visitor
// sees. Timers and dates are driven by Playwright's clock, so nothing waits on real time.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

const listings = mkdtempSync(join(tmpdir(), 'snippets-'));
const images = process.env.IMAGES_FOLDER;
let server;
let base;
let browser;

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

// /snippets/NAME.html is a listing; /images/ holds the day pictures and the Week Day Image
// listing, as the preview does; /from.html?to=PATH is a page that links to PATH.
function serve(request, response) {
  const url = new URL(request.url, base);
  const send = (body, type = 'text/html') => {
    response.writeHead(200, { 'Content-Type': type });
    response.end(body);
  };
  try {
    if (url.pathname === '/from.html')
      return send(`<html><body><a id="go" href="${url.searchParams.get('to')}">go</a></body></html>`);
    if (url.pathname === '/snippets/enter.html') return send('<html><body>entered</body></html>');
    if (url.pathname === '/images/week-day-image.html')
      return send(readFileSync(join(listings, 'week-day-image.html')));
    const image = url.pathname.match(/^\/images\/(\w+\.jpg)$/);
    if (image) return send(readFileSync(join(images, image[1])), 'image/jpeg');
    const listing = url.pathname.match(/^\/snippets\/([\w-]+\.html)$/);
    if (listing) return send(readFileSync(join(listings, listing[1])));
  } catch {}
  response.writeHead(404);
  response.end();
}

before(async () => {
  execFileSync(process.env.LISTINGS_TOOL, [listings]);
  server = createServer(serve);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
  const isRoot = process.getuid?.() === 0;
  browser = await chromium.launch({
    executablePath: findOnPath('chromium', 'chromium-browser', 'google-chrome'),
    chromiumSandbox: !isRoot,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(listings, { recursive: true, force: true });
});

// A fresh visitor: new cookies and history, and when `time` (UTC) is given, a clock that stands
// still at it until the test moves it on.
async function visitor(options = {}) {
  const context = await browser.newContext({ timezoneId: 'UTC', ...options.context });
  const page = await context.newPage();
  if (options.time) {
    const time = new Date(options.time);
    await page.clock.install({ time: new Date(time.getTime() - 1000) });
    await page.clock.pauseAt(time);
  }
  return { context, page };
}

const snippet = (name) => `${base}/snippets/${name}.html`;

describe('Dynamic Title Bar', () => {
  test('cycles the title through the eight patterns with the four messages, 200 ms a step', async () => {
    const patterns = ['||||||====||| ', '|||=|||===||| ', '|||==|||==||| ', '|||===|||=||| ',
                      '|||====|||||| ', '|||===|||=||| ', '|||==|||==||| ', '|||=|||===||| '];
    const expected = (step) =>
      `${patterns[step % 16 % 8]}Message ${Math.floor(step / 16) % 4 + 1} -----`;
    const { context, page } = await visitor({ time: '2024-01-01T00:00:00Z' });
    await page.goto(snippet('dynamic-title-bar'));
    for (let step = 0; step <= 66; ++step) {
      assert.equal(await page.title(), expected(step), `after ${step} steps`);
      await page.clock.runFor(199);
      assert.equal(await page.title(), expected(step), `just before step ${step + 1}`);
      await page.clock.runFor(1);
    }
    await context.close();
  });
});

describe('Week Day Image', () => {
  for (const [day, time] of [['sunday', '2024-01-07T12:00:00Z'], ['saturday', '2024-01-13T23:30:00Z']]) {
    test(`writes the image of the day: ${day}`, async () => {
      const { context, page } = await visitor({ time });
      await page.goto(`${base}/images/week-day-image.html`);
      const images = await page.$$eval('img', (all) =>
        all.map((img) => ({ src: img.getAttribute('src'), width: img.naturalWidth })));
      assert.equal(images.length, 1);
      assert.equal(images[0].src, `${day}.jpg`);
      assert.ok(images[0].width > 0, 'the example picture loads from the images folder');
      await context.close();
    });
  }
});

describe('Date and Time Stamp', () => {
  for (const [time, date, clock] of [['2024-03-07T00:00:00Z', '3/7/2024', '12:00 A.M.'],
                                     ['2024-03-07T12:30:00Z', '3/7/2024', '12:30 P.M.'],
                                     ['2024-12-25T21:05:00Z', '12/25/2024', '9:05 P.M.']]) {
    test(`writes ${date} and ${clock} in the chosen faces and sizes`, async () => {
      const { context, page } = await visitor({ time });
      await page.goto(snippet('date-and-time-stamp'));
      const fonts = await page.$$eval('center font', (all) =>
        all.map((f) => [f.getAttribute('size'), f.getAttribute('face'), f.textContent]));
      assert.deepEqual(fonts, [['2', 'Arial', date], ['0', 'Arial', clock]]);
      assert.equal(await page.$$eval('center br', (all) => all.length), 1);
      await context.close();
    });
  }
});

describe('No Right Click', () => {
  test('installs its handler; in Chromium (appName "Netscape") right presses return false, silently', async () => {
    const { context, page } = await visitor();
    const dialogs = [];
    page.on('dialog', (dialog) => { dialogs.push(dialog.message()); dialog.dismiss(); });
    await page.goto(snippet('no-right-click'));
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
    await context.close();
  });
});

describe('Expanding Window', () => {
  test('without a truthy document.all the link loads its address in the same window', async () => {
    const { context, page } = await visitor();
    await page.goto(snippet('expanding-window'));
    assert.equal(await page.evaluate(() => Boolean(document.all)), false);
    const popups = [];
    context.on('page', (opened) => popups.push(opened));
    await Promise.all([page.waitForURL(`${base}/snippets/enter.html`), page.click('text=Click here to enter')]);
    assert.equal(await page.textContent('body'), 'entered');
    assert.equal(popups.length, 0);
    await context.close();
  });
});

describe('Random Page', () => {
  test('sends the visitor to one of the listed addresses, each of them in turn', async () => {
    const addresses = ['https://www.example.com/', 'https://www.example.org/news/today.html'];
    const reached = new Set();
    const { context, page } = await visitor();
    await context.route(/example\.(com|org)/, (route) =>
      route.fulfill({ contentType: 'text/html', body: 'landed' }));
    for (let visit = 0; visit < 40 && reached.size < 2; ++visit) {
      await page.goto(snippet('random-page'));
      await page.waitForURL((url) => addresses.includes(url.href));
      reached.add(page.url());
    }
    assert.deepEqual([...reached].sort(), addresses);
    await context.close();
  });

  test('with an empty list the visitor stays on the page and nothing hangs', async () => {
    const { context, page } = await visitor({ time: '2024-01-01T00:00:00Z' });
    await page.goto(snippet('random-page-empty'));
    await page.clock.runFor(1000);
    assert.deepEqual(await page.evaluate(() => [howMany, typeof quo, location.pathname]),
                     [-1, 'undefined', '/snippets/random-page-empty.html']);
    await context.close();
  });
});

describe('Browser Information', () => {
  test('shows the four rows in order', async () => {
    const { context, page } = await visitor();
    await page.goto(snippet('browser-information'));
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
    await context.close();
  });
});

describe('Referrer', () => {
  test('shows the referring address as text when reached by a link', async () => {
    const { context, page } = await visitor();
    const from = `${base}/from.html?to=/snippets/referrer.html&a=1`;
    await page.goto(from);
    await Promise.all([page.waitForURL(snippet('referrer')), page.click('#go')]);
    assert.equal(await page.innerText('body'), `Thanks for visiting us from ${from}`);
    await context.close();
  });

  test('escapes ampersands and angle brackets; they never become markup', async () => {
    const { context, page } = await visitor();
    const referrer = 'http://x.test/?a=<b>bold</b>&amp;"q"';
    await page.addInitScript((value) => {
      Object.defineProperty(Document.prototype, 'referrer', { get: () => value });
    }, referrer);
    await page.goto(snippet('referrer'));
    assert.equal(await page.innerText('body'), `Thanks for visiting us from ${referrer}`);
    assert.equal(await page.evaluate(() => document.querySelectorAll('b').length), 0);
    await context.close();
  });

  test('shows nothing when opened directly', async () => {
    const { context, page } = await visitor();
    await page.goto(snippet('referrer'));
    assert.equal(await page.innerText('body'), '');
    await context.close();
  });
});

describe('Write and Slide', () => {
  test('types the text into window.status, holds it, slides it out, and starts again', async () => {
    const message = 'My cool website';
    const { context, page } = await visitor({ time: '2024-01-01T00:00:00Z' });
    await page.goto(snippet('write-and-slide'));
    const states = [];
    for (let t = 0; t <= 1800; t += 50) {
      states.push(await page.evaluate(() => window.status));
      await page.clock.runFor(50);
    }
    const expected = [];
    for (let i = 1; i <= message.length; ++i) expected.push(message.substring(0, i));  // 0..700 ms
    for (let t = 750; t < 1000; t += 50) expected.push(message);                        // held 300 ms
    for (let i = 1; i <= message.length; ++i) expected.push(message.substring(i));     // 1000..1700
    expected.push('');                                                                   // 1750
    expected.push('M');                                                                  // 1800: again
    assert.deepEqual(states, expected);
    await context.close();
  });
});

describe('Confirm Entry', () => {
  for (const [answer, stays] of [['accept', true], ['dismiss', false]]) {
    test(`${answer === 'accept' ? 'OK stays on the page' : 'Cancel goes back'}`, async () => {
      const { context, page } = await visitor();
      await page.goto(`${base}/from.html?to=/`);
      const asked = [];
      page.on('dialog', (dialog) => { asked.push([dialog.type(), dialog.message()]); dialog[answer](); });
      await page.goto(snippet('confirm-entry'));
      if (!stays) await page.waitForURL(`${base}/from.html?to=/`);
      assert.deepEqual(asked, [['confirm', 'Do you wish to continue?']]);
      assert.equal(page.url(), stays ? snippet('confirm-entry') : `${base}/from.html?to=/`);
      await context.close();
    });
  }
});

describe('Welcome Cookie', () => {
  test('greets a first visit, keeps the cookie a year, and greets the later visit over HTTP', async () => {
    const { context, page } = await visitor();
    const messages = [];
    page.on('dialog', (dialog) => { messages.push(dialog.message()); dialog.accept(); });
    await page.goto(snippet('welcome-cookie'));
    assert.deepEqual(messages, ['Welcome, This is your first visit here.']);
    const [cookie] = await context.cookies();
    assert.equal(cookie.name, 'nfti_date');
    const days = (cookie.expires * 1000 - Date.now()) / 86400000;
    assert.ok(days > 364 && days < 366, `the cookie expires in ${days} days`);

    await page.goto(snippet('welcome-cookie'));
    assert.equal(messages.length, 2);
    // Chromium writes dates as "Sun Dec 22 2026 10:15:00 GMT+0000 (...)", not in the field order
    // the snippet reads, so the year stands where the hour is expected.
    assert.match(messages[1], /^Welcome, Your last visit was on: \w{3} \w{3}, \d{1,2} at \d+:undefined PM, GMT\+0000$/);
    await context.close();
  });

  test('other cookies without nfti_date: the cookie is written and no box is shown', async () => {
    const { context, page } = await visitor();
    await context.addCookies([{ name: 'other', value: '1', url: base }]);
    const messages = [];
    page.on('dialog', (dialog) => { messages.push(dialog.message()); dialog.accept(); });
    await page.goto(snippet('welcome-cookie'));
    assert.deepEqual(messages, []);
    assert.ok((await context.cookies()).some((c) => c.name === 'nfti_date'));
    await context.close();
  });
});

describe('Marquee', () => {
  const message = 'A great way to get them to see somthing important';

  test('Chromium reports "Netscape", so the message is written inside a blink element', async () => {
    const { context, page } = await visitor();
    await page.goto(snippet('marquee'));
    const written = await page.evaluate(() => ({
      blink: document.querySelector('blink > i > font')?.textContent,
      size: document.querySelector('blink > i > font')?.getAttribute('size'),
      marquees: document.querySelectorAll('marquee').length,
    }));
    assert.deepEqual(written, { blink: message, size: '0', marquees: 0 });
    assert.ok((await page.innerText('body')).includes(message));
    await context.close();
  });

  test('with scripting off the NOSCRIPT copy shows, in italics', async () => {
    const { context, page } = await visitor({ context: { javaScriptEnabled: false } });
    await page.goto(snippet('marquee'));
    assert.equal(await page.innerText('body'), message);
    assert.equal(await page.locator('noscript i font').getAttribute('size'), '0');
    assert.equal(await page.locator('noscript i').evaluate((i) => getComputedStyle(i).fontStyle),
                 'italic');
    await context.close();
  });
});
