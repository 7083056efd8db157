// Browser tests of the page in build/web: headless Chromium (Debian's
// chromium, driven by puppeteer-core) opens the page from python's static
// file server on a loopback port and types worked examples key by key, as a
// person would. The terminal's text, read from the emulator's buffer, must
// equal the end-to-end transcript of the same input once the echo of the
// typed lines is taken out (piped input is not echoed).
//
//   node tests/web/browser_test.mjs [--page DIR] [--modules DIR] [--out DIR]
//
// --page: the built page (build/web); --modules: the node_modules folder that
// the web build installed (build/web-build/web/node_modules); --out: where
// the screenshot goes (build/web-test). CHROMIUM names the browser
// (/usr/bin/chromium). Ends with "N passed, N failed" and a non-zero status
// when anything failed.
//
// The screenshot, page.png, is the page at the Kruskal worked example's
// pause, 1000 pixels wide. The README shows a copy: to remake it after a
// change to the page, run the tests and copy it over:
//   cp build/web-test/page.png docs/images/web-page.png
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { lessonTests } from './lessons_test.mjs';
import { installTerminalProbe } from './terminal_probe.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const options = parseOptions(process.argv.slice(2), {
  page: path.join(root, 'build/web'),
  modules: path.join(root, 'build/web-build/web/node_modules'),
  out: path.join(root, 'build/web-test'),
});
const cases = path.join(root, 'tests/e2e/cases');
const puppeteer = createRequire(path.join(options.modules, 'noop.js'))('puppeteer-core');

// Each demonstration's worked example, with and without steps (a case's
// NAME.args holds the program's switches), two small graphs whose step lines
// wrap and pass over an arc, the menu's answer to other keys,
// input ended with Ctrl-D in the middle of a dialog, and all four
// demonstrations in one session (the pane must follow each one).
// `edits`: each line is typed with a wrong key erased by Backspace first, and
// every "k" key press is an arrow key instead (several bytes, one key press).
// At every pause the picture pane must show the files that the program's
// manifest names last, with the bold edges those files mark (checkPicture),
// and nothing else; `pictures` adds the
// edges, by vertex name, that the pane must show bold and dashed at the
// first pause, one entry per picture in the order shown.
const kruskalPictures = [{ file: '01-kruskal.dot', bold: ['P--Q', 'Q--R', 'R--S'], dashed: ['P--R'] }];
// Both walks from P take the same arcs, in another order; the pane shows the
// depth-first picture above the breadth-first one, as the program prints them.
const traversalTree = { bold: ['P->Q', 'P->R', 'Q->S'], dashed: ['R->S', 'S->P', 'T->P'] };
const traversalPictures = [
  { file: '01-traversal-dfs.dot', ...traversalTree },
  { file: '01-traversal-bfs.dot', ...traversalTree },
];
const TESTS = [
  { name: 'scc_three_components' },
  { name: 'scc_cycle' },
  { name: 'kruskal_worked_example', pictures: kruskalPictures, screenshot: 'page.png' },
  { name: 'kruskal_worked_example', title: 'kruskal_worked_example typed with corrections', edits: true },
  { name: 'dijkstra_worked_example' },
  { name: 'traversal_worked_example_from_P', pictures: traversalPictures },
  { name: 'traversal_worked_example_from_T' },
  { name: 'menu_invalid_keys' },
  { name: 'input_ends_at_vertex_prompt' },
  { name: 'input_ends_at_edge_prompt' },
  { name: 'input_ends_at_start_vertex_prompt' },
  { name: 'four_worked_examples_in_one_session' },
  { name: 'kruskal_worked_example_steps', pictures: kruskalPictures },
  { name: 'dijkstra_worked_example_steps' },
  { name: 'traversal_worked_example_from_P_steps' },
  { name: 'scc_three_components_steps' },
  { name: 'dijkstra_capped_sum_steps' },
  { name: 'scc_arc_into_earlier_component_steps' },
  { name: 'keys as a person presses them', run: keysAsAPersonPressesThem },
  { name: "the pane shows the files that the program's manifest names last", run: paneShowsTheManifestsFiles },
  // The Examples list, #replay= links and "Copy link" (lessons_test.mjs).
  ...lessonTests({
    root,
    nextWait,
    expectEnd,
    get menu() {
      return MENU;
    },
  }),
];

