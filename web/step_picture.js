// The stepper's picture: the run's graph as typed (the trace's graph event)
// as a Graphviz document, laid out once, and the marks of each step put on
// Graphviz's own SVG groups, so that no vertex moves from step to step.
//
// Each vertex is a node `v` + its byte in hex (as in the pictures of --dot)
// and each edge or arc is written with its ends in the order typed, so that
// Graphviz titles a node's group "v50" and an edge's "v50--v51" or
// "v50->v51". A step sets the classes `chosen` and `rejected` (kept from
// step to step) and `current` (this step's) on those g.node and g.edge
// groups, and the note under each name: every node is laid out with room
// for the widest note of the run on a second line. The look of the classes
// is a style sheet inside the SVG, so a copy of the picture keeps it.
import { shownName } from './step_words.js';

// How the graph is laid out, by its size (vertices and edges together):
// Graphviz's own layout and routed edges, as the pictures of --dot, up to
// ROUTED_MOST; neato's layout with straight edges up to LAID_OUT_MOST; past
// that the vertices on a circle, straight edges without weights. Graphviz's
// layouts take time that grows much faster than the graph (dot takes seconds
// for 40 vertices and 150 arcs), a circle takes none.
export const ROUTED_MOST = 100;
export const LAID_OUT_MOST = 400;

// Okabe and Ito's colours, which readers with any common colour-vision
// deficiency tell apart, and the neutral grey of the pictures. Every mark
// differs from the others in width or dash too, not in colour alone.
export const MARKS = {
  plain: { colour: '#767676', width: 1.5, dash: '6 4', meaning: 'the others' },
  current: { colour: '#D55E00', width: 6, dash: null, meaning: 'this step' },
  chosen: { colour: '#0072B2', width: 4, dash: null, meaning: 'in the result so far' },
  rejected: { colour: '#CC79A7', width: 5, dash: '0.5 9', meaning: 'passed over' },
};

const FILL = { current: '#FBE2D0', chosen: '#D6E9F5' };

/**
 * The style sheet of the marks, for an SVG with the class step-picture. The
 * outer ring of a double circle (the start vertex) stays unfilled whatever
 * the mark.
 */
export function markStyle() {
  const { plain, current, chosen, rejected } = MARKS;
  const line = ({ colour, width, dash }) =>
    `stroke: ${colour}; stroke-width: ${width}px; stroke-dasharray: ${dash ?? 'none'};`;
  return `
svg.step-picture g.edge path { ${line(plain)} stroke-linecap: round; }
svg.step-picture g.edge polygon { stroke: ${plain.colour}; fill: ${plain.colour}; stroke-dasharray: none; }
svg.step-picture g.edge.chosen path { ${line(chosen)} }
svg.step-picture g.edge.chosen polygon { stroke: ${chosen.colour}; fill: ${chosen.colour}; }
svg.step-picture g.edge.rejected path { ${line(rejected)} }
svg.step-picture g.edge.rejected polygon { stroke: ${rejected.colour}; fill: ${rejected.colour}; }
svg.step-picture g.edge.current path { ${line(current)} }
svg.step-picture g.edge.current.rejected path { stroke-dasharray: 0.5 12; }
svg.step-picture g.edge.current polygon { stroke: ${current.colour}; fill: ${current.colour}; }
svg.step-picture g.edge.current text { font-weight: bold; }
svg.step-picture g.node ellipse { stroke: ${plain.colour}; stroke-width: ${plain.width}px; fill: #ffffff; }
svg.step-picture g.node.chosen ellipse { stroke: ${chosen.colour}; stroke-width: 3px; fill: ${FILL.chosen}; }
svg.step-picture g.node.current ellipse { stroke: ${current.colour}; stroke-width: 4px; fill: ${FILL.current}; }
svg.step-picture g.node.current text { font-weight: bold; }
svg.step-picture g.node ellipse + ellipse { fill: none !important; }
`;
}

const nodeId = (name) => `v${name.codePointAt(0).toString(16).padStart(2, '0')}`;
const nameOf = (id) => String.fromCodePoint(parseInt(id.slice(1), 16));

// `text` as a quoted Graphviz string: backslash and double quote escaped.
const quoted = (text) => `"${text.replace(/[\\"]/g, (c) => `\\${c}`)}"`;

/** The widest note of a run's steps, in characters. */
export function widestNote(model) {
  let widest = 0;
  const look = (key, value) => {
    if (key[0] === 't') {
      widest = Math.max(widest, value.length);
    }
  };
  model.final.forEach((value, key) => look(key, value));
  for (const step of model.steps) {
    for (const [key, , value] of step.changes) {
      look(key, value);
    }
  }
  return widest;
}

