// Unit tests of the stepper's steps (web/trace.js, web/steps*.js), with
// node's test runner:
//   node --test tests/web/steps.test.mjs
// The traces are the worked examples' in tests/e2e/traces, which the
// end-to-end test trace_steps checks against the program's own, byte for
// byte; the step lines are those of the worked examples' --steps
// transcripts in tests/e2e/cases.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import { deriveSteps } from '../../web/steps.js';
import { TraceReader } from '../../web/trace.js';
import { stepLines } from './stepper_checks.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const read = (file) => fs.readFileSync(path.join(root, file), 'utf8');

function runOf(example) {
  const runs = new TraceReader().feed(read(`tests/e2e/traces/${example}.jsonl`));
  assert.equal(runs.length, 1);
  return runs[0];
}

// The state after each step, replayed from the steps' changes.
function states(model) {
  const state = new Map();
  return model.steps.map((step) => {
    for (const [key, , after] of step.changes) {
      if (after === '') {
        state.delete(key);
      } else {
        state.set(key, after);
      }
    }
    return new Map(state);
  });
}

// The keys with a given mark in a state, as "n" + name or "e" + ends.
const marked = (state, mark) =>
  [...state]
    .filter(([key, value]) => 'ne'.includes(key[0]) && value === mark)
    .map(([key]) => key)
    .sort();

const EXAMPLES = [
  ['kruskal_worked_example', 'kruskal', 9],
  ['dijkstra_worked_example', 'dijkstra', 15],
  ['scc_three_components', 'components', 6],
  ['traversal_worked_example_from_P', 'traversal', 21],
];

