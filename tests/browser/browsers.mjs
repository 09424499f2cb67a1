// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium and Firefox ESR as the browser tests launch them through puppeteer-core
// (Chromium over CDP, Firefox over WebDriver BiDi): the programs found on PATH, never a browser
// of puppeteer's own, both in UTC, so that the dates the snippets write are the same everywhere.

import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

export function findOnPath(...names) {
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

const isRoot = process.getuid?.() === 0;
export const environment = { ...process.env, TZ: 'UTC' };
// Chromium reaches for no host of its own (this machine may have no network); as root it starts
// only without its sandbox.
export const chromiumArguments = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                           '--disable-component-update', '--disable-sync', ...(isRoot ? ['--no-sandbox'] : [])];

export const engines = [
  {
    name: 'Chromium',
    launch: (options = {}) => puppeteer.launch({
      browser: 'chrome',
      executablePath: findOnPath('chromium', 'chromium-browser', 'google-chrome'),
      env: environment,
      args: chromiumArguments,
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
