// Browser tests of the stepper (web/stepper.js), run by browser_test.mjs with
// its helpers. What the stepper must show is worked out here from the
// program's own trace and transcripts, apart from the page's code:
//   - each step's caption is the step line of the --steps transcript, its
//     wrapped lines joined;
//   - each step's marks follow from the trace's events (expectedSteps):
//     chosen is the result so far, rejected what was passed over, current
//     what the step is about;
//   - the worked examples give what the algorithms are known to do (Kruskal
//     takes Q-R and P-Q, skips P-R and takes R-S; Dijkstra settles R, Q, T
//     and S at 1, 3, 3 and 4; ...).
import fs from 'node:fs';
import path from 'node:path';

// Where the page has the program write its trace.
export const TRACE_FILE = '/trace.jsonl';

/** The step lines of a transcript, each without its gutter and with its wrapped lines joined. */
export function stepLines(transcript) {
  const lines = [];
  for (const line of transcript.split('\n')) {
    if (line.startsWith('  | ')) {
      const text = line.slice(4);
      // A wrapped line goes on indented, and was broken at one blank.
      if (text.startsWith('  ')) {
        lines[lines.length - 1] += ` ${text.trimStart()}`;
      } else {
        lines.push(text);
      }
    }
  }
  return lines;
}

/**
 * The runs of the program's trace so far, [{kind, parts}], each part a
 * demonstration {demo, graph, events} ended by its result, the traversal's
 * two walks one run; null when there is no trace file.
 */
export async function traceRuns(page) {
  const text = await page.evaluate((file) => {
    try {
      return window.quorin.session.module.FS.readFile(file, { encoding: 'utf8' });
    } catch {
      return null;
    }
  }, TRACE_FILE);
  if (text === null) {
    return null;
  }
  const runs = [];
  let part = null;
  let walk = null;
  text
    .split('\n')
    .filter(Boolean)
    .forEach((line, i) => {
      const event = JSON.parse(line);
      if (i === 0) {
        if (event.format !== 'quorin-trace/1') {
          throw new Error(`the trace starts with ${line}`);
        }
      } else if (event.event === 'graph') {
        part = { demo: event.demo, graph: event, events: [] };
      } else if (event.event !== 'result') {
        part.events.push(event);
      } else if (event.demo === 'dfs') {
        walk = part;
      } else {
        runs.push(event.demo === 'bfs' ? { kind: 'traversal', parts: [walk, part] } : { kind: event.demo, parts: [part] });
      }
    });
  return runs;
}

// A vertex's node in the picture, named as Graphviz titles it: "v" and the
// name's byte in hex.
const nodeId = (name) => `v${name.codePointAt(0).toString(16).padStart(2, '0')}`;

// An edge's or arc's title: its ends in the order typed.
function edgeIds(graph) {
  const link = graph.directed ? '->' : '--';
  const ids = new Map();
  for (const [first, second] of graph.edges) {
    const id = `${nodeId(first)}${link}${nodeId(second)}`;
    ids.set(first + second, id);
    if (!graph.directed) {
      ids.set(second + first, id);
    }
  }
  return (first, second) => ids.get(first + second);
}

/**
 * What each step of a run must show, one entry per step line:
 * {chosen, rejected, current}, sorted lists of node and edge titles.
 *   Kruskal     an edge taken and its ends chosen, one skipped rejected;
 *   Dijkstra    the start chosen; a vertex settled and the edge it came
 *               through chosen; an edge whose try kept a distance, or whose
 *               distance a later try beat, rejected;
 *   components  a tree's vertices and every arc among them chosen, an arc
 *               into an earlier component rejected;
 *   traversals  a vertex visited and the arc that reached it chosen, an arc
 *               passed over rejected; the breadth-first walk starts afresh.
 */