// Where the step printers' lines start: the gutter.
const GUTTER = '  | ';

// The menu as every transcript shows it, up to its prompt.
const MENU = fs
  .readFileSync(path.join(cases, 'menu_exit.out'), 'utf8')
  .slice(0, -'0\nGood Bye~~~\nWelcome to my blog:\n    https://brenlo.example.org/blog\n'.length)
  .replace(/Load Demo Num:$/, '');

function parseOptions(args, defaults) {
  const result = { ...defaults };
  for (let i = 0; i < args.length; i += 2) {
    const key = args[i].replace(/^--/, '');
    if (!(key in defaults) || i + 1 >= args.length) {
      throw new Error(`unknown or incomplete option ${args[i]}`);
    }
    result[key] = path.resolve(args[i + 1]);
  }
  return result;
}

// python3 -m http.server on a free loopback port: the README's way to serve
// the page. Resolves to {url, stop}.
function servePage(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '-d', dir, '0'], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = /port (\d+)/.exec(seen);
      if (match) {
        resolve({ url: `http://127.0.0.1:${match[1]}/`, stop: () => server.kill() });
      }
    });
    server.on('exit', (code) => reject(new Error(`http.server ended (${code}): ${seen}`)));
  });
}

// The program's input state: waits until it waits for input once more than
// `waits` times, or has ended.
async function nextWait(page, waits) {
  const handle = await page.waitForFunction(
    (n) => {
      const session = window.quorin.session;
      if (session.ended) {
        return { ended: true, status: session.exitStatus };
      }
      const input = session.input;
      return input.state !== null && input.waits > n ? { state: input.state, waits: input.waits } : null;
    },
    { timeout: 15000, polling: 20 },
    waits,
  );
  return handle.jsonValue();
}

async function pressKey(page, key) {
  if (key === '\n') {
    await page.keyboard.press('Enter');
  } else {
    await page.keyboard.type(key);
  }
}

// Starts the program afresh with the given switches and waits for its menu.
async function restart(page, { steps }) {
  await page.evaluate((on) => {
    window.terminalProbe.forget();
    document.getElementById('steps').checked = on;
  }, steps);
  await page.click('#restart');
  await page.waitForFunction(() => window.quorin.session.module !== null, { timeout: 15000 });
}

// Where the page starts the program's pictures (--dot) and their manifest.
const PICTURE_DIR = '/dot';
const MANIFEST = `${PICTURE_DIR}/pictures.jsonl`;

// The manifest in the program's file system: its text, or null before any
// demonstration has ended.
function manifestText(page) {
  return page.evaluate((manifest) => {
    try {
      return window.quorin.session.module.FS.readFile(manifest, { encoding: 'utf8' });
    } catch {
      return null;
    }
  }, MANIFEST);
}

