// The traversal step by step: the depth-first walk, then the breadth-first
// one on the same picture, as the program runs and prints them. Each step is
// a root visited, a vertex reached through an arc (both chosen, its place in
// the visit order under its name), an arc passed over (rejected) or, in the
// breadth-first walk, a vertex taken off the queue. The panel shows the
// stack of arcs (top first) or the queue of vertices (front first) after
// the step, and the visit order so far.
//
// The trace has one event per step line, with the whole stack (of arcs) or
// queue (of names) after the step.
import { CHOSEN, REJECTED, noteKey, vertexKey } from './step_recorder.js';
import { edgeWord, listLine, shownName } from './step_words.js';

export function deriveTraversal(run, recorder) {
  const phases = [];
  const info = { visits: {} };
  for (const part of run.parts) {
    const walk = part.demo;
    if (phases.length > 0) {
      recorder.clearMarks();
    }
    phases.push({ name: walk, first: recorder.steps.length });
    const depthFirst = walk === 'dfs';
    const visits = [];
    info.visits[walk] = visits;
    for (const event of part.events) {
      const current = [];
      const visit = (name) => {
        visits.push(name);
        recorder.set(vertexKey(name), CHOSEN);
        recorder.set(noteKey(name), `#${visits.length}`);
        current.push(vertexKey(name));
      };
      let what;
      switch (event.event) {
        case 'root':
          what = `root ${shownName(event.vertex)}`;
          visit(event.vertex);
          break;
        case 'visit': {
          const key = recorder.edge(event.arc[0], event.arc[1]);
          what = `by ${edgeWord(event.arc)}`;
          recorder.set(key, CHOSEN);
          current.push(key);
          visit(event.vertex);
          break;
        }
        case 'skip': {
          const key = recorder.edge(event.arc[0], event.arc[1]);
          what = `${edgeWord(event.arc)} leads to ${shownName(event.vertex)}, visited`;
          recorder.set(key, REJECTED);
          current.push(key);
          break;
        }
        case 'dequeue':
          what = `take ${shownName(event.vertex)}`;
          current.push(vertexKey(event.vertex));
          break;
        default:
          throw new Error(`the ${depthFirst ? 'depth' : 'breadth'}-first walk has no "${event.event}" step`);
      }
      // The whole stack or queue, as the event holds it, in words only when shown.
      const container = depthFirst ? event.stack : event.queue;
      const label = `${what}; ${depthFirst ? 'stack' : 'queue'}:`;
      recorder.step(() => listLine(label, container.length > 0 ? container.map(depthFirst ? edgeWord : shownName) : ['empty']), {
        current,
        panel: { walk, container, visits: visits.length },
      });
    }
  }
  return { phases, info };
}