export function expectedSteps(run) {
  const { graph } = run.parts[0];
  const edge = edgeIds(graph);
  const chosen = new Set();
  const rejected = new Set();
  const steps = [];
  const step = (current = []) =>
    steps.push({ chosen: [...chosen].sort(), rejected: [...rejected].sort(), current: [...new Set(current)].sort() });
  for (const part of run.parts) {
    chosen.clear();
    rejected.clear();
    const through = new Map(); // Dijkstra: the vertex each distance came through
    if (run.kind === 'dijkstra') {
      chosen.add(nodeId(graph.start));
    }
    for (const e of part.events) {
      const ends = e.edge ?? e.arc;
      const id = ends ? edge(ends[0], ends[1]) : null;
      switch (`${run.kind} ${e.event}`) {
        case 'kruskal examine':
          if (e.taken) {
            [id, nodeId(ends[0]), nodeId(ends[1])].forEach((x) => chosen.add(x));
          } else {
            rejected.add(id);
          }
          step([id, nodeId(ends[0]), nodeId(ends[1])]);
          break;
        case 'dijkstra relax': {
          const tried = edge(e.through, e.vertex);
          if (!e.improved) {
            rejected.add(tried);
          } else if (through.has(e.vertex)) {
            rejected.add(edge(through.get(e.vertex), e.vertex));
          }
          if (e.improved) {
            through.set(e.vertex, e.through);
          }
          step([tried, nodeId(e.vertex)]);
          break;
        }
        case 'dijkstra note':
          step(e.edges.map(([a, b]) => edge(a, b)));
          break;
        case 'dijkstra round':
          step(e.open.filter(([, d]) => d !== null).map(([name]) => nodeId(name)));
          break;
        case 'dijkstra settle': {
          const current = [nodeId(e.vertex)];
          if (e.through !== null) {
            current.push(edge(e.through, e.vertex));
          }
          current.forEach((x) => chosen.add(x));
          step(current);
          break;
        }
        case 'components first-pass':
          step();
          step();
          step();
          break;
        case 'components tree': {
          const members = new Set([e.root]);
          const current = [nodeId(e.root)];
          for (const item of e.walk) {
            if (item.kind === 'reach') {
              members.add(item.vertex);
              current.push(nodeId(item.vertex), edge(item.arc[0], item.arc[1]));
            } else if (item.component !== e.number) {
              rejected.add(edge(item.arc[0], item.arc[1]));
              current.push(edge(item.arc[0], item.arc[1]));
            }
          }
          members.forEach((name) => chosen.add(nodeId(name)));
          graph.edges.filter(([a, b]) => members.has(a) && members.has(b)).forEach(([a, b]) => chosen.add(edge(a, b)));
          step(current);
          break;
        }
        case 'components component':
          break;
        case 'traversal root':
        case 'traversal visit':
          chosen.add(nodeId(e.vertex));
          if (id !== null) {
            chosen.add(id);
          }
          step(id === null ? [nodeId(e.vertex)] : [nodeId(e.vertex), id]);
          break;
        case 'traversal skip':
          rejected.add(id);
          step([id]);
          break;
        case 'traversal dequeue':
          step([nodeId(e.vertex)]);
          break;
        default:
          // gathered, sorted, note, sets, stop: a line without marks.
          step();
      }
    }
  }
  return steps;
}

/** What the stepper shows now: its step, caption, counter, marks and notes. */
export function shownStep(page) {
  return page.evaluate(() => {
    const stepper = window.quorin.stepper;
    const svg = document.querySelector('#picture-content svg.step-picture');
    const titles = (selector) => [...(svg?.querySelectorAll(selector) ?? [])].map((g) => g.querySelector('title').textContent).sort();
    const notes = {};
    for (const node of svg?.querySelectorAll('g.node') ?? []) {
      const texts = node.querySelectorAll('text');
      notes[texts[0].textContent] = texts[1]?.textContent ?? '';
    }
    const names = {};
    for (const node of svg?.querySelectorAll('g.node') ?? []) {
      names[node.querySelector('title').textContent] = node.querySelector('text').textContent;
    }
    return {
      index: stepper.index,
      count: stepper.count,
      caption: document.querySelector('#stepper .step-caption').textContent,
      counter: document.querySelector('#stepper .step-count').textContent,
      chosen: titles('g.node.chosen, g.edge.chosen'),
      rejected: titles('g.node.rejected, g.edge.rejected'),
      current: titles('g.current'),
      notes,
      names,
      panel: [...document.querySelectorAll('#step-panel .current')].map((item) => item.textContent),
    };
  });
}