// The files of the newest demonstration as the program's manifest lists them
// (its last line), in the order it wrote them, each with the edges it marks
// bold: [{file, bold}], edges named by node identifier as in the SVG's
// titles; [] before any demonstration has ended. In one run of the page's
// program the manifest must list demonstrations 1, 2, ... one line each,
// their files named by their number.
async function newestPictureFiles(page) {
  const text = await manifestText(page);
  if (text === null) {
    return [];
  }
  if (!text.endsWith('\n')) {
    throw new Error(`the manifest does not end with a whole line: ${JSON.stringify(text)}`);
  }
  const lines = text.slice(0, -1).split('\n').map((line) => JSON.parse(line));
  lines.forEach((line, i) => {
    const number = String(i + 1).padStart(2, '0');
    if (line.demonstration !== i + 1 || !line.files.every((file) => file.startsWith(`${number}-`))) {
      throw new Error(`line ${i + 1} of the manifest is ${JSON.stringify(line)}`);
    }
  });
  const files = await page.evaluate(
    (dir, names) => {
      const fs = window.quorin.session.module.FS;
      return names.map((file) => ({ file, text: fs.readFile(`${dir}/${file}`, { encoding: 'utf8' }) }));
    },
    PICTURE_DIR,
    lines[lines.length - 1].files,
  );
  return files.map(({ file, text }) => ({
    file,
    bold: [...text.matchAll(/^\s*(\S+) (--|->) (\S+) \[.*style=solid/gm)].map((m) => `${m[1]}${m[2]}${m[3]}`).sort(),
  }));
}

// What the picture pane shows: [{file, bold, dashed, ids}] per SVG, edges
// named by node identifier (`ids`) and by the vertex names drawn in the
// nodes (`bold`, `dashed`). Graphviz draws a result edge (penwidth 4) with
// stroke-width="4" and a dashed one with a stroke-dasharray.
function shownPictures(page) {
  return page.$$eval('#picture-content > *', (items) =>
    items.map((item) => {
      if (item.tagName.toLowerCase() !== 'svg') {
        return { file: item.dataset.source ?? null, text: item.textContent };
      }
      const names = new Map();
      for (const node of item.querySelectorAll('g.node')) {
        names.set(node.querySelector('title').textContent, node.querySelector('text').textContent);
      }
      const edges = [...item.querySelectorAll('g.edge')].map((group) => {
        const id = group.querySelector('title').textContent;
        const [from, link, to] = id.split(/(--|->)/);
        const stroke = group.querySelector('path');
        return {
          id,
          name: `${names.get(from)}${link}${names.get(to)}`,
          bold: stroke.getAttribute('stroke-width') === '4',
          dashed: stroke.hasAttribute('stroke-dasharray'),
        };
      });
      const pick = (test) => edges.filter(test).map((edge) => edge.name).sort();
      return {
        file: item.dataset.source,
        ids: edges.filter((edge) => edge.bold).map((edge) => edge.id).sort(),
        bold: pick((edge) => edge.bold && !edge.dashed),
        dashed: pick((edge) => edge.dashed && !edge.bold),
        others: pick((edge) => edge.bold === edge.dashed),
      };
    }),
  );
}

// At a pause after a demonstration: the pane must show exactly the pictures
// that the manifest names for the newest demonstration, in the order the
// program wrote them, with the edges the files mark bold drawn bold and every
// other edge dashed; and, where given, the expected edges by vertex name.
// Before any demonstration has listed pictures, it shows none.
async function checkPicture(page, expected) {
  const files = await newestPictureFiles(page);
  // What the pane holds, each item by its file or, for a message, its class.
  const want = JSON.stringify(files.length > 0 ? files.map((file) => file.file) : ['(hint)']);
  try {
    await page.waitForFunction(
      (names) =>
        JSON.stringify(
          [...document.querySelectorAll('#picture-content > *')].map((item) => item.dataset.source ?? `(${item.className})`),
        ) ===
        names,
      { timeout: 15000, polling: 20 },
      want,
    );
  } catch {
    throw new Error(`the picture pane shows ${JSON.stringify(await shownPictures(page))}, expected ${want}`);
  }
  if (files.length === 0) {
    return;
  }
  const shown = await shownPictures(page);
  shown.forEach((picture, i) => {
    if (picture.ids === undefined) {
      throw new Error(`${picture.file} is not drawn: ${picture.text}`);
    }
    if (JSON.stringify(picture.ids) !== JSON.stringify(files[i].bold) || picture.others.length > 0) {
      throw new Error(`${picture.file} shows ${JSON.stringify(picture)}, its bold edges are ${files[i].bold}`);
    }
  });
  if (expected !== undefined) {
    const got = shown.map(({ file, bold, dashed }) => ({ file, bold, dashed }));
    const sorted = expected.map(({ file, bold, dashed }) => ({ file, bold: [...bold].sort(), dashed: [...dashed].sort() }));
    if (JSON.stringify(got) !== JSON.stringify(sorted)) {
      throw new Error(`the picture pane shows ${JSON.stringify(got)}, expected ${JSON.stringify(sorted)}`);
    }
  }
}

// The page as a small picture for the README: 1000 pixels wide.
async function saveScreenshot(page, name) {
  fs.mkdirSync(options.out, { recursive: true });
  const { width, height } = page.viewport();
  const scale = 1000 / width;
  await page.screenshot({
    path: path.join(options.out, name),
    clip: { x: 0, y: 0, width, height, scale },
  });
}

// Types the case's input as the program asks for it: one non-blank character
// for a key read, the rest of the input line and Enter for a line read, and
// Ctrl-D for a line read once the input is used up.
// Returns where each line's echo starts in the session's text.
async function typeSession(page, test, input) {
  let at = 0;
  let waits = 0;
  const echoes = [];
  let pauses = 0;
  for (;;) {
    const wait = await nextWait(page, waits);
    if (wait.ended) {
      return { echoes, status: wait.status, rest: input.slice(at) };
    }
    waits = wait.waits;
    if (wait.state === 'key') {
      while (at < input.length && /\s/.test(input[at])) {
        at++;
      }
      if (at >= input.length) {
        throw new Error('the program waits for a key, but the input is used up');
      }
      const key = input[at++];
      const text = await page.evaluate(() => window.terminalProbe.text());
      if (text.endsWith('Press any key to continue . . . ')) {
        pauses++;
        await checkPicture(page, pauses === 1 ? test.pictures : undefined);
        if (test.screenshot && pauses === 1) {
          await saveScreenshot(page, test.screenshot);
        }
      }
      if (test.edits && key === 'k') {
        await page.keyboard.press('ArrowDown');
      } else {
        await pressKey(page, key);
      }
    } else {
      // A person types the next line with something on it; a blank rest of
      // a line (after a key) is skipped, as std::cin would skip it.
      let end = input.indexOf('\n', at);
      while (end >= 0 && input.slice(at, end).trim() === '') {
        at = end + 1;
        end = input.indexOf('\n', at);
      }
      if (at >= input.length) {
        // Where piped input ends, a terminal's user ends it with Ctrl-D.
        await page.keyboard.down('Control');
        await page.keyboard.press('d');
        await page.keyboard.up('Control');
        continue;
      }
      const line = input.slice(at, end < 0 ? input.length : end);
      at = end < 0 ? input.length : end + 1;
      const text = await page.evaluate(() => window.terminalProbe.text());
      echoes.push({ at: text.length, line });
      if (test.edits) {
        await page.keyboard.type('z');
        await page.keyboard.press('Backspace');
      }
      for (const key of line) {
        await pressKey(page, key);
      }
      await pressKey(page, '\n');
    }
  }
  // not reached
}

// The session's text with the echo of each typed line taken out, checking
// each echo on the way.
function withoutEchoes(text, echoes) {
  for (const { at, line } of [...echoes].reverse()) {
    const echoed = text.slice(at, at + line.length + 1);
    if (echoed !== `${line}\n`) {
      throw new Error(`the line ${JSON.stringify(line)} was echoed as ${JSON.stringify(echoed)}`);
    }
    text = text.slice(0, at) + text.slice(at + line.length + 1);
  }
  return text;
}

function firstDifference(actual, expected) {
  const a = actual.split('\n');
  const e = expected.split('\n');
  for (let i = 0; i < Math.max(a.length, e.length); i++) {
    if (a[i] !== e[i]) {
      return `line ${i + 1}: terminal ${JSON.stringify(a[i])}, transcript ${JSON.stringify(e[i])}`;
    }
  }
  return null;
}

// Waits until the program waits for input once more (or has ended) and its
// text ends with `end`. Blanks at the end of a finished row are left out, as
// a person cannot see them: Backspace at the end of a line leaves one.
async function expectEnd(page, waits, end, what) {
  const wait = await nextWait(page, waits);
  const text = (await page.evaluate(() => window.terminalProbe.text())).replace(/ +\n/g, '\n');
  if (!text.endsWith(end)) {
    throw new Error(`${what}: the terminal ends with ${JSON.stringify(text.slice(-120))}, expected ${JSON.stringify(end)}`);
  }
  return wait;
}

async function withControl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

// The keys of a terminal, pressed one at a time as a person does, with what
// a terminal shows for each: Enter, a character of two bytes, a control key
// and an arrow key at the menu, shown whole and answered as invalid; text
// typed ahead of the menu key, shown on the first line read and edited with
// Ctrl-W and Backspace; the pause, the farewell, and "Start again".
async function keysAsAPersonPressesThem(page) {
  await restart(page, { steps: false });
  let wait = await expectEnd(page, 0, 'Load Demo Num:', 'the menu');
  const invalidKeys = [
    { press: () => page.keyboard.press('Enter'), shown: '' },
    { press: () => page.keyboard.type('\u00e9'), shown: '\u00e9' },
    { press: () => withControl(page, 's'), shown: '^S' },
    { press: () => page.keyboard.press('ArrowDown'), shown: '^[[B' },
  ];
  for (const { press, shown } of invalidKeys) {
    await press();
    const answer = `Load Demo Num:${shown}\nPlease Input a valid Answer\n`;
    wait = await expectEnd(page, wait.waits, answer, `the key shown as ${JSON.stringify(shown)}`);
    await page.keyboard.type('k');
    wait = await expectEnd(page, wait.waits, `${answer}${MENU}Load Demo Num:`, 'the menu after an invalid key');
  }
  // All at once, before the program reads the menu key.
  await page.keyboard.type('2AB#');
  wait = await expectEnd(page, wait.waits, 'Vertex #0:AB#', 'keys typed ahead of the menu key');
  if (wait.state !== 'line') {
    throw new Error(`the program waits for ${wait.state} after the typed-ahead keys`);
  }
  // Ctrl-W erases the word before the cursor, Backspace a character.
  await page.keyboard.type(' XY');
  await withControl(page, 'w');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  wait = await expectEnd(page, wait.waits, 'Vertex #0:AB\nVertex #1:Vertex #2:', 'Ctrl-W, Backspace and Enter');
  await page.keyboard.type('#');
  await page.keyboard.press('Enter');
  wait = await expectEnd(page, wait.waits, 'A,B,1<Enter>\nB,C,2<Enter>\n#<Enter>\nEdge #0:', 'the edge dialog');
  await page.keyboard.type('#');
  await page.keyboard.press('Enter');
  const result = 'Edge #0:#\nBuild MST...\n----------------------------\nDemo Finished\nPress any key to continue . . . ';
  wait = await expectEnd(page, wait.waits, result, 'the Kruskal result without edges');
  await page.keyboard.type(' ');
  wait = await expectEnd(page, wait.waits, `${MENU}Load Demo Num:`, 'the menu after the pause');
  await page.keyboard.type('0');
  const farewell = 'Load Demo Num:0\nGood Bye~~~\nWelcome to my blog:\n    https://brenlo.example.org/blog\n';
  wait = await expectEnd(page, wait.waits, farewell, 'the farewell');
  if (wait.ended) {
    throw new Error('the program ended without waiting for a key after the farewell');
  }
  await page.keyboard.press('Enter');
  wait = await expectEnd(page, wait.waits, farewell, 'the end');
  const status = await page.$eval('#status', (element) => element.textContent);
  if (!wait.ended || wait.status !== 0 || !status.startsWith('The program has ended (status 0)')) {
    throw new Error(`after the farewell: ${JSON.stringify(wait)}, the page says ${JSON.stringify(status)}`);
  }
  // "Start again" has the focus once the program has ended: Enter presses it.
  await page.evaluate(() => window.terminalProbe.forget());
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.quorin.session.ended === false, { timeout: 15000 });
  await expectEnd(page, 0, `${MENU}Load Demo Num:`, 'the menu after "Start again"');
}