/** How a graph of this size is laid out: "routed", "laid-out" or "circle". */
export function layoutKind(graph) {
  const size = graph.vertices.length + graph.edges.length;
  return size <= ROUTED_MOST ? 'routed' : size <= LAID_OUT_MOST ? 'laid-out' : 'circle';
}

/**
 * The Graphviz document of a run's picture (`model` from deriveSteps), named
 * `title`. Names and texts are quoted and escaped, so it is valid for any
 * name.
 */
export function pictureDot(model, title) {
  const { graph, start } = model;
  const kind = layoutKind(graph);
  const link = graph.directed ? ' -> ' : ' -- ';
  // The weights of the undirected graphs (Kruskal, Dijkstra) matter; the
  // components and the walks ignore them, as the pictures of --dot do.
  const weighted = !graph.directed && kind !== 'circle';
  const lines = [`${graph.directed ? 'digraph' : 'graph'} ${quoted(title)} {`];
  if (kind === 'circle') {
    lines.push('  layout=nop2;', '  splines=false;');
  } else if (graph.directed && kind === 'routed') {
    lines.push('  layout=dot;');
  } else {
    lines.push('  layout=neato;', '  overlap=scale;', '  pack=32;');
    if (kind === 'routed') {
      lines.push('  splines=true;');
    }
  }
  lines.push(
    '  node [shape=circle, style=filled, fillcolor=white, fontname="Courier", penwidth=1.5];',
    `  edge [${graph.directed ? '' : 'len=1.5, '}fontname="Courier", color="#767676", penwidth=1.5];`,
  );
  const note = widestNote(model);
  // A note's room: as many of Courier's letters, all of one width.
  const room = note > 0 ? `\\n${'0'.repeat(note)}` : '';
  const count = graph.vertices.length;
  const radius = Math.max(120, (count * 64) / (2 * Math.PI)); // points: 64 per vertex around
  graph.vertices.forEach((name, i) => {
    let attributes = `label=${quoted(shownName(name)).slice(0, -1)}${room}"`;
    if (name === start) {
      attributes += ', shape=doublecircle';
    }
    if (kind === 'circle') {
      const angle = Math.PI / 2 - (2 * Math.PI * i) / count;
      attributes += `, pos="${(radius * Math.cos(angle)).toFixed(1)},${(radius * Math.sin(angle)).toFixed(1)}"`;
    }
    lines.push(`  ${nodeId(name)} [${attributes}];`);
  });
  for (const [first, second, weight] of graph.edges) {
    lines.push(`  ${nodeId(first)}${link}${nodeId(second)}${weighted ? ` [label="${weight}"]` : ''};`);
  }
  lines.push('}');
  return `${lines.join('\n')}\n`;
}

/** The marks of one picture: Graphviz's SVG for pictureDot, restyled step by step. */
export class StepPicture {
  constructor(svg) {
    this.svg = svg;
    svg.classList.add('step-picture');
    const style = document.createElementNS(svg.namespaceURI, 'style');
    style.textContent = markStyle();
    svg.prepend(style);
    this.groups = new Map(); // state key ("n" + name, "e" + ends) -> g element
    this.notes = new Map(); // name -> the text element of its note
    for (const group of svg.querySelectorAll('g.node')) {
      const name = nameOf(group.querySelector('title').textContent);
      this.groups.set(`n${name}`, group);
      const note = group.querySelectorAll('text')[1];
      if (note !== undefined) {
        note.textContent = '';
        this.notes.set(name, note);
      }
    }
    for (const group of svg.querySelectorAll('g.edge')) {
      const [first, second] = group.querySelector('title').textContent.split(/--|->/).map(nameOf);
      this.groups.set(`e${first}${second}`, group);
    }
    this.current = [];
  }

  /** Shows a state key's value: a mark ("n", "e" keys) or a note ("t" keys); others are not drawn. */
  show(key, value) {
    if (key[0] === 't') {
      const note = this.notes.get(key.slice(1));
      if (note !== undefined) {
        note.textContent = value;
      }
      return;
    }
    const group = this.groups.get(key);
    if (group !== undefined) {
      group.classList.toggle('chosen', value === 'chosen');
      group.classList.toggle('rejected', value === 'rejected');
    }
  }

  /** Marks `keys` as what the current step is about, in place of the last step's. */
  setCurrent(keys) {
    for (const key of this.current) {
      this.groups.get(key)?.classList.remove('current');
    }
    this.current = keys;
    for (const key of keys) {
      this.groups.get(key)?.classList.add('current');
    }
  }
}