// Waits until the stepper shows `run` (its kind, vertices, number of edges
// and number of steps), and returns what it shows.
async function waitForRun(page, run, count) {
  const { kind } = run;
  const { vertices, edges } = run.parts[0].graph;
  try {
    await page.waitForFunction(
      (kind, vertices, edges, count) => {
        const { model } = window.quorin.stepper;
        return model !== null && model.kind === kind && model.graph.vertices.join('') === vertices && model.graph.edges.length === edges && model.steps.length === count;
      },
      { timeout: 60000, polling: 50 },
      kind,
      vertices.join(''),
      edges.length,
      count,
    );
  } catch {
    const shown = await page.evaluate(() => ({
      pane: document.getElementById('picture-content').textContent.slice(0, 200),
      steps: window.quorin.stepper.count,
    }));
    throw new Error(`the stepper does not show the newest run (${run.kind}, ${count} steps): ${JSON.stringify(shown)}`);
  }
  return shownStep(page);
}

// The parts of what the stepper shows that a step's expectation names.
function compare(shown, want, what) {
  for (const [key, value] of Object.entries(want)) {
    if (JSON.stringify(shown[key]) !== JSON.stringify(value)) {
      throw new Error(`${what}: ${key} is ${JSON.stringify(shown[key])}, expected ${JSON.stringify(value)}`);
    }
  }
}

// An edge title ("v50--v51") with the vertex names drawn in its nodes ("P--Q").
const named = (names) => (id) => id.replace(/v[0-9a-f]{2}/g, (node) => names[node]);

/**
 * At a pause: the stepper shows the newest run of the trace at its last
 * step, with the marks that the trace gives; its chosen edges are the ones
 * the program's own picture of the result draws bold (`bold`: the edge
 * titles of the newest picture file, the breadth-first one of a traversal);
 * and, where given, `marks` names the chosen and rejected edges by vertex
 * name.
 */
export async function checkStepperAtPause(page, run, bold, marks) {
  const want = expectedSteps(run);
  const shown = await waitForRun(page, run, want.length);
  compare(shown, { index: want.length - 1, ...want[want.length - 1] }, `the stepper's last step of ${run.kind}`);
  // An undirected edge's ends in either order: the program's picture draws a
  // path edge from the vertex the path comes through.
  const either = (ids) => ids.map((id) => id.split('--').sort().join('--')).sort();
  const edges = shown.chosen.filter((id) => id.includes('-'));
  if (JSON.stringify(either(edges)) !== JSON.stringify(either(bold))) {
    throw new Error(`the stepper's last step chooses ${JSON.stringify(edges)}, the program's picture draws ${JSON.stringify(bold)} bold`);
  }
  if (marks !== undefined) {
    const name = named(shown.names);
    const got = { chosen: edges.map(name).sort(), rejected: shown.rejected.map(name).sort() };
    const sorted = { chosen: [...marks.chosen].sort(), rejected: [...marks.rejected].sort() };
    if (JSON.stringify(got) !== JSON.stringify(sorted)) {
      throw new Error(`the stepper's last step marks ${JSON.stringify(got)}, expected ${JSON.stringify(sorted)}`);
    }
  }
}