// The pane draws exactly the files that the program's manifest names last,
// whatever else the folder holds: a stray picture with a higher number, which
// a guess from the folder's names would take, is never drawn; a demonstration
// without pictures (an empty graph) leaves the pane as it was, and before the
// first picture it shows its hint; the traversal's two files follow in the
// order written. typeSession checks the pane at every pause.
async function paneShowsTheManifestsFiles(page) {
  const session = [
    ...['1', '#', 'k'],
    ...['2', 'PQRS#', 'P,Q,1 Q,R,1 P,R,1 R,S,2 #', 'k'],
    ...['2', '#', 'k'],
    ...['4', 'PQRST#', 'P,Q,1 P,R,1 Q,S,1 R,S,1 S,P,1 T,P,1 #', 'P', 'k'],
    ...['0', 'k', ''],
  ].join('\n');
  await restart(page, { steps: false });
  await page.evaluate(
    (dir) => window.quorin.session.module.FS.writeFile(`${dir}/99-kruskal.dot`, 'graph { stray }\n'),
    PICTURE_DIR,
  );
  const { status, rest } = await typeSession(page, {}, session);
  if (status !== 0 || rest.trim() !== '') {
    throw new Error(`the program ended with status ${status} before taking ${JSON.stringify(rest)}`);
  }
  const manifest = await manifestText(page);
  const want =
    '{"demonstration":1,"files":["01-kruskal.dot"]}\n' +
    '{"demonstration":2,"files":["02-traversal-dfs.dot","02-traversal-bfs.dot"]}\n';
  if (manifest !== want) {
    throw new Error(`the manifest is ${JSON.stringify(manifest)}, expected ${JSON.stringify(want)}`);
  }
  // Once the program has ended, the pane still shows the traversal.
  await checkPicture(page, [
    { file: '02-traversal-dfs.dot', ...traversalTree },
    { file: '02-traversal-bfs.dot', ...traversalTree },
  ]);
}

