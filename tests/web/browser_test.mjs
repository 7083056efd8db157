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
// The screenshots are the page at the Kruskal worked example's pause:
// page.png in a 1280x800 window, 1000 pixels wide; phone.png in a 390x844
// window, the whole page as it scrolls, at one and a half times its size;
// layout-WxH.png at the other window sizes the
// layout is checked at; and stepper.png, the picture pane alone in the
// middle of the Dijkstra worked example's steps. The README shows copies of
// page.png, phone.png and stepper.png: to remake them after a change to the
// page, run the tests and copy them over:
//   cp build/web-test/page.png docs/images/web-page.png
//   cp build/web-test/phone.png docs/images/web-phone.png
//   cp build/web-test/stepper.png docs/images/web-stepper.png
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { lessonTests } from './lessons_test.mjs';
import {
  TRACE_FILE,
  WORKED_EXAMPLES,
  checkMarkLooks,
  checkStepperAtPause,
  goToStep,
  largestGraphs,
  playToTheEnd,
  savePaneScreenshot,
  stepLines,
  stepThrough,
  traceRuns,
} from './stepper_checks.mjs';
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
// At every pause the picture pane must show the stepper at the last step of
// the trace's newest demonstration, choosing the edges that the program's
// own picture of it draws bold, its steps' captions the step lines that the
// terminal shows since the last pause, if any (checkPane); `marks` adds the
// edges, by vertex name, that the stepper must show chosen and rejected at
// the first pause. The stepper's own tests follow the page's.
const kruskalMarks = { chosen: ['P--Q', 'Q--R', 'R--S'], rejected: ['P--R'] };
// Both walks from P take the same arcs, in another order; the stepper ends
// with the breadth-first walk, the program's last.
const traversalTree = { bold: ['P->Q', 'P->R', 'Q->S'], dashed: ['R->S', 'S->P', 'T->P'] };
const traversalMarks = { chosen: traversalTree.bold, rejected: traversalTree.dashed };
const TESTS = [
  { name: 'scc_three_components' },
  { name: 'scc_cycle' },
  { name: 'kruskal_worked_example', marks: kruskalMarks, screenshot: 'page.png' },
  { name: 'kruskal_worked_example', title: 'kruskal_worked_example typed with corrections', edits: true },
  { name: 'dijkstra_worked_example' },
  { name: 'traversal_worked_example_from_P', marks: traversalMarks },
  { name: 'traversal_worked_example_from_T' },
  { name: 'menu_invalid_keys' },
  { name: 'input_ends_at_vertex_prompt' },
  { name: 'input_ends_at_edge_prompt' },
  { name: 'input_ends_at_start_vertex_prompt' },
  { name: 'four_worked_examples_in_one_session' },
  { name: 'kruskal_worked_example_steps', marks: kruskalMarks },
  { name: 'dijkstra_worked_example_steps' },
  { name: 'traversal_worked_example_from_P_steps' },
  { name: 'scc_three_components_steps' },
  { name: 'dijkstra_capped_sum_steps' },
  { name: 'scc_arc_into_earlier_component_steps' },
  { name: 'traversal_worked_example_from_T_steps' },
  { name: 'kruskal_forest_steps' },
  { name: 'kruskal_single_edge_steps' },
  { name: 'kruskal_two_parts_steps' },
  { name: 'dijkstra_first_vertex_first_steps' },
  { name: 'dijkstra_kept_distance_steps' },
  { name: 'dijkstra_negative_weight_steps' },
  { name: 'dijkstra_tie_at_settling_steps' },
  { name: 'keys as a person presses them', run: keysAsAPersonPressesThem },
  { name: "the stepper follows the trace's newest demonstration", run: stepperFollowsTheTrace },
  { name: "without a trace, the pane shows the files that the program's manifest names last", run: paneShowsTheManifestsFiles },
  { name: 'the layout at four window sizes', run: layoutAtFourSizes },
  { name: 'a 20-vertex graph with 40 edges is readable at 1280x800', run: largeGraphIsReadable },
  { name: 'zoom, pan, fit, full size, open and download', run: zoomFitAndDownload },
  { name: '"Show steps" gives the keyboard back and takes effect at the next demonstration', run: stepsAtNextDemonstration },
  { name: 'the keyboard leaves the terminal and works every control', run: keyboardLeavesTheTerminal },
  { name: "a screen reader's view of the terminal", run: screenReaderView },
  { name: 'axe-core finds nothing serious at the start, during a demonstration and at a pause', run: axeCheck },
  // The Examples list, #replay= links and "Copy link" (lessons_test.mjs).
  ...lessonTests({
    root,
    nextWait,
    expectEnd,
    get menu() {
      return MENU;
    },
  }),
  { name: 'the stepper through the Kruskal worked example, with "Show steps" off', run: (page) => stepThroughWorkedExample(page, 'kruskal_worked_example', false) },
  { name: 'the stepper through the Kruskal worked example, with "Show steps" on', run: (page) => stepThroughWorkedExample(page, 'kruskal_worked_example', true) },
  { name: 'the stepper through the Dijkstra worked example; its marks; play', run: (page) => stepThroughWorkedExample(page, 'dijkstra_worked_example', false, dijkstraAtPause) },
  { name: 'the stepper through the traversal worked example from P', run: (page) => stepThroughWorkedExample(page, 'traversal_worked_example_from_P', false) },
  { name: 'the stepper through the components worked example', run: (page) => stepThroughWorkedExample(page, 'scc_three_components', false) },
  { name: 'the stepper lays a middle-sized graph out with straight edges', run: middleSizedGraph },
  { name: 'the stepper opens with every step on the largest graphs pasted into the terminal', run: largestGraphsPasted },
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

// The header's controls in the order of the page: Shift+Tab from the
// terminal goes back through them, the last one first.
const HEADER_CONTROLS = ['steps', 'restart', 'examples', 'copy-link'];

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

// At a pause after a demonstration: the pane shows the stepper at the last
// step of the trace's newest demonstration (checkStepperAtPause), its
// chosen edges the ones the program's picture of it draws bold, and, where
// given, the `marks` by vertex name. Without a trace file the pane shows the
// pictures that the manifest names (checkPicture, with `pictures`); before
// any demonstration, its hint.
async function checkPane(page, { marks, pictures, lines } = {}) {
  const runs = await traceRuns(page);
  if (runs === null || runs.length === 0) {
    await checkPicture(page, pictures);
    return;
  }
  const files = await newestPictureFiles(page);
  await checkStepperAtPause(page, runs[runs.length - 1], files.length > 0 ? files[files.length - 1].bold : [], marks);
  if (lines !== undefined && lines.length > 0) {
    const captions = await page.evaluate(() => window.quorin.stepper.model.steps.map((step) => step.line));
    if (JSON.stringify(captions) !== JSON.stringify(lines)) {
      throw new Error(`the stepper's captions are ${JSON.stringify(captions)}, the terminal's step lines ${JSON.stringify(lines)}`);
    }
  }
}

// The page as a small picture for the README: 1000 pixels wide, or at
// `scale` times its size in CSS pixels; with `whole`, all of a page that
// scrolls, not only the window.
async function saveScreenshot(page, name, { scale = 1000 / page.viewport().width, whole = false } = {}) {
  fs.mkdirSync(options.out, { recursive: true });
  const { width } = page.viewport();
  const height = whole ? await page.evaluate(() => document.documentElement.scrollHeight) : page.viewport().height;
  await page.screenshot({
    path: path.join(options.out, name),
    clip: { x: 0, y: 0, width, height, scale },
    captureBeyondViewport: whole,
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
  let pausedAt = 0; // where the terminal's text ended at the last pause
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
        const lines = stepLines(text.slice(pausedAt));
        pausedAt = text.length;
        await checkPane(page, { ...(pauses === 1 ? test : {}), lines });
        if (test.screenshot && pauses === 1) {
          await saveScreenshot(page, test.screenshot);
        }
        await test.atPause?.(page, pauses);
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

// A session of demonstrations with and without pictures and steps: the
// components of an empty graph (which writes neither), the Kruskal worked
// example, Kruskal on an empty graph, and the traversal worked example.
const PANE_SESSION = [
  ...['1', '#', 'k'],
  ...['2', 'PQRS#', 'P,Q,1 Q,R,1 P,R,1 R,S,2 #', 'k'],
  ...['2', '#', 'k'],
  ...['4', 'PQRST#', 'P,Q,1 P,R,1 Q,S,1 R,S,1 S,P,1 T,P,1 #', 'P', 'k'],
  ...['0', 'k', ''],
].join('\n');

// The stepper follows the newest demonstration that the trace holds whole:
// before the first it shows the pane's hint, a demonstration without steps
// leaves it as it was, and the traversal's two walks are one run.
// typeSession checks the pane at every pause (checkPane).
async function stepperFollowsTheTrace(page) {
  await restart(page, { steps: false });
  const { status, rest } = await typeSession(page, {}, PANE_SESSION);
  if (status !== 0 || rest.trim() !== '') {
    throw new Error(`the program ended with status ${status} before taking ${JSON.stringify(rest)}`);
  }
  const kinds = (await traceRuns(page)).map((run) => run.kind);
  if (JSON.stringify(kinds) !== JSON.stringify(['kruskal', 'traversal'])) {
    throw new Error(`the trace holds ${JSON.stringify(kinds)}`);
  }
  // Once the program has ended, the pane still shows the traversal.
  await checkPane(page, { marks: traversalMarks });
}

// Without a trace to show (its file gone), the pane draws exactly the files
// that the program's manifest names last, whatever else the folder holds: a
// stray picture with a higher number, which a guess from the folder's names
// would take, is never drawn; a demonstration without pictures (an empty
// graph) leaves the pane as it was, and before the first picture it shows
// its hint; the traversal's two files follow in the order written.
// typeSession checks the pane at every pause.
async function paneShowsTheManifestsFiles(page) {
  await restart(page, { steps: false });
  await expectEnd(page, 0, 'Load Demo Num:', 'the menu');
  await page.evaluate(
    (dir, trace) => {
      const fs = window.quorin.session.module.FS;
      fs.writeFile(`${dir}/99-kruskal.dot`, 'graph { stray }\n');
      fs.unlink(trace);
    },
    PICTURE_DIR,
    TRACE_FILE,
  );
  const { status, rest } = await typeSession(page, {}, PANE_SESSION);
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

// The Kruskal worked example's session, and its transcripts without and with
// steps, for the tests below that look at the page around it.
const KRUSKAL_INPUT = fs.readFileSync(path.join(cases, 'kruskal_worked_example.in'), 'utf8');
const KRUSKAL_OUT = fs.readFileSync(path.join(cases, 'kruskal_worked_example.out'), 'utf8');
const KRUSKAL_STEPS_OUT = fs.readFileSync(path.join(cases, 'kruskal_worked_example_steps.out'), 'utf8');
const PAUSE = 'Press any key to continue . . . ';
// The worked example's demonstration alone: the menu key to the pause's key.
const KRUSKAL_DEMONSTRATION = KRUSKAL_INPUT.slice(0, KRUSKAL_INPUT.lastIndexOf(' 0 k'));

// Runs `session` (keys and lines as in a case's input) in a fresh program
// without steps (or with them, `steps`), calling `atPause(page, n)` at the
// n-th pause; the program must end normally having taken all of it. Returns
// the terminal's text without the echo of the typed lines.
async function runSession(page, session, atPause, { steps = false } = {}) {
  await restart(page, { steps });
  let pauses = 0;
  const test = {
    atPause: async (_, pause) => {
      pauses = pause;
      await atPause(page, pause);
      // The keys that follow are the program's.
      await page.evaluate(() => window.quorin.terminal.focus());
    },
  };
  const { echoes, status, rest } = await typeSession(page, test, session);
  if (status !== 0 || rest.trim() !== '') {
    throw new Error(`the program ended with status ${status} before taking ${JSON.stringify(rest)}`);
  }
  if (pauses === 0) {
    throw new Error('the session has no pause');
  }
  return withoutEchoes(await page.evaluate(() => window.terminalProbe.text()), echoes);
}

// Lets the page follow a change of the window: resize handlers, then layout.
async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// The window sizes a page must work at: a phone, a tablet held upright, a
// laptop and a desktop. Below about 700 CSS pixels (and on the upright
// tablet) the terminal and the picture stack.
const WINDOW_SIZES = [
  { width: 390, height: 844, stacked: true, screenshot: 'phone.png' },
  { width: 768, height: 1024, stacked: true },
  { width: 1280, height: 800, stacked: false },
  { width: 1920, height: 1080, stacked: false },
];
const DEFAULT_VIEWPORT = { width: 1280, height: 800 };

// The boxes of the page at the Kruskal worked example's pause, at each
// window size: the header, the terminal and the picture pane overlap
// nowhere and fit in the window's width; the terminal has at least 40
// columns and its text stays inside its own box (or scrolls there); the
// pane's controls and pictures stay inside the pane; side by side on a
// wide window, stacked and as wide as the screen on a narrow one.
async function layoutAtFourSizes(page) {
  await runSession(page, KRUSKAL_INPUT, async (_, pause) => {
    if (pause !== 1) {
      return;
    }
    try {
      for (const size of WINDOW_SIZES) {
        await page.setViewport({ width: size.width, height: size.height });
        await settle(page);
        const layout = await page.evaluate(() => {
          const box = (element) => {
            const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
            return { left, top, right, bottom, width, height };
          };
          const terminal = document.getElementById('terminal');
          const screen = terminal.querySelector('.xterm-screen');
          return {
            boxes: {
              header: box(document.querySelector('header')),
              terminal: box(terminal),
              picture: box(document.getElementById('picture')),
            },
            view: box(document.getElementById('picture-view')),
            windowHeight: window.innerHeight,
            inPane: [...document.querySelectorAll('#picture .pane-bar > *, #stepper, #picture-view, #step-panel')].map((element) => ({
              name: element.id || element.getAttribute('aria-label') || element.tagName,
              ...box(element),
            })),
            screen: box(screen),
            terminalScrolls: ((box) => box.scrollWidth > box.clientWidth && getComputedStyle(box).overflowX === 'auto')(document.getElementById('terminal-screen')),
            columns: window.quorin.terminal.cols,
            fontSize: window.quorin.terminal.options.fontSize,
            pageWidth: document.documentElement.scrollWidth,
            windowWidth: window.innerWidth,
          };
        });
        const where = `at ${size.width}x${size.height}`;
        const problems = [];
        const entries = Object.entries(layout.boxes);
        for (const [name, b] of entries) {
          if (b.left < 0 || b.right > layout.windowWidth + 0.5) {
            problems.push(`${name} runs from ${b.left} to ${b.right}`);
          }
        }
        for (let i = 0; i < entries.length; i++) {
          for (let j = i + 1; j < entries.length; j++) {
            const [a, b] = [entries[i][1], entries[j][1]];
            const overlap = Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
            if (overlap) {
              problems.push(`${entries[i][0]} and ${entries[j][0]} overlap`);
            }
          }
        }
        const pane = layout.boxes.picture;
        for (const item of layout.inPane) {
          if (item.left < pane.left - 0.5 || item.right > pane.right + 0.5 || item.top < pane.top - 0.5 || item.bottom > pane.bottom + 0.5) {
            problems.push(`${item.name} sticks out of the picture pane`);
          }
        }
        if (layout.pageWidth > layout.windowWidth) {
          problems.push(`the page is ${layout.pageWidth} pixels wide`);
        }
        if (layout.columns < 40) {
          problems.push(`the terminal has ${layout.columns} columns`);
        }
        if (layout.screen.right > layout.boxes.terminal.right + 0.5 && !layout.terminalScrolls) {
          problems.push(`the terminal's text runs to ${layout.screen.right}, past its box's ${layout.boxes.terminal.right}`);
        }
        if (layout.fontSize < 10) {
          problems.push(`the terminal's font is ${layout.fontSize} pixels`);
        }
        const { terminal, picture } = layout.boxes;
        const stacked = picture.top >= terminal.bottom;
        if (stacked !== size.stacked) {
          problems.push(size.stacked ? 'the terminal and the picture are not stacked' : 'the terminal and the picture are not side by side');
        }
        if (size.stacked && (terminal.width < size.width - 12 || picture.width < size.width - 12)) {
          problems.push(`stacked boxes ${terminal.width} and ${picture.width} pixels wide in a ${size.width}-pixel window`);
        }
        // The picture itself keeps room to be seen: at least a third of the
        // window's height (stacked, the page scrolls to it).
        if (layout.view.height < layout.windowHeight / 3) {
          problems.push(`the picture's view is ${layout.view.height} pixels high in a ${layout.windowHeight}-pixel window`);
        }
        if (problems.length > 0) {
          throw new Error(`${where}: ${problems.join('; ')}`);
        }
        await saveScreenshot(page, size.screenshot ?? `layout-${size.width}x${size.height}.png`, {
          scale: size.screenshot ? 1.5 : 1,
          whole: size.stacked,
        });
      }
    } finally {
      await page.setViewport(DEFAULT_VIEWPORT);
      await settle(page);
    }
  });
}

// A graph of 20 vertices (A to T) and 40 edges: a ring and a chord from each
// vertex seven places on, as typed into the dialogs.
function largeGraphInput(demo) {
  const names = 'ABCDEFGHIJKLMNOPQRST';
  const edges = [];
  for (let i = 0; i < names.length; i++) {
    edges.push(`${names[i]},${names[(i + 1) % 20]},${1 + (i % 9)}`);
    edges.push(`${names[i]},${names[(i + 7) % 20]},${2 + ((i * 5) % 11)}`);
  }
  return [demo, `${names}#`, `${edges.join(' ')} #`, ...(demo === '2' ? [] : ['A']), 'k 0 k'].join('\n');
}

// In the pane's opening view (nothing zoomed by hand) at 1280x800, every
// vertex name and edge weight of a 20-vertex, 40-edge graph is at least 10
// CSS pixels high: in the stepper's pictures of Kruskal, Dijkstra and the
// traversal. The height is the text's font size on the screen.
async function largeGraphIsReadable(page) {
  for (const demo of ['2', '3', '4']) {
    let checked = false;
    await runSession(page, largeGraphInput(demo), async (_, pause) => {
      if (pause !== 1) {
        return;
      }
      checked = true;
      await checkPane(page);
      const shown = await page.$$eval('#picture-content svg', (svgs) =>
        svgs.map((svg) => {
          const heights = [...svg.querySelectorAll('g.node text, g.edge text')].map(
            (text) => parseFloat(text.getAttribute('font-size')) * text.getScreenCTM().a,
          );
          return {
            nodes: svg.querySelectorAll('g.node').length,
            edges: svg.querySelectorAll('g.edge').length,
            labels: heights.length,
            smallest: Math.min(...heights),
            zoom: window.quorin.viewer.zoom,
          };
        }),
      );
      // The stepper shows both walks on one picture.
      if (shown.length !== 1 || shown.some((picture) => picture.nodes !== 20 || picture.edges !== 40 || picture.labels < 20)) {
        throw new Error(`demonstration ${demo}: the pane shows ${JSON.stringify(shown)}`);
      }
      for (const picture of shown) {
        if (!(picture.smallest >= 10)) {
          throw new Error(`demonstration ${demo}: a label is ${picture.smallest.toFixed(1)} pixels high at zoom ${picture.zoom}`);
        }
      }
    });
    if (!checked) {
      throw new Error(`demonstration ${demo} did not reach its pause`);
    }
  }
}

// What the viewer shows: its zoom, the first picture's box and the
// viewport's box and scroll position.
function viewState(page) {
  return page.evaluate(() => {
    const viewport = document.getElementById('picture-view');
    const rect = (element) => {
      const { left, top, width, height } = element.getBoundingClientRect();
      return { left, top, width, height };
    };
    const svgs = [...document.querySelectorAll('#picture-content svg')];
    return {
      zoom: window.quorin.viewer.zoom,
      level: document.getElementById('zoom-level').textContent,
      svg: rect(svgs[0]),
      svgs: svgs.map(rect),
      ownWidth: parseFloat(svgs[0].getAttribute('width')) * (4 / 3),
      view: rect(viewport),
      inner: { width: viewport.clientWidth, height: viewport.clientHeight },
      scroll: { left: viewport.scrollLeft, top: viewport.scrollTop },
    };
  });
}

function near(a, b, tolerance, what) {
  if (!(Math.abs(a - b) <= tolerance)) {
    throw new Error(`${what}: ${a} where ${b} was expected`);
  }
}

// Waits for a downloaded file in `dir` and returns its bytes.
async function downloaded(dir, name) {
  const file = path.join(dir, name);
  for (let i = 0; i < 200; i++) {
    if (fs.existsSync(file) && !fs.existsSync(`${file}.crdownload`)) {
      return fs.readFileSync(file);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${name} was not downloaded (the folder holds ${fs.readdirSync(dir).join(', ')})`);
}

// Clicks `selector` and returns the address of the tab it opens.
async function openedTab(page, selector) {
  const opened = page.browser().waitForTarget((target) => target.opener() === page.target() && target.url().startsWith('blob:'), { timeout: 15000 });
  await page.click(selector);
  const target = await opened;
  const url = target.url();
  await (await target.page())?.close();
  return url;
}

// A PNG's width and height, from its header.
function pngSize(bytes) {
  if (bytes.subarray(0, 8).toString('hex') !== '89504e470d0a1a0a') {
    throw new Error('the file is not a PNG');
  }
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The viewer at the Kruskal worked example's pause: + and - by button and
// key, the wheel and a pinch zoom around the pointer, a drag pans, Fit shows
// the whole picture and Full size Graphviz's own size; the stepper's picture
// opens in a new tab and downloads as SVG (with the step's sentence as
// title, and its marks and their style sheet) and PNG (at twice the full
// size). At the traversal's pause its one picture holds both walks.
async function zoomFitAndDownload(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorin-downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  const traversal = fs.readFileSync(path.join(cases, 'traversal_worked_example_from_P.in'), 'utf8');
  const session = `${KRUSKAL_DEMONSTRATION}\n${traversal}`;
  try {
    await runSession(page, session, async (_, pause) => {
      await checkPane(page);
      if (pause === 1) {
        await zoomAndPan(page);
        const svg = (await downloadFile(page, folder, '#download-svg', 'kruskal-steps.svg')).toString('utf8');
        const title = /<svg[^>]*>\s*<title>([^<]*)<\/title>/.exec(svg)?.[1];
        const edges = (mark) => (svg.match(new RegExp(`class="edge${mark}"`, 'g')) ?? []).length;
        if (title !== "Kruskal's minimum spanning tree, step 9 of 9: stop: the tree is complete, 3 edges join 4 vertices, total weight 4") {
          throw new Error(`the downloaded SVG's title is ${JSON.stringify(title)}: ${svg.slice(0, 300)}`);
        }
        if (edges(' chosen') !== 3 || edges(' rejected') !== 1 || !svg.includes('svg.step-picture g.edge.chosen path')) {
          throw new Error(`the downloaded SVG does not keep the step's marks: ${svg.slice(0, 600)}`);
        }
        const png = pngSize(await downloadFile(page, folder, '#download-png', 'kruskal-steps.png'));
        const { ownWidth } = await viewState(page);
        near(png.width, Math.round(ownWidth * 2), 1, "the PNG's width");
        for (const selector of ['#open-svg', '#open-png']) {
          const url = await openedTab(page, selector);
          if (!url.startsWith('blob:')) {
            throw new Error(`${selector} opened ${url}`);
          }
        }
      } else {
        const svg = (await downloadFile(page, folder, '#download-svg', 'traversal-steps.svg')).toString('utf8');
        const nested = (svg.match(/<svg /g) ?? []).length;
        if (nested !== 1 || !svg.includes('<title>Depth-first and breadth-first traversal, step 21 of 21: ')) {
          throw new Error(`the traversal's SVG holds ${nested} svg elements: ${svg.slice(0, 400)}`);
        }
      }
    });
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function downloadFile(page, folder, selector, name) {
  await page.click(selector);
  return downloaded(folder, name);
}

async function zoomAndPan(page) {
  const opening = await viewState(page);
  // Buttons: one step is 1.25 times, and the picture grows with the zoom.
  await page.click('#zoom-in');
  let state = await viewState(page);
  near(state.zoom, opening.zoom * 1.25, 1e-9, 'the zoom after "Zoom in"');
  near(state.svg.width, opening.svg.width * 1.25, 1, 'the picture\'s width after "Zoom in"');
  if (state.level !== `${Math.round(state.zoom * 100)} %`) {
    throw new Error(`the zoom is shown as ${state.level}`);
  }
  await page.click('#zoom-out');
  near((await viewState(page)).zoom, opening.zoom, 1e-9, 'the zoom after "Zoom out"');
  // The wheel zooms in around the pointer: the point under it stays, once
  // the picture is larger than the view (a smaller one stays centred), at a
  // point of the picture that the view shows.
  let before = await viewState(page);
  while (before.svg.width <= before.inner.width || before.svg.height <= before.inner.height) {
    await page.click('#zoom-in');
    before = await viewState(page);
  }
  const shownLeft = Math.max(before.svg.left, before.view.left);
  const shownTop = Math.max(before.svg.top, before.view.top);
  const shownWidth = Math.min(before.svg.left + before.svg.width, before.view.left + before.inner.width) - shownLeft;
  const shownHeight = Math.min(before.svg.top + before.svg.height, before.view.top + before.inner.height) - shownTop;
  const x = Math.round(shownLeft + shownWidth * 0.4);
  const y = Math.round(shownTop + shownHeight * 0.3);
  const under = { x: (x - before.svg.left) / before.svg.width, y: (y - before.svg.top) / before.svg.height };
  await page.mouse.move(x, y);
  await page.mouse.wheel({ deltaY: -300 });
  await page.waitForFunction((zoom) => window.quorin.viewer.zoom > zoom * 1.5, { timeout: 5000 }, before.zoom);
  state = await viewState(page);
  near(state.svg.left + under.x * state.svg.width, x, 1.5, 'the point under the wheel, across');
  near(state.svg.top + under.y * state.svg.height, y, 1.5, 'the point under the wheel, down');
  // A drag pans by as much as the pointer moved.
  await page.mouse.down();
  await page.mouse.move(x - 40, y - 30, { steps: 5 });
  await page.mouse.up();
  const dragged = await viewState(page);
  near(dragged.scroll.left - state.scroll.left, 40, 1, 'the pan across');
  near(dragged.scroll.top - state.scroll.top, 30, 1, 'the pan down');
  // Fit: the whole picture inside the view, filling its width or height.
  await page.click('#zoom-fit');
  state = await viewState(page);
  const fits =
    state.svg.width <= state.inner.width && state.svg.height <= state.inner.height && (Math.abs(state.svg.width + 16 - state.inner.width) <= 1 || Math.abs(state.svg.height + 16 - state.inner.height) <= 1);
  if (!fits) {
    throw new Error(`after "Fit" the picture is ${state.svg.width}x${state.svg.height} in a ${state.inner.width}x${state.inner.height} view`);
  }
  // A pinch of two fingers spreading to twice their distance doubles the zoom.
  const fitted = state.zoom;
  const centre = { x: state.view.left + state.view.width / 2, y: state.view.top + state.view.height / 2 };
  const fingers = (d) => [
    { x: centre.x - d, y: centre.y, id: 1 },
    { x: centre.x + d, y: centre.y, id: 2 },
  ];
  await cdpTouch(page, 'touchStart', fingers(40));
  for (const d of [50, 60, 70, 80]) {
    await cdpTouch(page, 'touchMove', fingers(d));
  }
  await cdpTouch(page, 'touchEnd', []);
  near((await viewState(page)).zoom, fitted * 2, 0.01, 'the zoom after a pinch');
  // Full size: Graphviz's own size, in points.
  await page.click('#zoom-full');
  state = await viewState(page);
  near(state.svg.width, state.ownWidth, 1, 'the picture\'s width at "Full size"');
  // The same from the keyboard, with the view focused: - + 0 1.
  await page.focus('#picture-view');
  for (const [key, want] of [
    ['-', 0.8],
    ['+', 1],
    ['0', fitted],
    ['1', 1],
  ]) {
    await page.keyboard.press(key);
    near((await viewState(page)).zoom, want, 1e-9, `the zoom after the key ${key}`);
  }
}

async function cdpTouch(page, type, touchPoints) {
  page.touchSession ??= await page.createCDPSession();
  await page.touchSession.send('Input.dispatchTouchEvent', { type, touchPoints });
}

// Is the terminal's input the focused element?
function terminalHasFocus(page) {
  return page.evaluate(() => document.activeElement === window.quorin.terminal.textarea);
}

// Three Kruskal worked examples in one session: "Show steps" switched on
// with the mouse at the first pause and off with the keyboard (Shift+Tab
// twice, Space) at the second. Each time the keyboard is back in the
// terminal at once, so the next key continues the pause, and the program
// (the same run, started without --steps) shows steps in the second
// demonstration only.
async function stepsAtNextDemonstration(page) {
  let session = null;
  const text = await runSession(page, `${KRUSKAL_DEMONSTRATION}\n${KRUSKAL_DEMONSTRATION}\n${KRUSKAL_INPUT}`, async (_, pause) => {
    session ??= await page.evaluateHandle(() => window.quorin.session);
    if (pause === 1) {
      await page.click('#steps');
    } else if (pause === 2) {
      // Back through the header's controls, the last one first.
      const passed = [];
      await page.keyboard.down('Shift');
      for (let i = 0; i < HEADER_CONTROLS.length; i++) {
        await page.keyboard.press('Tab');
        passed.push(await page.evaluate(() => document.activeElement.id));
      }
      await page.keyboard.up('Shift');
      if (JSON.stringify(passed) !== JSON.stringify([...HEADER_CONTROLS].reverse())) {
        throw new Error(`Shift+Tab from the terminal reaches ${JSON.stringify(passed)}`);
      }
      await page.keyboard.press('Space');
    } else {
      return;
    }
    const state = await page.evaluate(() => ({
      checked: document.getElementById('steps').checked,
      status: document.getElementById('status').textContent,
      args: window.quorin.session.args,
    }));
    const want = pause === 1 ? 'Steps from the next demonstration on' : 'No steps from the next demonstration on';
    if (state.checked !== (pause === 1) || state.status !== want || state.args.includes('--steps')) {
      throw new Error(`after switching at pause ${pause}: ${JSON.stringify(state)}`);
    }
    if (!(await terminalHasFocus(page))) {
      throw new Error(`after switching at pause ${pause} the focus is on ${await page.evaluate(() => document.activeElement.outerHTML.slice(0, 80))}`);
    }
  });
  if (!(await page.evaluate((first) => first === window.quorin.session, session))) {
    throw new Error('the program was started again');
  }
  // A demonstration's lines, up to the line feed after the pause's key.
  const demonstration = (out) => out.slice(0, out.indexOf(PAUSE) + PAUSE.length + 1);
  const expected = demonstration(KRUSKAL_OUT) + demonstration(KRUSKAL_STEPS_OUT) + KRUSKAL_OUT;
  const difference = firstDifference(text, expected);
  if (difference !== null) {
    throw new Error(`the session differs at ${difference}`);
  }
}

// The keys that leave the terminal never reach the program: at the menu,
// Shift+Tab moves the focus back to "Start again" and Esc on to the picture
// view (its buttons are off while it has no picture); the program still
// waits for its key and shows nothing. At the pause, Esc reaches the
// picture's first button, Tab walks through every control, the stepper's
// among them, to the view, and Enter and Space press buttons.
async function keyboardLeavesTheTerminal(page) {
  await runSession(page, KRUSKAL_INPUT, async (_, pause) => {
    if (pause !== 1) {
      return;
    }
    await page.keyboard.press('Escape');
    if ((await page.evaluate(() => document.activeElement.id)) !== 'zoom-out') {
      throw new Error(`Esc at the pause moves the focus to ${await page.evaluate(() => document.activeElement.outerHTML.slice(0, 80))}`);
    }
    const order = [];
    for (let i = 0; i < 14; i++) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    const want = [
      'zoom-in',
      'zoom-fit',
      'zoom-full',
      'open-svg',
      'open-png',
      'download-svg',
      'download-png',
      'step-first',
      'step-previous',
      'step-play',
      'step-next',
      'step-last',
      'step-speed',
      'picture-view',
    ];
    if (JSON.stringify(order) !== JSON.stringify(want)) {
      throw new Error(`Tab goes through ${JSON.stringify(order)}, expected ${JSON.stringify(want)}`);
    }
    await page.focus('#zoom-in');
    const zoom = await page.evaluate(() => window.quorin.viewer.zoom);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Space');
    near(await page.evaluate(() => window.quorin.viewer.zoom), zoom * 1.25 * 1.25, 1e-9, 'the zoom after Enter and Space on "Zoom in"');
    await page.click('#terminal');
  });
  await restart(page, { steps: false });
  let wait = await expectEnd(page, 0, 'Load Demo Num:', 'the menu');
  await page.click('#terminal');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  const back = await page.evaluate(() => document.activeElement.id);
  await page.click('#terminal');
  await page.keyboard.press('Escape');
  const on = await page.evaluate(() => document.activeElement.id);
  if (back !== HEADER_CONTROLS[HEADER_CONTROLS.length - 1] || on !== 'picture-view') {
    throw new Error(`from the terminal, Shift+Tab reaches ${JSON.stringify(back)} and Esc ${JSON.stringify(on)}`);
  }
  await page.click('#terminal');
  await page.keyboard.type('0');
  wait = await expectEnd(page, wait.waits, 'Welcome to my blog:\n    https://brenlo.example.org/blog\n', 'the farewell');
  const text = await page.evaluate(() => window.terminalProbe.text());
  if (text !== `${MENU}Load Demo Num:0\nGood Bye~~~\nWelcome to my blog:\n    https://brenlo.example.org/blog\n`) {
    throw new Error(`the program took the keys that leave the terminal: ${JSON.stringify(text.slice(-120))}`);
  }
  await page.keyboard.press('Enter');
  await nextWait(page, wait.waits);
}

// What a screen reader is given of the terminal: its log ("Terminal output",
// a live region) holds the lines that the terminal shows, one entry per line
// however many rows it wraps over, the echo of typed lines included, and the
// prompt the program waits at; the Kruskal worked example to its pause, in
// the accessibility tree that a screen reader reads.
async function screenReaderView(page) {
  await runSession(page, KRUSKAL_INPUT, async (_, pause) => {
    if (pause !== 1) {
      return;
    }
    const log = await page.accessibility.snapshot({ root: await page.$('#terminal-log'), interestingOnly: false });
    const entries = (log.children ?? []).map((entry) => {
      const words = [];
      const gather = (node) => (node.role === 'StaticText' ? words.push(node.name) : (node.children ?? []).forEach(gather));
      gather(entry);
      return words.join('');
    });
    const shown = (await page.evaluate(() => window.terminalProbe.text())).split('\n').map((line) => line.trimEnd());
    if (log.role !== 'log' || log.name !== 'Terminal output' || JSON.stringify(entries) !== JSON.stringify(shown)) {
      throw new Error(`the screen reader reads ${log.role} ${JSON.stringify(log.name)}: ${JSON.stringify(entries)}, the terminal shows ${JSON.stringify(shown)}`);
    }
    if (!shown.includes('Find a Link: Q with R Cost:1') || shown[shown.length - 1] !== PAUSE.trimEnd()) {
      throw new Error(`the terminal shows ${JSON.stringify(shown)}`);
    }
  });
}

// axe-core's violations of impact "serious" or "critical" on the page now.
async function axeViolations(page, moment) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ path: path.join(options.modules, 'axe-core/axe.min.js') });
  }
  const violations = await page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.map(({ id, impact, nodes }) => ({ id, impact, where: nodes.map((node) => node.target.join(' ')) }));
  });
  const serious = violations.filter(({ impact }) => impact === 'serious' || impact === 'critical');
  if (serious.length > 0) {
    throw new Error(`axe-core ${moment}: ${JSON.stringify(serious)}`);
  }
}