/**
 * Steps through a worked example's demonstration at its pause, with "Show
 * steps" as `steps` says: the stepper opens at the last step; "First step"
 * goes to the first; then forwards to the end and back to the start, by the
 * buttons and the arrow keys in turn, and End and Home; at every step the
 * caption is the transcript's step line and the marks are the trace's.
 * Then calls `then(page)`, if given, still at the pause. Returns what was
 * shown at each step on the way forwards.
 */
export async function stepThrough(page, h, example, { steps, then }) {
  const input = fs.readFileSync(path.join(h.cases, `${example}.in`), 'utf8');
  const lines = stepLines(fs.readFileSync(path.join(h.cases, `${example}_steps.out`), 'utf8'));
  let forwards = null;
  await h.runSession(
    page,
    input,
    async (_, pause) => {
      if (pause !== 1) {
        return;
      }
      const runs = await traceRuns(page);
      const want = expectedSteps(runs[runs.length - 1]);
      if (want.length !== lines.length) {
        throw new Error(`the trace gives ${want.length} steps, the transcript has ${lines.length} step lines`);
      }
      const last = want.length - 1;
      await waitForRun(page, runs[runs.length - 1], want.length);
      const check = async (i, how) => {
        const shown = await shownStep(page);
        const counter = shown.counter.replace(/,.*/, '');
        compare({ ...shown, counter }, { index: i, caption: lines[i], counter: `Step ${i + 1} of ${want.length}`, ...want[i] }, `${example}, ${how}`);
        return shown;
      };
      await check(last, 'as it opens');
      await page.click('#step-first');
      forwards = [await check(0, 'after "First step"')];
      for (let i = 1; i <= last; i++) {
        if (i % 2 === 1) {
          await page.click('#step-next');
        } else {
          await page.keyboard.press('ArrowRight');
        }
        forwards.push(await check(i, i % 2 === 1 ? `"Next step" to step ${i + 1}` : `the right arrow key to step ${i + 1}`));
      }
      await page.click('#step-next');
      await check(last, '"Next step" at the last step');
      for (let i = last - 1; i >= 0; i--) {
        if (i % 2 === 1) {
          await page.click('#step-previous');
        } else {
          await page.keyboard.press('ArrowLeft');
        }
        await check(i, i % 2 === 1 ? `"Previous step" to step ${i + 1}` : `the left arrow key to step ${i + 1}`);
      }
      await page.keyboard.press('End');
      await check(last, 'the End key');
      await page.keyboard.press('Home');
      await check(0, 'the Home key');
      await page.click('#step-last');
      await check(last, '"Last step"');
      await then?.(page);
    },
    { steps },
  );
  if (forwards === null) {
    throw new Error(`${example} did not reach its pause`);
  }
  return forwards;
}

// What became chosen or rejected from one step to the next, by vertex name:
// [{step, chosen: [...], rejected: [...]}] for the steps that changed a mark.
function newMarks(forwards) {
  const name = named(forwards[0].names);
  const changes = [];
  forwards.forEach((shown, i) => {
    const before = i === 0 ? { chosen: [], rejected: [] } : forwards[i - 1];
    const added = (mark) => shown[mark].filter((id) => !before[mark].includes(id)).map(name);
    const change = { step: i + 1, chosen: added('chosen'), rejected: added('rejected') };
    if (change.chosen.length + change.rejected.length > 0) {
      changes.push(change);
    }
  });
  return changes;
}

function expectEqual(got, want, what) {
  if (JSON.stringify(got) !== JSON.stringify(want)) {
    throw new Error(`${what}: ${JSON.stringify(got)}, expected ${JSON.stringify(want)}`);
  }
}