describe('the steps of the worked examples', () => {
  for (const [example, kind, count] of EXAMPLES) {
    it(`${example}: one step per step line, its text the line's`, () => {
      const model = deriveSteps(runOf(example));
      assert.equal(model.kind, kind);
      assert.deepEqual(
        model.steps.map((step) => step.line),
        stepLines(read(`tests/e2e/cases/${example}_steps.out`)),
      );
      assert.equal(model.steps.length, count);
    });

    it(`${example}: the changes undone from the end lead back to nothing, and the end is the final state`, () => {
      const model = deriveSteps(runOf(example));
      const all = states(model);
      assert.deepEqual(all[all.length - 1], model.final);
      const state = new Map(model.final);
      for (const step of [...model.steps].reverse()) {
        for (const [key, before, after] of [...step.changes].reverse()) {
          assert.equal(state.get(key) ?? '', after, `${key} before undoing "${step.line}"`);
          if (before === '') {
            state.delete(key);
          } else {
            state.set(key, before);
          }
        }
      }
      assert.deepEqual(state, new Map());
    });
  }

  it('Kruskal: Q-R and P-Q chosen, P-R rejected, R-S chosen, in that order, the sets merged', () => {
    const model = deriveSteps(runOf('kruskal_worked_example'));
    const seen = [];
    states(model).forEach((state, i) => {
      seen.push({ current: model.steps[i].current, chosen: marked(state, 'chosen'), rejected: marked(state, 'rejected') });
    });
    assert.deepEqual(seen.slice(4), [
      { current: ['eQR', 'nQ', 'nR'], chosen: ['eQR', 'nQ', 'nR'], rejected: [] },
      { current: ['ePQ', 'nP', 'nQ'], chosen: ['ePQ', 'eQR', 'nP', 'nQ', 'nR'], rejected: [] },
      { current: ['ePR', 'nP', 'nR'], chosen: ['ePQ', 'eQR', 'nP', 'nQ', 'nR'], rejected: ['ePR'] },
      { current: ['eRS', 'nR', 'nS'], chosen: ['ePQ', 'eQR', 'eRS', 'nP', 'nQ', 'nR', 'nS'], rejected: ['ePR'] },
      { current: [], chosen: ['ePQ', 'eQR', 'eRS', 'nP', 'nQ', 'nR', 'nS'], rejected: ['ePR'] },
    ]);
    const sets = (state) => ['P', 'Q', 'R', 'S'].map((name) => state.get(`k${name}`)).join(' ');
    assert.deepEqual(states(model).slice(3).map(sets), ['0 1 2 3', '0 1 1 3', '0 0 0 3', '0 0 0 3', '0 0 0 0', '0 0 0 0']);
    assert.deepEqual(model.steps.map((step) => step.panel?.sorted ?? null), [null, -1, -1, null, 0, 1, 2, 3, null]);
  });

  it('Dijkstra: R, Q, T, S settled at 1, 3, 3, 4 with their path edges; beaten and kept tries rejected', () => {
    const model = deriveSteps(runOf('dijkstra_worked_example'));
    const all = states(model);
    const settles = model.steps
      .map((step, i) => [step, all[i]])
      .filter(([step]) => step.line.startsWith('settle'))
      .map(([step, state]) => {
        const name = step.current[0].slice(1);
        return [name, state.get(`d${name}`), state.get(`p${name}`), step.current[1]];
      });
    assert.deepEqual(settles, [
      ['R', '1', 'P', 'ePR'],
      ['Q', '3', 'R', 'eRQ'],
      ['T', '3', 'P', 'ePT'],
      ['S', '4', 'Q', 'eQS'],
    ]);
    const end = all[all.length - 1];
    assert.deepEqual(marked(end, 'chosen'), ['ePR', 'ePT', 'eQS', 'eRQ', 'nP', 'nQ', 'nR', 'nS', 'nT']);
    // P-Q gave Q 4, beaten by R-Q; R-S gave S 6, beaten by Q-S.
    assert.deepEqual(marked(end, 'rejected'), ['ePQ', 'eRS']);
    assert.deepEqual(['P', 'Q', 'R', 'S', 'T'].map((name) => all[0].get(`t${name}`)), ['0', '4', 'none', 'none', 'none']);
  });

  it('components: the three clusters in the order found, each with its arcs, arcs into earlier ones rejected', () => {
    const model = deriveSteps(runOf('scc_three_components'));
    const all = states(model);
    const chosen = all.map((state) => marked(state, 'chosen').join(' '));
    assert.deepEqual(chosen.slice(2), [
      '',
      'eVW eWV nV nW',
      'ePQ eQR eRP eVW eWV nP nQ nR nV nW',
      'ePQ eQR eRP eST eTU eUS eVW eWV nP nQ nR nS nT nU nV nW',
    ]);
    assert.deepEqual(marked(all[5], 'rejected'), ['eQS', 'eVU']);
    assert.deepEqual(model.info.components, [['V', 'W'], ['P', 'R', 'Q'], ['S', 'U', 'T']]);
    assert.deepEqual(['P', 'S', 'V'].map((name) => all[5].get(`t${name}`)), ['#2', '#3', '#1']);
  });

  it('traversals: the depth-first then the breadth-first visit order, each walk on a clean picture', () => {
    const model = deriveSteps(runOf('traversal_worked_example_from_P'));
    assert.deepEqual(model.phases, [
      { name: 'dfs', first: 0 },
      { name: 'bfs', first: 8 },
    ]);
    assert.deepEqual(model.info.visits, { dfs: ['P', 'Q', 'S', 'R', 'T'], bfs: ['P', 'Q', 'R', 'S', 'T'] });
    const all = states(model);
    // The walk's first step shows its root alone.
    assert.deepEqual(marked(all[8], 'chosen'), ['nP']);
    assert.deepEqual(marked(all[8], 'rejected'), []);
    for (const i of [7, 20]) {
      assert.deepEqual(marked(all[i], 'chosen'), ['ePQ', 'ePR', 'eQS', 'nP', 'nQ', 'nR', 'nS', 'nT']);
      assert.deepEqual(marked(all[i], 'rejected'), ['eRS', 'eSP', 'eTP']);
    }
    assert.deepEqual(model.steps[1].panel, { walk: 'dfs', container: [['Q', 'S', 1], ['P', 'R', 1]], visits: 2 });
    assert.deepEqual(model.steps[11].panel, { walk: 'bfs', container: ['Q', 'R'], visits: 3 });
  });
});

describe('a trace that does not fit together', () => {
  const header = '{"format": "quorin-trace/1", "program": "quorin-demos 0.2.0"}\n';
  const graph = '{"demo": "kruskal", "event": "graph", "directed": false, "vertices": ["P", "Q"], "edges": [["P", "Q", 1]]}\n';
  const cases = [
    ['an edge the graph does not have', '{"demo": "kruskal", "event": "examine", "edge": ["P", "R", 1], "ids": [0, 2], "taken": true, "joining": 2, "kept": 0, "sets": [], "total": 1}', /P,R, which the graph does not have/],
    ['an event the demonstration does not have', '{"demo": "kruskal", "event": "settle", "vertex": "P", "distance": 0}', /Kruskal's method has no "settle" step/],
  ];
  for (const [title, line, problem] of cases) {
    it(title, () => {
      const [run] = new TraceReader().feed(`${header}${graph}${line}\n{"demo": "kruskal", "event": "result"}\n`);
      assert.throws(() => deriveSteps(run), problem);
    });
  }
});
