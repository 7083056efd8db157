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
// Kruskal's sorted list, as long as the graph has edges, shows the part
// around the edge examined (WINDOW edges each side), so that a step on a
// large graph costs what it costs on a small one; the other lists are no
// longer than the graph has vertices, and are shown whole.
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

// A list of `count` items, made by `item(i)` ({text, className}), with the
// item `at` marked as the current one (-1 for none), or `empty` when there
// are none; only the `around` items each side of the current one (or of the
// first) when there are more, with a line that counts the others.
function list(count, item, { at = -1, around = count, ordered = false, empty = 'empty', inline = false } = {}) {
  if (count === 0) {
    return element('p', { className: 'empty', text: empty });
  }
  const from = Math.max(0, Math.min(at - around, count - 2 * around - 1));
  const to = Math.min(count, from + 2 * around + 1);
  const made = element(ordered ? 'ol' : 'ul', { className: inline ? 'inline' : '' });
  if (ordered) {
    made.start = from + 1;
  }
  for (let i = from; i < to; i++) {
    const { text, className = '' } = item(i);
    const entry = element('li', { text, className });
    if (i === at) {
      entry.classList.add('current');
      entry.setAttribute('aria-current', 'step');
    }
    made.append(entry);
  }
  const parts = [made];
  if (to - from < count) {
    parts.push(element('p', { className: 'more', text: `${count - (to - from)} more not shown (${count} in all)` }));
  }
  return element('div', { children: parts });
}

const MAKE = {
  kruskal(model, step, state) {
    const { sorted } = model.info;
    const edge = (i) => {
      const [first, second] = sorted[i];
      const mark = state.get(`e${first}${second}`) ?? state.get(`e${second}${first}`) ?? '';
      const fate = mark === 'chosen' ? ' taken' : mark === 'rejected' ? ' skipped' : '';
      return { text: `${edgeWord(sorted[i])}${fate}`, className: mark };
    };
    const { vertices } = model.graph;
    const set = (i) => ({ text: `${shownName(vertices[i])} ${state.get(setKey(vertices[i])) ?? '–'}` });
    return [
      section('Sorted edges', list(sorted.length, edge, { at: step.panel?.sorted ?? -1, around: WINDOW, ordered: true, empty: 'not sorted yet' })),
      section('Set of each vertex', list(vertices.length, set, { inline: true })),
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
    const visited = model.info.visits[walk] ?? [];
    const word = depthFirst ? edgeWord : shownName;
    return [
      section(
        depthFirst ? 'Stack of arcs, top first' : 'Queue, front first',
        list(container.length, (i) => ({ text: word(container[i]) }), { at: 0, inline: !depthFirst }),
      ),
      section(
        `${depthFirst ? 'Depth' : 'Breadth'}-first visit order`,
        list(visits, (i) => ({ text: shownName(visited[i]) }), {
          at: visits - 1,
          ordered: true,
          empty: 'nothing visited yet',
          inline: true,
        }),
      ),
    ];
  },

  components(model, step, state, index) {
    const { found = 0 } = step.panel ?? {};
    const { visiting, finishing, components } = model.info;
    const names = (order) => list(order.length, (i) => ({ text: shownName(order[i]) }), { inline: true });
    const parts = [section('First pass: visiting order', names(visiting))];
    // The finishing order is shown from its own line on.
    if (index > 0) {
      parts.push(section('First pass: finishing order', names(finishing)));
    }
    const component = (i) => ({ text: `#${i + 1}: ${components[i].map(shownName).join(', ')}` });
    parts.push(section('Components found', list(found, component, { at: found - 1, empty: 'none yet' })));
    return parts;
  },
};

/** Shows the structures of `model` at step number `index` (from 0) in `box`, with the state then (a Map). */
export function showPanel(box, model, index, state) {
  box.replaceChildren(...MAKE[model.kind](model, model.steps[index], state, index));
}