// What each worked example is known to do, as the stepper shows it going
// forwards.
export const WORKED_EXAMPLES = {
  kruskal_worked_example(forwards) {
    const order = newMarks(forwards).map(({ chosen, rejected }) => [...chosen.filter((x) => x.includes('-')).map((x) => `${x} chosen`), ...rejected.map((x) => `${x} rejected`)]);
    expectEqual(order.flat(), ['Q--R chosen', 'P--Q chosen', 'P--R rejected', 'R--S chosen'], "Kruskal's edges in the order marked");
  },
  dijkstra_worked_example(forwards) {
    // Each vertex as it is settled (chosen), with the distance under its name.
    const settled = newMarks(forwards).flatMap(({ step, chosen }) =>
      chosen.filter((x) => !x.includes('-')).map((x) => [x, forwards[step - 1].notes[x]]),
    );
    expectEqual(settled, [['P', '0'], ['R', '1'], ['Q', '3'], ['T', '3'], ['S', '4']], "Dijkstra's vertices as settled, with their distances");
  },
  traversal_worked_example_from_P(forwards) {
    // The vertices as visited; the breadth-first walk starts on a clean picture.
    const walks = [[]];
    let before = [];
    forwards.forEach((shown, i) => {
      if (i > 0 && shown.chosen.length < before.length) {
        walks.push([]);
        before = [];
      }
      const visited = shown.chosen.filter((id) => !id.includes('-') && !before.includes(id));
      walks[walks.length - 1].push(...visited.map((id) => shown.names[id]));
      before = shown.chosen;
    });
    expectEqual(walks, [['P', 'Q', 'S', 'R', 'T'], ['P', 'Q', 'R', 'S', 'T']], 'the depth-first and the breadth-first visit order');
  },
  scc_three_components(forwards) {
    const clusters = newMarks(forwards).map(({ chosen }) => chosen.filter((x) => !x.includes('-')).sort());
    expectEqual(clusters, [['V', 'W'], ['P', 'Q', 'R'], ['S', 'T', 'U']], 'the components as found');
  },
};

/**
 * The marks of the stepper's picture differ in line width or dash, not in
 * colour alone: the edges of each mark at the step shown are drawn with one
 * look each, and no two marks share a width and a dash.
 */
export async function checkMarkLooks(page) {
  const looks = await page.evaluate(() => {
    const found = {};
    for (const group of document.querySelectorAll('#picture-content svg.step-picture g.edge')) {
      const mark = ['current', 'chosen', 'rejected'].find((name) => group.classList.contains(name)) ?? 'plain';
      const style = getComputedStyle(group.querySelector('path'));
      (found[mark] ??= []).push({ colour: style.stroke, width: style.strokeWidth, dash: style.strokeDasharray });
    }
    return found;
  });
  const marks = Object.keys(looks).sort();
  if (JSON.stringify(marks) !== JSON.stringify(['chosen', 'current', 'plain', 'rejected'])) {
    throw new Error(`the step shows the marks ${marks.join(', ')}, not all four`);
  }
  const shapes = new Set();
  const colours = new Set();
  for (const [mark, styles] of Object.entries(looks)) {
    const kinds = new Set(styles.map((style) => JSON.stringify(style)));
    if (kinds.size !== 1) {
      throw new Error(`the ${mark} edges are drawn in ${kinds.size} ways: ${[...kinds].join('; ')}`);
    }
    shapes.add(`${styles[0].width} ${styles[0].dash}`);
    colours.add(styles[0].colour);
  }
  if (shapes.size !== 4 || colours.size !== 4) {
    throw new Error(`the marks are not told apart by colour and by width or dash: ${JSON.stringify(looks)}`);
  }
}

/**
 * Play at the fastest speed, from the first step: the button says "Pause"
 * while it plays, and every step is shown in turn up to the last, where it
 * stops by itself and says "Play" again.
 */
