// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that the test drives, installed into every page before the page's own scripts: `Date`
// stands still at the given moment and timers run only when the test moves the clock on with
// `__clock.runFor(ms)`, each at its moment and in order. The same in every browser, so nothing
// waits on real time.
export function installClock(start) {
  const RealDate = Date;
  let now = start;
  let nextId = 1;
  const timers = new Map();

  function FakeDate(...parts) {
    if (!new.target) return new RealDate(now).toString();
    return parts.length ? new RealDate(...parts) : new RealDate(now);
  }
  FakeDate.prototype = RealDate.prototype;
  FakeDate.now = () => now;
  FakeDate.parse = RealDate.parse;
  FakeDate.UTC = RealDate.UTC;
  window.Date = FakeDate;

  const schedule = (callback, delay, args, repeats) => {
    const wait = Math.max(0, Number(delay) || 0);
    timers.set(nextId, { at: now + wait, every: repeats ? Math.max(1, wait) : 0, callback, args });
    return nextId++;
  };
  window.setTimeout = (callback, delay, ...args) => schedule(callback, delay, args, false);
  window.setInterval = (callback, delay, ...args) => schedule(callback, delay, args, true);
  window.clearTimeout = window.clearInterval = (id) => timers.delete(id);

  const due = (end) => {
    let first = null;
    for (const [id, timer] of timers)
      if (timer.at <= end && (!first || timer.at < first[1].at)) first = [id, timer];
    return first;
  };
  window.__clock = {
    runFor(ms) {
      const end = now + ms;
      for (let next = due(end); next; next = due(end)) {
        const [id, timer] = next;
        now = timer.at;
        if (timer.every) timer.at += timer.every;
        else timers.delete(id);
        // Old scripts pass their callback as a string of code, run in the global scope.
        if (typeof timer.callback === 'string') (0, eval)(timer.callback);
        else timer.callback(...timer.args);
      }
      now = end;
    },
  };
}
