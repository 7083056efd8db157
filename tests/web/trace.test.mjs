// Unit tests of how the page reads the program's trace (web/trace.js), with
// node's test runner:
//   node --test tests/web/trace.test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import { TraceFile, TraceReader } from '../../web/trace.js';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const trace = (example) => fs.readFileSync(path.join(root, 'tests/e2e/traces', `${example}.jsonl`), 'utf8');
const withoutHeader = (text) => text.slice(text.indexOf('\n') + 1);

const KRUSKAL = trace('kruskal_worked_example');
const TRAVERSAL = trace('traversal_worked_example_from_P');

describe('TraceReader', () => {
  it('gives each demonstration once its result is read, the two walks as one run', () => {
    const reader = new TraceReader();
    const text = KRUSKAL + withoutHeader(TRAVERSAL);
    const dfsEnd = text.indexOf('{"demo": "bfs", "event": "graph"');
    // Fed in pieces that cut lines: nothing is given before its result.
    assert.deepEqual(reader.feed(text.slice(0, 100)), []);
    const first = reader.feed(text.slice(100, dfsEnd));
    assert.deepEqual(first.map((run) => run.kind), ['kruskal']);
    assert.equal(first[0].parts[0].events.length, 9);
    assert.equal(first[0].parts[0].result.total, 4);
    assert.deepEqual(reader.feed(text.slice(dfsEnd, -10)), []);
    const [walks] = reader.feed(text.slice(-10));
    assert.equal(walks.kind, 'traversal');
    assert.deepEqual(walks.parts.map((part) => [part.demo, part.events.length, part.graph.start]), [
      ['dfs', 8, 'P'],
      ['bfs', 13, 'P'],
    ]);
  });

  it('reads names of any byte, written as escapes', () => {
    const text =
      '{"format": "quorin-trace/1", "program": "quorin-demos 0.2.0"}\n' +
      '{"demo": "kruskal", "event": "graph", "directed": false, "vertices": ["\\u0000", "\\u00e9", "\\""], "edges": []}\n' +
      '{"demo": "kruskal", "event": "result", "edges": [], "total": 0, "lines": []}\n';
    const [run] = new TraceReader().feed(text);
    assert.deepEqual(run.parts[0].graph.vertices.map((name) => name.codePointAt(0)), [0x00, 0xe9, 0x22]);
  });

  const broken = [
    ['another format', '{"format": "quorin-trace/2", "program": "x"}\n', /not of the format quorin-trace\/1/],
    ['a line that is not JSON', `${KRUSKAL.split('\n')[0]}\n{"demo": \n`, /line 2 is not JSON/],
    ['an event without its demonstration', `${KRUSKAL.split('\n')[0]}\n{"demo": "kruskal", "event": "sets", "sets": []}\n`, /line 2: a "sets" event of kruskal outside its demonstration/],
    ['an unknown demonstration', `${KRUSKAL.split('\n')[0]}\n{"demo": "prim", "event": "graph"}\n`, /line 2 is no event of a demonstration/],
  ];
  for (const [title, text, problem] of broken) {
    it(`says what is wrong: ${title}`, () => assert.throws(() => new TraceReader().feed(text), problem));
  }
});

// Emscripten's FS, as much as TraceFile uses of it, over one growing file.
function fakeFs(file) {
  return {
    bytes: new Uint8Array(0),
    stat(p) {
      if (p !== file || this.bytes === null) {
        throw new Error('ENOENT');
      }
      return { size: this.bytes.length };
    },
    open: () => ({}),
    close() {},
    read(stream, buffer, offset, length, position) {
      buffer.set(this.bytes.subarray(position, position + length), offset);
      return length;
    },
    append(text) {
      const more = new TextEncoder().encode(text);
      const all = new Uint8Array(this.bytes.length + more.length);
      all.set(this.bytes);
      all.set(more, this.bytes.length);
      this.bytes = all;
    },
  };
}

describe('TraceFile', () => {
  it('reads only what was appended, and gives the newest run since the last look', () => {
    const fs = fakeFs('/trace.jsonl');
    const file = new TraceFile(fs, '/trace.jsonl');
    fs.bytes = null;
    assert.equal(file.newRun(), null);
    fs.bytes = new Uint8Array(0);
    fs.append(KRUSKAL);
    assert.equal(file.newRun().kind, 'kruskal');
    assert.equal(file.newRun(), null);
    // A line cut short waits for the rest.
    const rest = withoutHeader(TRAVERSAL);
    fs.append(rest.slice(0, 500));
    assert.equal(file.newRun(), null);
    fs.append(rest.slice(500) + withoutHeader(KRUSKAL));
    assert.equal(file.newRun().kind, 'kruskal');
    assert.equal(file.read, fs.bytes.length);
  });
});
