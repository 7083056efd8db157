// The strongly connected components step by step (Kosaraju): the first
// pass's visiting and finishing orders over the whole graph, how the second
// pass takes its roots, and each tree of the second pass on the reversed
// arcs: the tree's vertices and the arcs that reached them are what the step
// is about, the component's vertices and every arc within it are chosen, its
// number goes under their names, and an arc into a component found earlier
// is rejected. The panel shows both orders and the components found so far.
import { CHOSEN, REJECTED, noteKey, vertexKey } from './step_recorder.js';
import { edgeWord, listLine, shownName } from './step_words.js';

const VISITING = 'first pass over the whole graph, visiting order:';
const FINISHING = 'first pass over the whole graph, finishing order:';
const SECOND_PASS =
  'second pass on reversed arcs, from the end of the finishing order: each vertex not in a component yet starts a tree';

export function deriveComponents(run, recorder) {
  const [part] = run.parts;
  const info = { visiting: [], finishing: [], components: [] };
  for (const event of part.events) {
    switch (event.event) {
      case 'first-pass':
        info.visiting = event.visiting;
        info.finishing = event.finishing;
        recorder.step(listLine(VISITING, event.visiting.map(shownName)), { panel: { found: 0 } });
        recorder.step(listLine(FINISHING, event.finishing.map(shownName)), { panel: { found: 0 } });
        recorder.step(SECOND_PASS, { panel: { found: 0 } });
        break;
      case 'tree': {
        const number = event.number;
        const members = new Set([event.root]);
        const current = [vertexKey(event.root)];
        const words = [];
        for (const item of event.walk) {
          const key = recorder.edge(item.arc[0], item.arc[1]);
          if (item.kind === 'reach') {
            members.add(item.vertex);
            current.push(vertexKey(item.vertex), key);
            words.push(`${shownName(item.vertex)} by ${edgeWord(item.arc)}`);
          } else if (item.component !== number) {
            // Passes back into the tree itself say nothing new: no words.
            recorder.set(key, REJECTED);
            current.push(key);
            words.push(`${edgeWord(item.arc)} leads to ${shownName(item.vertex)}, in component ${item.component} already`);
          }
        }
        if (members.size === 1) {
          words.push('no other vertex');
        }
        for (const name of members) {
          recorder.set(vertexKey(name), CHOSEN);
          recorder.set(noteKey(name), `#${number}`);
        }
        for (const [first, second] of part.graph.edges) {
          if (members.has(first) && members.has(second)) {
            recorder.set(recorder.edge(first, second), CHOSEN);
          }
        }
        info.components.push([...members]);
        recorder.step(listLine(`tree ${number} from ${shownName(event.root)}:`, words, '; '), {
          current,
          panel: { found: info.components.length },
        });
        break;
      }
      case 'component':
        // No line of its own: the screen prints the component's names. They
        // are the tree's, in the order printed.
        info.components[event.number - 1] = event.vertices;
        break;
      default:
        throw new Error(`the components have no "${event.event}" step`);
    }
  }
  return { info };
}
