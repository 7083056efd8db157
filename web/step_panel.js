// The stepper's panel: the structures of the algorithm at the step shown.
//   Kruskal     the sorted list, the edge examined marked, each edge taken or
//               skipped so far; every vertex's set id
//   Dijkstra    a table of each vertex's distance, the vertex it comes
//               through, and whether it is settled or open
//   traversals  the depth-first stack of arcs (top first) or the
//               breadth-first queue of vertices (front first); the visit
//               order so far
//   components  the first pass's visiting and finishing orders and the
//               components found so far
// A long list shows the part around the step (WINDOW items each side), so
// that a step on a large graph costs what it costs on a small one.
import { distanceKey, settledKey, throughKey } from './steps_dijkstra.js';
import { setKey } from './steps_kruskal.js';
import { edgeWord, shownName } from './step_words.js';

export const WINDOW = 12;

function element(tag, { className, text, children = [] } = {}) {
  const made = document.createElement(tag);
  if (className) {
    made.className = className;
  }
  if (text !== undefined) {
    made.textContent = text;
  }
  made.append(...children);
  return made;
}

function section(title, ...content) {
  return element('section', { children: [element('h3', { text: title }), ...content] });
}

// A list of `items` ({text, className, current}), or `empty` when there are
// none; only the WINDOW items each side of the current one (or of the
// first) when there are more, with a line that counts the others.
function list(items, { ordered = false, empty = 'empty', inline = false } = {}) {
  if (items.length === 0) {
    return element('p', { className: 'empty', text: empty });
  }
  const at = Math.max(0, items.findIndex((item) => item.current));
  const from = Math.max(0, Math.min(at - WINDOW, items.length - 2 * WINDOW - 1));
  const to = Math.min(items.length, from + 2 * WINDOW + 1);
  const made = element(ordered ? 'ol' : 'ul', { className: inline ? 'inline' : '' });
  if (ordered) {
    made.start = from + 1;
  }
  for (const item of items.slice(from, to)) {
    const entry = element('li', { text: item.text, className: item.className ?? '' });
    if (item.current) {
      entry.classList.add('current');
      entry.setAttribute('aria-current', 'step');
    }
    made.append(entry);
  }
  const parts = [made];
  if (from > 0 || to < items.length) {
    parts.push(element('p', { className: 'more', text: `${items.length - (to - from)} more not shown (${items.length} in all)` }));
  }
  return element('div', { children: parts });
}

const MAKE = {
  kruskal(model, step, state) {
    const at = step.panel?.sorted ?? -1;
    const sorted = model.info.sorted.map((edge, i) => {
      const mark = state.get(`e${edge[0]}${edge[1]}`) ?? state.get(`e${edge[1]}${edge[0]}`) ?? '';
      const fate = mark === 'chosen' ? ' taken' : mark === 'rejected' ? ' skipped' : '';
      return { text: `${edgeWord(edge)}${fate}`, className: mark, current: i === at };
    });
    const sets = model.graph.vertices.map((name) => {
      const id = state.get(setKey(name));
      return { text: `${shownName(name)} ${id ?? '–'}` };
    });
    return [
      section('Sorted edges', list(sorted, { ordered: true, empty: 'not sorted yet' })),
      section('Set of each vertex', list(sets, { inline: true })),
    ];
  },

  dijkstra(model, step, state) {
    const current = new Set(step.current);
    const table = element('table');
    table.append(
      element('thead', {
        children: [element('tr', { children: ['Vertex', 'Distance', 'Through', 'State'].map((text) => element('th', { text })) })],
      }),
    );
    const body = element('tbody');
    for (const name of model.graph.vertices) {
      const through = state.get(throughKey(name));
      const settled = state.has(settledKey(name));
      const row = element('tr', {
        className: settled ? 'chosen' : '',
        children: [
          element('th', { text: shownName(name) + (name === model.start ? ' (start)' : '') }),
          element('td', { text: state.get(distanceKey(name)) ?? 'none' }),
          element('td', { text: through === undefined ? '–' : shownName(through) }),
          element('td', { text: settled ? 'settled' : 'open' }),
        ],
      });
      row.firstChild.scope = 'row';
      if (current.has(`n${name}`)) {
        row.classList.add('current');
        row.setAttribute('aria-current', 'step');
      }
      body.append(row);
    }
    table.append(body);
    return [section('Distances', table)];
  },

  traversal(model, step) {
    const { walk, container = [], visits = 0 } = step.panel ?? {};
    const depthFirst = walk === 'dfs';
    const visited = (model.info.visits[walk] ?? []).slice(0, visits);
    return [
      section(
        depthFirst ? 'Stack of arcs, top first' : 'Queue, front first',
        list(container.map((text, i) => ({ text, current: i === 0 })), { inline: !depthFirst }),
      ),
      section(
        `${depthFirst ? 'Depth' : 'Breadth'}-first visit order`,
        list(visited.map((name, i) => ({ text: shownName(name), current: i === visited.length - 1 })), {
          ordered: true,
          empty: 'nothing visited yet',
          inline: true,
        }),
      ),
    ];
  },

  components(model, step, state, index) {
    const { found = 0 } = step.panel ?? {};
    const names = (order) => list(order.map((name) => ({ text: shownName(name) })), { inline: true });
    const parts = [section('First pass: visiting order', names(model.info.visiting))];
    // The finishing order is shown from its own line on.
    if (index > 0) {
      parts.push(section('First pass: finishing order', names(model.info.finishing)));
    }
    const components = model.info.components.slice(0, found).map((members, i) => ({
      text: `#${i + 1}: ${members.map(shownName).join(', ')}`,
      current: i === found - 1,
    }));
    parts.push(section('Components found', list(components, { ordered: false, empty: 'none yet' })));
    return parts;
  },
};

/** Shows the structures of `model` at step number `index` (from 0) in `box`, with the state then (a Map). */
export function showPanel(box, model, index, state) {
  box.replaceChildren(...MAKE[model.kind](model, model.steps[index], state, index));
}
