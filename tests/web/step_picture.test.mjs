// Unit tests of the Graphviz document of the stepper's picture
// (web/step_picture.js), with node's test runner:
//   node --test tests/web/step_picture.test.mjs
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { LAID_OUT_MOST, ROUTED_MOST, layoutKind, pictureDot, widestNote } from '../../web/step_picture.js';

// A model as deriveSteps makes it, with only what pictureDot reads.
function model(graph, notes = []) {
  return { graph, start: graph.start ?? null, final: new Map(notes.map((note, i) => [`t${graph.vertices[i]}`, note])), steps: [] };
}

describe('pictureDot', () => {
  it('names every node by its byte and quotes every name, so that any name makes a valid document', () => {
    const graph = {
      directed: false,
      vertices: ['"', '\\', '\u0001', '\u00e9'],
      edges: [
        ['"', '\\', 3],
        ['\u00e9', '\u0001', -2],
      ],
      start: '\\',
    };
    const dot = pictureDot(model(graph, ['12', 'none']), 'Dijkstra\'s "shortest" paths');
    const lines = dot.split('\n');
    assert.equal(lines[0], 'graph "Dijkstra\'s \\"shortest\\" paths" {');
    assert.ok(lines.includes('  v22 [label="\\"\\n0000"];'), dot);
    assert.ok(lines.includes('  v5c [label="\\\\\\n0000", shape=doublecircle];'), dot);
    assert.ok(lines.includes('  v01 [label="\\\\x01\\n0000"];'), dot);
    assert.ok(lines.includes('  ve9 [label="\\\\xe9\\n0000"];'), dot);
    // The edges in the order typed, ends as typed, with their weights.
    assert.deepEqual(
      lines.filter((line) => line.includes(' -- ')),
      ['  v22 -- v5c [label="3"];', '  ve9 -- v01 [label="-2"];'],
    );
  });

  it('leaves the weights off the arcs, which the components and the walks ignore', () => {
    const graph = { directed: true, vertices: ['P', 'Q'], edges: [['P', 'Q', 5]] };
    const dot = pictureDot(model(graph), 'walks');
    assert.match(dot, /^digraph "walks" \{\n {2}layout=dot;\n/);
    assert.ok(dot.includes('  v50 -> v51;\n'), dot);
    assert.ok(dot.includes('  v50 [label="P"];\n'), 'no room for notes where there are none');
  });

  it('lays a graph out by its size: routed up to ROUTED_MOST, by neato up to LAID_OUT_MOST, on a circle beyond', () => {
    const graph = (vertices, edges, directed) => ({
      directed,
      vertices: Array.from({ length: vertices }, (_, i) => String.fromCharCode(0x21 + i)),
      edges: Array.from({ length: edges }, (_, i) => ['!', String.fromCharCode(0x22 + (i % (vertices - 1))), 1]),
    });
    const cases = [
      [graph(10, ROUTED_MOST - 10, false), 'routed', ['layout=neato;', 'splines=true;']],
      [graph(10, ROUTED_MOST - 10, true), 'routed', ['layout=dot;']],
      [graph(10, ROUTED_MOST - 9, false), 'laid-out', ['layout=neato;']],
      [graph(10, ROUTED_MOST - 9, true), 'laid-out', ['layout=neato;']],
      [graph(40, LAID_OUT_MOST - 40, true), 'laid-out', ['layout=neato;']],
      [graph(40, LAID_OUT_MOST - 39, false), 'circle', ['layout=nop2;', 'splines=false;']],
    ];
    for (const [g, kind, attributes] of cases) {
      assert.equal(layoutKind(g), kind);
      const dot = pictureDot(model(g), 'g');
      for (const attribute of attributes) {
        assert.ok(dot.includes(`  ${attribute}\n`), `${kind}: ${attribute}`);
      }
      assert.equal(dot.includes('splines=true'), kind === 'routed' && !g.directed);
      // On a circle every vertex has its place, and no edge its weight.
      assert.equal((dot.match(/pos="/g) ?? []).length, kind === 'circle' ? g.vertices.length : 0);
      assert.equal(/(--|->) v[0-9a-f]{2} \[label="1"\]/.test(dot), kind !== 'circle' && !g.directed);
    }
  });
});

describe('widestNote', () => {
  it('is the widest note of any step, before or after, in characters', () => {
    const graph = { directed: false, vertices: ['P', 'Q'], edges: [] };
    const m = model(graph, ['0', '4']);
    m.steps = [{ changes: [['tQ', 'none', '-2147483648'], ['dQ', '', '12345678901234']] }, { changes: [['tQ', '-2147483648', '4']] }];
    assert.equal(widestNote(m), 11);
  });
});