export async function playToTheEnd(page) {
  await page.click('#step-first');
  const fastest = await page.$eval('#step-speed', (select) => select.options[select.options.length - 1].value);
  await page.select('#step-speed', fastest);
  await page.evaluate(() => {
    window.stepsPlayed = [];
    const counter = document.querySelector('#stepper .step-count');
    new MutationObserver(() => window.stepsPlayed.push(counter.textContent)).observe(counter, { childList: true, characterData: true, subtree: true });
  });
  await page.click('#step-play');
  const label = await page.$eval('#step-play', (button) => button.getAttribute('aria-label'));
  if (label !== 'Pause') {
    throw new Error(`while playing, the button is named ${JSON.stringify(label)}`);
  }
  await page.waitForFunction(
    () => window.quorin.stepper.index === window.quorin.stepper.count - 1 && document.getElementById('step-play').getAttribute('aria-label') === 'Play',
    { timeout: 30000, polling: 20 },
  );
  const { played, count } = await page.evaluate(() => ({ played: window.stepsPlayed, count: window.quorin.stepper.count }));
  const want = Array.from({ length: count - 1 }, (_, i) => `Step ${i + 2} of ${count}`);
  expectEqual(played, want, `the steps played at ${fastest} a second`);
}

/**
 * The stepper at step `index` (from 0), reached by "First step" and "Next
 * step" as a person would.
 */
export async function goToStep(page, index) {
  await page.click('#step-first');
  for (let i = 0; i < index; i++) {
    await page.click('#step-next');
  }
  await page.waitForFunction((i) => window.quorin.stepper.index === i, { timeout: 5000 }, index);
}

// The names that a terminal can paste as text and the vertex dialog takes,
// each a byte: the printable characters but '#', which ends the list; and
// every byte that UTF-8 puts into a character beyond ASCII (0x80 to 0xBF
// after a lead byte, the lead bytes 0xC2 to 0xF4), which the dialog takes
// one by one as names. (The page's line editor leaves control characters
// out.) Edge words are three bytes and a weight, so only the printable names
// can be typed into one: the others stand alone.
const PASTED_NAMES = Array.from({ length: 0x7e - 0x21 + 1 }, (_, i) => String.fromCharCode(0x21 + i)).filter((c) => c !== '#');
// Characters that carry those bytes, each a letter or sign the line editor
// takes as text (U+0080 to U+009F are control characters, left out): the
// Cyrillic U+0400 to U+043F carry 0x80 to 0xBF after 0xD0, and one
// character starts with each lead byte.
function bytesBeyondAscii() {
  const characters = [];
  for (let byte = 0x80; byte <= 0xbf; byte++) {
    characters.push(String.fromCodePoint(0x400 + byte - 0x80));
  }
  characters.push('\u00a1'); // C2 A1
  for (let lead = 0xc3; lead <= 0xdf; lead++) {
    characters.push(String.fromCodePoint((lead - 0xc0) * 0x40)); // the lead and 0x80
  }
  characters.push('\u0800'); // E0 A0 80
  for (let lead = 0xe1; lead <= 0xef; lead++) {
    characters.push(String.fromCodePoint((lead - 0xe0) * 0x1000));
  }
  characters.push('\u{10000}'); // F0 90 80 80
  for (let lead = 0xf1; lead <= 0xf4; lead++) {
    characters.push(String.fromCodePoint((lead - 0xf0) * 0x40000));
  }
  return characters.join('');
}
const BYTES_BEYOND_ASCII = 0xbf - 0x80 + 1 + (0xf4 - 0xc2 + 1);

// The largest graph of each kind: every name, every two printable names
// joined (a directed graph also has an arc from each to itself), weights 1
// to 9.
function completeGraph(directed) {
  const words = [];
  PASTED_NAMES.forEach((first, i) => {
    PASTED_NAMES.forEach((second, j) => {
      if (directed || j > i) {
        words.push(`${first},${second},${1 + ((i * 7 + j * 3) % 9)}`);
      }
    });
  });
  return words;
}

/**
 * The largest graphs pasted into the terminal, one per demonstration (208
 * vertices, 4,278 edges or 8,649 arcs): the stepper opens at the last step
 * with every step of the trace (it offers them all, on a picture whose
 * vertices stand on a circle, since a layout by Graphviz would take
 * minutes), its marks are the trace's at the last and the first step, and
 * the program goes on at the next key. What it took is
 * printed: when the stepper opened after the paste, and the longest task of
 * the page's main thread meanwhile (the program's own run included).
 */