async function runTest(page, test) {
  if (test.run !== undefined) {
    await test.run(page);
    return;
  }
  const input = fs.readFileSync(path.join(cases, `${test.name}.in`), 'utf8');
  const expected = fs.readFileSync(path.join(cases, `${test.name}.out`), 'utf8');
  const argsFile = path.join(cases, `${test.name}.args`);
  const caseArgs = fs.existsSync(argsFile) ? fs.readFileSync(argsFile, 'utf8').split(/\s+/).filter(Boolean) : [];
  const steps = caseArgs.includes('--steps');
  if (JSON.stringify(caseArgs) !== JSON.stringify(steps ? ['--steps'] : [])) {
    throw new Error(`the page has no switch for ${JSON.stringify(caseArgs)}`);
  }
  if (steps && !expected.split('\n').some((line) => line.startsWith(GUTTER))) {
    throw new Error(`${test.name}.out has no step lines`);
  }
  await restart(page, { steps });
  const args = await page.evaluate(() => window.quorin.session.args);
  const wantArgs = [...caseArgs, '--dot', PICTURE_DIR, '--record', '/session/recorded.txt'];
  if (JSON.stringify(args) !== JSON.stringify(wantArgs)) {
    throw new Error(`the program was started with ${JSON.stringify(args)}, expected ${JSON.stringify(wantArgs)}`);
  }
  const { echoes, status, rest } = await typeSession(page, test, input);
  if (status !== 0) {
    throw new Error(`the program ended with status ${status}`);
  }
  if (rest.trim() !== '') {
    throw new Error(`the program ended before taking ${JSON.stringify(rest)}`);
  }
  const ended = await page.$eval('#status', (element) => element.textContent);
  if (!ended.startsWith('The program has ended')) {
    throw new Error(`the page says ${JSON.stringify(ended)} once the program has ended`);
  }
  const text = withoutEchoes(await page.evaluate(() => window.terminalProbe.text()), echoes);
  const difference = firstDifference(text, expected);
  if (difference !== null) {
    throw new Error(`the terminal differs from ${test.name}.out at ${difference}`);
  }
}