// axe-core on the page at the menu (the program's start), in the middle of
// the Kruskal dialog (the edges asked for) and at the pause after it, with
// its picture drawn.
async function axeCheck(page) {
  await restart(page, { steps: false });
  let wait = await expectEnd(page, 0, 'Load Demo Num:', 'the menu');
  await axeViolations(page, 'at the start');
  await page.keyboard.type('2');
  wait = await nextWait(page, wait.waits);
  await page.keyboard.type('PQRS#');
  await page.keyboard.press('Enter');
  wait = await expectEnd(page, wait.waits, 'Edge #0:', 'the edge prompt');
  await axeViolations(page, 'during a demonstration');
  await page.keyboard.type('P,Q,1 Q,R,1 P,R,1 R,S,2 #');
  await page.keyboard.press('Enter');
  wait = await expectEnd(page, wait.waits, PAUSE, 'the pause');
  await checkPane(page);
  await axeViolations(page, 'at a pause');
  await page.keyboard.type('k');
  wait = await nextWait(page, wait.waits);
  await page.keyboard.type('0');
  wait = await nextWait(page, wait.waits);
  await page.keyboard.press('Enter');
  await nextWait(page, wait.waits);
}

// The helpers the stepper's tests (stepper_checks.mjs) run sessions with.
const helpers = { cases, runSession, restart, expectEnd, nextWait };