export async function largestGraphs(page, h) {
  const said = [];
  for (const [demo, kind, directed, start] of [
    ['2', 'kruskal', false, null],
    ['3', 'dijkstra', false, 'A'],
    ['1', 'components', true, null],
    ['4', 'traversal', true, 'A'],
  ]) {
    const words = completeGraph(directed);
    await h.restart(page, { steps: false });
    let wait = await h.expectEnd(page, 0, 'Load Demo Num:', 'the menu');
    await page.keyboard.type(demo);
    const paste = async (text) => {
      await page.evaluate((pasted) => window.quorin.terminal.paste(pasted), text);
      wait = await h.nextWait(page, wait.waits);
    };
    wait = await h.nextWait(page, wait.waits);
    await paste(`${PASTED_NAMES.join('')}${bytesBeyondAscii()}#\r`);
    await page.evaluate(() => {
      window.longTasks = [];
      window.pastedAt = performance.now();
      window.longTaskWatch = new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((entry) => entry.duration)));
      window.longTaskWatch.observe({ type: 'longtask' });
    });
    const pasted = Date.now();
    await paste(`${words.join(' ')} #\r`);
    if (start !== null) {
      await paste(`${start}\r`);
    }
    const text = await page.evaluate(() => window.terminalProbe.text());
    if (!text.endsWith('Press any key to continue . . . ')) {
      throw new Error(`${kind}: the demonstration ends with ${JSON.stringify(text.slice(-200))}`);
    }
    const runs = await traceRuns(page);
    const run = runs[runs.length - 1];
    const want = expectedSteps(run);
    const shown = await waitForRun(page, run, want.length);
    const opened = (Date.now() - pasted) / 1000;
    const last = want.length - 1;
    compare(shown, { index: last, ...want[last] }, `${kind} on the largest graph, as it opens`);
    const layout = await page.$eval('#picture-content svg.step-picture', (svg) => svg.dataset.layout);
    const { vertices, edges } = run.parts[0].graph;
    const names = PASTED_NAMES.length + BYTES_BEYOND_ASCII;
    if (layout !== 'circle' || vertices.length !== names || edges.length !== words.length) {
      throw new Error(`${kind}: the largest graph, ${vertices.length} vertices and ${edges.length} edges, is laid out as ${layout}`);
    }
    await page.click('#step-first');
    compare(await shownStep(page), { index: 0, ...want[0] }, `${kind} on the largest graph, at the first step`);
    await page.keyboard.press('ArrowRight');
    compare(await shownStep(page), { index: 1, ...want[1] }, `${kind} on the largest graph, at the second step`);
    const longest = await page.evaluate(() => {
      window.longTaskWatch.disconnect();
      return Math.max(0, ...window.longTasks);
    });
    said.push(
      `${kind}: ${names} vertices, ${words.length} ${directed ? 'arcs' : 'edges'}, ${want.length} steps; ` +
        `open ${opened.toFixed(1)} s after the paste, longest task ${(longest / 1000).toFixed(1)} s`,
    );
    // The program goes on: the pause's key, the menu, the farewell.
    await page.click('#terminal');
    await page.keyboard.type('k');
    wait = await h.expectEnd(page, wait.waits, 'Load Demo Num:', `${kind}: the menu after the pause`);
    await page.keyboard.type('0');
    wait = await h.nextWait(page, wait.waits);
    await page.keyboard.press('Enter');
    await h.nextWait(page, wait.waits);
  }
  return said;
}

/** A picture of the pane alone, as the README shows it. */
export async function savePaneScreenshot(page, file) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const box = await page.$eval('#picture', (pane) => {
    const { x, y, width, height } = pane.getBoundingClientRect();
    return { x, y, width, height };
  });
  await page.screenshot({ path: file, clip: { ...box, scale: 1 } });
}
