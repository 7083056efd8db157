// Dijkstra's method step by step: every edge tried (its vertex's distance
// set, lowered or kept), the note on negative weights, each round's open list
// and the vertex settled, and why the rounds stopped. A settled vertex and
// the edge its distance came through are chosen; an edge whose try changed
// nothing, and one whose distance another edge has since beaten, are
// rejected. The panel's table shows each vertex's distance ("d" + name,
// also its note), the vertex it comes through ("p" + name) and whether it
// is settled ("s" + name).
import { CHOSEN, REJECTED, noteKey, vertexKey } from './step_recorder.js';
import { distanceWord, edgeWord, joinedWords, listLine, shownName } from './step_words.js';

export const distanceKey = (name) => `d${name}`;
export const throughKey = (name) => `p${name}`;
export const settledKey = (name) => `s${name}`;

// The sum of a try as its two terms, and the cap where the sum stopped at a
// limit of int.
const sumWords = ({ base, weight }) => `${base} + ${weight}`;
const cap = ({ capped, sum }) => (capped ? ` (capped at ${sum})` : '');

export function deriveDijkstra(run, recorder) {
  const [part] = run.parts;
  const { start, vertices } = part.graph;
  const distance = (name, value) => {
    recorder.set(distanceKey(name), value === null ? '' : String(value));
    recorder.set(noteKey(name), distanceWord(value));
  };
  for (const name of vertices) {
    distance(name, name === start ? 0 : null);
  }
  recorder.set(settledKey(start), 'yes');
  recorder.set(vertexKey(start), CHOSEN);
  for (const event of part.events) {
    switch (event.event) {
      case 'relax': {
        const { vertex, through } = event;
        const key = recorder.edge(through, vertex);
        const shown = shownName(vertex);
        if (event.improved) {
          const before = recorder.get(throughKey(vertex));
          if (before !== '') {
            recorder.set(recorder.edge(before, vertex), REJECTED);
          }
          distance(vertex, event.sum);
          recorder.set(throughKey(vertex), through);
          recorder.step(
            `${shown} ${distanceWord(event.old)} -> ${event.sum} through ${shownName(through)} (${sumWords(event)})${cap(event)}`,
            { current: [key, vertexKey(vertex)] },
          );
        } else {
          recorder.set(key, REJECTED);
          recorder.step(
            `${shown} ${event.old} kept: through ${shownName(through)} ${sumWords(event)} = ${event.sum}${cap(event)} is not lower`,
            { current: [key, vertexKey(vertex)] },
          );
        }
        break;
      }
      case 'note':
        recorder.step(
          `note: negative weight${event.edges.length > 1 ? 's' : ''} on ${joinedWords(event.edges.map(edgeWord))}: a settled vertex is never looked at again, so a cost below may not be the shortest`,
          { current: event.edges.map(([first, second]) => recorder.edge(first, second)) },
        );
        break;
      case 'round': {
        const { open } = event;
        recorder.step(
          listLine(`round ${event.round}, open:`, open.map(([name, d]) => `${shownName(name)} ${distanceWord(d)}`), ', '),
          { current: open.filter(([, d]) => d !== null).map(([name]) => vertexKey(name)) },
        );
        break;
      }
      case 'settle': {
        const { vertex } = event;
        const tied = event.tied.map(shownName);
        const why = tied.length > 1 ? ` (first in the vertex list of ${tied.join(', ')} at ${event.distance})` : '';
        const current = [vertexKey(vertex)];
        recorder.set(settledKey(vertex), 'yes');
        recorder.set(vertexKey(vertex), CHOSEN);
        const { through } = event;
        if (through !== null) {
          const key = recorder.edge(through, vertex);
          recorder.set(key, CHOSEN);
          current.push(key);
        }
        recorder.step(`settle ${shownName(vertex)} at ${event.distance}${why}`, { current });
        break;
      }
      case 'stop':
        recorder.step(
          event.reason === 'unreachable'
            ? 'stop: no open vertex has a distance, no path reaches them'
            : 'stop: no vertex is left open',
        );
        break;
      default:
        throw new Error(`Dijkstra's method has no "${event.event}" step`);
    }
  }
  return { info: { start } };
}
