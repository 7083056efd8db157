// Kruskal's method step by step: the edges gathered and sorted, every
// vertex's starting set, each edge examined (taken: it and its ends chosen,
// its sets merged; skipped: rejected), and why the walk stopped. The panel
// shows the sorted list with the edge being examined, and every vertex's set
// id (state key "k" + name), which is also the note under its name.
import { CHOSEN, REJECTED, noteKey, vertexKey } from './step_recorder.js';
import { counted, edgeWord, listLine, shownName } from './step_words.js';

export const setKey = (name) => `k${name}`;

// Where edges share a weight, a line says how to read the sorted order.
const TIES_NOTE =
  'note: the sort is a quicksort, so edges of equal weight stand in the order it leaves them, not in the order typed';

export function deriveKruskal(run, recorder) {
  const [part] = run.parts;
  const info = { sorted: [] };
  const place = new Map(); // edge key -> its place in the sorted list
  const setOf = (name, id) => {
    recorder.set(setKey(name), String(id));
    recorder.set(noteKey(name), `set ${id}`);
  };
  for (const event of part.events) {
    switch (event.event) {
      case 'gathered':
        recorder.step(listLine('gathered:', event.edges.map(edgeWord)));
        break;
      case 'sorted': {
        info.sorted = event.edges;
        event.edges.forEach(([first, second], i) => place.set(recorder.edge(first, second), i));
        recorder.step(listLine('sorted:', event.edges.map(edgeWord)), { panel: { sorted: -1 } });
        break;
      }
      case 'note':
        recorder.step(TIES_NOTE, { panel: { sorted: -1 } });
        break;
      case 'sets':
        for (const [name, id] of event.sets) {
          setOf(name, id);
        }
        recorder.step(listLine('sets:', event.sets.map(([name, id]) => `${shownName(name)} ${id}`), ', '));
        break;
      case 'examine': {
        const [first, second] = event.edge;
        const key = recorder.edge(first, second);
        const [one, other] = event.ids;
        let line = `${edgeWord(event.edge)}: sets ${one} and ${other}`;
        if (event.taken) {
          line += `, taken; set ${event.joining} joins set ${event.kept}`;
          recorder.set(key, CHOSEN);
          recorder.set(vertexKey(first), CHOSEN);
          recorder.set(vertexKey(second), CHOSEN);
          for (const [name, id] of event.sets) {
            setOf(name, id);
          }
        } else {
          line += `, skipped: ${shownName(first)} and ${shownName(second)} are joined already, it would close a cycle`;
          recorder.set(key, REJECTED);
        }
        recorder.step(line, {
          current: [key, vertexKey(first), vertexKey(second)],
          panel: { sorted: place.get(key) ?? -1 },
        });
        break;
      }
      case 'stop': {
        const { taken, vertices, total } = event;
        const edges = counted(taken, 'edge', 'edges');
        recorder.step(
          event.reason === 'complete'
            ? `stop: the tree is complete, ${edges} ${taken === 1 ? 'joins' : 'join'} ${counted(vertices, 'vertex', 'vertices')}, total weight ${total}`
            : `stop: no edge left, ${edges} taken, ${counted(event.trees, 'tree', 'trees')} over ${counted(vertices, 'vertex', 'vertices')}, total weight ${total}`,
        );
        break;
      }
      default:
        throw new Error(`Kruskal's method has no "${event.event}" step`);
    }
  }
  return { info };
}
