// Browser tests of the page's lessons, run by browser_test.mjs: the
// "Examples" list, links that start the page replaying a session
// (#replay=), and "Copy link".
//
// An example's terminal must show exactly what the native program shows when
// it replays the same file (tests/e2e/examples/NAME.out, whose last newline
// is the program ending there for want of input), and the program must wait
// for nothing before that pause: the whole graph comes from the file.
import fs from 'node:fs';
import path from 'node:path';

import { EXAMPLES } from '../../web/examples.js';
import { MAX_REPLAY_BYTES, encodeBase64Url } from '../../web/share_link.js';

const PAUSE = 'Press any key to continue . . . ';

/**
 * The lesson tests, as entries of browser_test.mjs's TESTS. `helpers` are
 * its root folder, its nextWait and expectEnd, and its menu text (read only
 * once the tests run).
 */
export function lessonTests(helpers) {
  const { root, nextWait, expectEnd } = helpers;
  const examplesDir = path.join(root, 'examples');
  const transcript = (file) =>
    fs.readFileSync(path.join(root, 'tests/e2e/examples', file.replace(/\.txt$/, '.out')), 'utf8').slice(0, -1);
  const link = (url, bytes) => `${url}#replay=${encodeBase64Url(bytes)}`;

  // Marks the page's latest run, so that nextRun can wait for another.
  const markRun = (page) => page.evaluate(() => {
    window.lessonRunBefore = window.quorin.session;
  });

  // Waits for a run other than the marked one to have loaded the program;
  // its arguments.
  async function nextRun(page) {
    await page.waitForFunction(
      () => window.quorin.session !== window.lessonRunBefore && window.quorin.session?.module,
      { timeout: 15000, polling: 20 },
    );
    return page.evaluate(() => window.quorin.session.args);
  }

  // A page of its own at `address`, with the terminal probe once loaded.
  async function openPage(page, address) {
    const other = await page.browser().newPage();
    const errors = [];
    other.on('pageerror', (error) => errors.push(error.message));
    await other.goto(address, { waitUntil: 'load' });
    await other.waitForFunction(() => window.quorin?.session?.module, { timeout: 30000 });
    const { installTerminalProbe } = await import('./terminal_probe.mjs');
    await other.evaluate(installTerminalProbe);
    return { other, errors };
  }

  const status = (page) => page.$eval('#status', (element) => element.textContent);
  const text = (page) => page.evaluate(() => window.terminalProbe.text());

  // At the first wait of a replay: the pause, with nothing waited for before.
  async function stopsAtThePause(page, what) {
    const wait = await nextWait(page, 0);
    if (wait.ended || wait.state !== 'key' || wait.waits !== 1) {
      throw new Error(`${what}: the first wait is ${JSON.stringify(wait)}, not the pause`);
    }
    const shown = await text(page);
    if (!shown.endsWith(PAUSE)) {
      throw new Error(`${what}: the terminal ends with ${JSON.stringify(shown.slice(-120))}`);
    }
    return shown;
  }

  // Every example of the list, chosen as a person does: its transcript, the
  // stop at the pause, and the keyboard at the menu after it. The list is
  // labelled Examples for assistive technology and offers examples/ whole.
  async function everyExample(page) {
    const labelled = await page.$('::-p-aria([name="Examples"][role="combobox"])');
    if (labelled === null || !(await labelled.evaluate((element) => element.id === 'examples'))) {
      throw new Error('no list is named "Examples" for assistive technology');
    }
    const offered = await page.$$eval('#examples option', (options) => options.map((option) => option.value));
    const files = fs.readdirSync(examplesDir).filter((name) => name.endsWith('.txt')).sort();
    if (JSON.stringify(offered.slice(1).sort()) !== JSON.stringify(files) || offered[0] !== '') {
      throw new Error(`the list offers ${JSON.stringify(offered)}, examples/ holds ${JSON.stringify(files)}`);
    }
    for (const { file, title } of EXAMPLES) {
      await page.evaluate(() => window.terminalProbe.forget());
      await markRun(page);
      await page.select('#examples', file);
      const args = await nextRun(page);
      if (!args.includes('--replay')) {
        throw new Error(`${file}: the program was started with ${JSON.stringify(args)}`);
      }
      const shown = await stopsAtThePause(page, file);
      if (shown !== transcript(file)) {
        throw new Error(`${file}: the terminal shows ${JSON.stringify(shown.slice(-300))}`);
      }
      const said = await status(page);
      if (!said.includes(`replaying the example "${title}"`)) {
        throw new Error(`${file}: the page says ${JSON.stringify(said)}`);
      }
      await page.keyboard.type('k');
      await expectEnd(page, 1, `${PAUSE.trimEnd()}\n${helpers.menu}Load Demo Num:`, `${file}: the menu after the pause`);
    }
  }

  // The Dijkstra worked example as a link, opened in a new page: the same
  // screen as the example's, up to the pause. "Start again" then starts the
  // program without it, and takes it out of the address.
  async function dijkstraLink(page) {
    const file = 'dijkstra-worked-example.txt';
    const address = link(page.url().replace(/#.*/, ''), fs.readFileSync(path.join(examplesDir, file)));
    const { other, errors } = await openPage(page, address);
    try {
      const shown = await stopsAtThePause(other, 'the link');
      // The probe came after the first screens: the last one must match.
      if (!shown.startsWith('====') || !transcript(file).endsWith(shown) || !shown.includes('PToT costs3\n')) {
        throw new Error(`the link's page shows ${JSON.stringify(shown)}`);
      }
      if (!(await status(other)).includes("replaying the link's session")) {
        throw new Error(`the link's page says ${JSON.stringify(await status(other))}`);
      }
      await other.click('#restart');
      await other.waitForFunction(() => !window.quorin.session.args.includes('--replay') && window.quorin.session.module !== null, {
        timeout: 15000,
      });
      if ((await other.evaluate(() => window.location.hash)) !== '') {
        throw new Error('the link stays in the address after "Start again"');
      }
      if (errors.length > 0) {
        throw new Error(`the link's page reported: ${errors.join('; ')}`);
      }
    } finally {
      await other.close();
    }
  }

  // A session typed in the page, its link copied with "Copy link" and opened
  // in a new page: the same screen there, stopped at the pause.
  async function copiedLink(page) {
    const origin = new URL(page.url()).origin;
    await page
      .browser()
      .defaultBrowserContext()
      .overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.evaluate(() => window.terminalProbe.forget());
    await markRun(page);
    await page.click('#restart');
    await nextRun(page);
    let wait = await nextWait(page, 0);
    for (const typed of ['3', 'PQRST#\n', 'P,Q,4 P,R,1 R,Q,2\n', 'Q,S,1 R,S,5 P,T,3 #\n', 'Q\n']) {
      for (const key of typed) {
        if (key === '\n') {
          await page.keyboard.press('Enter');
        } else {
          await page.keyboard.type(key);
        }
      }
      wait = await nextWait(page, wait.waits);
    }
    const typedScreen = await text(page);
    if (!typedScreen.endsWith(PAUSE) || !typedScreen.includes('QToP costs3\n')) {
      throw new Error(`the typed session ends ${JSON.stringify(typedScreen.slice(-200))}`);
    }
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Link copied'), { timeout: 5000 });
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const { other, errors } = await openPage(page, copied);
    try {
      const shown = await stopsAtThePause(other, 'the copied link');
      if (!shown.startsWith('====') || !typedScreen.endsWith(shown)) {
        throw new Error(`the copied link's page shows ${JSON.stringify(shown)}`);
      }
      if (errors.length > 0) {
        throw new Error(`the copied link's page reported: ${errors.join('; ')}`);
      }
    } finally {
      await other.close();
    }
  }

  // A link whose session cannot be used starts the program as usual and says
  // why; a link put in the address of the open page then starts its session.
  async function brokenLinks(page) {
    const base = page.url().replace(/#.*/, '');
    const links = [
      {
        hash: '#replay=UFFS#',
        problem: /The link's session was not used: it is not valid base64url \(character 5 is "#"\)\./,
        thenALink: true,
      },
      {
        hash: `#replay=${'A'.repeat(Math.ceil((MAX_REPLAY_BYTES * 4) / 3) + 1)}`,
        problem: /its session is 65537 bytes long, more than the 65536 a link may carry/,
      },
    ];
    for (const { hash, problem, thenALink } of links) {
      const { other, errors } = await openPage(page, base + hash);
      try {
        const args = await other.evaluate(() => window.quorin.session.args);
        const said = await status(other);
        if (args.includes('--replay') || !problem.test(said) || !said.startsWith('Running')) {
          throw new Error(`${hash.slice(0, 20)}…: started with ${JSON.stringify(args)}, the page says ${JSON.stringify(said)}`);
        }
        await expectEnd(other, 0, 'Load Demo Num:', `${hash.slice(0, 20)}…: the menu`);
        if (thenALink) {
          await markRun(other);
          const session = fs.readFileSync(path.join(examplesDir, 'kruskal-ties.txt'));
          await other.evaluate((h) => {
            window.terminalProbe.forget();
            window.location.hash = h;
          }, `#replay=${encodeBase64Url(session)}`);
          await nextRun(other);
          const shown = await stopsAtThePause(other, 'a link put in the address');
          if (shown !== transcript('kruskal-ties.txt')) {
            throw new Error(`a link put in the address shows ${JSON.stringify(shown)}`);
          }
        }
        if (errors.length > 0) {
          throw new Error(`the page reported: ${errors.join('; ')}`);
        }
      } finally {
        await other.close();
      }
    }
  }

  return [
    { name: 'every example from the Examples list', run: everyExample },
    { name: 'a #replay= link of the Dijkstra worked example', run: dijkstraLink },
    { name: 'Copy link of a typed session, opened in a new page', run: copiedLink },
    { name: 'broken and oversized links start the program as usual', run: brokenLinks },
  ];
}