// Steps through a worked example (stepThrough) and checks what the
// algorithm is known to do on it (WORKED_EXAMPLES); `then(page)` goes on at
// the pause.
async function stepThroughWorkedExample(page, example, steps, then) {
  const forwards = await stepThrough(page, helpers, example, { steps, then });
  WORKED_EXAMPLES[example](forwards);
}

// At the Dijkstra worked example's pause, after stepping through it: at
// step 7 (S gets its first distance through R) the edges show all four
// marks, each in its own width or dash; the picture for the README is step
// 9, where Q is settled among equals; and playing at the fastest speed goes
// on to the last step by itself.
async function dijkstraAtPause(page) {
  await goToStep(page, 6);
  await checkMarkLooks(page);
  await goToStep(page, 8);
  await savePaneScreenshot(page, path.join(options.out, 'stepper.png'));
  await playToTheEnd(page);
}

// A graph between the small ones and the largest: 25 vertices and 120
// edges, more than Graphviz routes quickly, fewer than need a circle. The
// stepper lays it out with neato and straight edges, and opens at its last
// step with the trace's marks (checkPane, at the pause).
async function middleSizedGraph(page) {
  const names = 'ABCDEFGHIJKLMNOPQRSTUVWXY';
  const edges = [];
  for (let step = 1; edges.length < 120; step++) {
    for (let i = 0; i < names.length && edges.length < 120; i++) {
      edges.push(`${names[i]},${names[(i + step) % names.length]},${1 + ((i * step) % 9)}`);
    }
  }
  let shown = null;
  await runSession(page, ['2', `${names}#`, `${edges.join(' ')} #`, 'k 0 k'].join('\n'), async (_, pause) => {
    if (pause === 1) {
      shown = await page.$eval('#picture-content svg.step-picture', (svg) => ({
        layout: svg.dataset.layout,
        nodes: svg.querySelectorAll('g.node').length,
        edges: svg.querySelectorAll('g.edge').length,
      }));
    }
  });
  if (JSON.stringify(shown) !== JSON.stringify({ layout: 'laid-out', nodes: 25, edges: 120 })) {
    throw new Error(`the stepper shows ${JSON.stringify(shown)}`);
  }
}

// The largest graphs pasted into the terminal (largestGraphs); what it took
// is printed.
async function largestGraphsPasted(page) {
  for (const line of await largestGraphs(page, helpers)) {
    console.log(`         ${line}`);
  }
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
  // Steps are asked for at each demonstration, not on the command line; the
  // trace is written whether they are shown or not.
  const wantArgs = ['--dot', PICTURE_DIR, '--trace', TRACE_FILE, '--record', '/session/recorded.txt'];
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