async function main() {
  const started = Date.now();
  const server = await servePage(options.page);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorin-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    defaultViewport: { width: 1280, height: 800 },
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  let passed = 0;
  let failed = 0;
  try {
    const page = await browser.newPage();
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(error.message));
    page.on('response', (response) => {
      // The browser asks for /favicon.ico on its own; the page has none.
      if (response.status() >= 400 && !response.url().endsWith('/favicon.ico')) {
        pageErrors.push(`${response.url()}: ${response.status()}`);
      }
    });
    page.on('console', (message) => {
      // Failed loads are reported with their address by the handler above.
      if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
        pageErrors.push(message.text());
      }
    });
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.quorin?.session?.module, { timeout: 30000 });
    await page.evaluate(installTerminalProbe);
    console.log(`page loaded in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    for (const test of TESTS) {
      const title = test.title ?? test.name;
      const begun = Date.now();
      try {
        await runTest(page, test);
        if (pageErrors.length > 0) {
          throw new Error(`the page reported: ${pageErrors.join('; ')}`);
        }
        passed++;
        console.log(`ok     ${title} (${((Date.now() - begun) / 1000).toFixed(1)} s)`);
      } catch (error) {
        failed++;
        console.log(`FAILED ${title}: ${error.message}`);
      }
      pageErrors.length = 0;
    }
  } finally {
    await browser.close();
    server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`browser tests took ${((Date.now() - started) / 1000).toFixed(1)} s`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
}

await main();
