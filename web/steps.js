// The steps of one run, derived from its trace (trace.js): one step per step
// line, in the order the program writes them, each with its line's text and
// what changes in the picture and the structures with it (step_recorder.js).
import { StepRecorder } from './step_recorder.js';
import { deriveComponents } from './steps_components.js';
import { deriveDijkstra } from './steps_dijkstra.js';
import { deriveKruskal } from './steps_kruskal.js';
import { deriveTraversal } from './steps_traversal.js';

const DERIVE = {
  kruskal: deriveKruskal,
  dijkstra: deriveDijkstra,
  components: deriveComponents,
  traversal: deriveTraversal,
};

/**
 * The steps of a run of the trace ({kind, parts}, see trace.js):
 * {kind, graph, start, steps, phases, info, final}. `phases` names the parts
 * of a run that has several ([{name, first}], the first step of each);
 * `info` is what the panel shows for the whole run (Kruskal's sorted list,
 * say); `final` the state after the last step. Throws an Error that says
 * what is wrong when the trace does not fit together.
 */
export function deriveSteps(run) {
  const derive = DERIVE[run.kind];
  if (derive === undefined) {
    throw new Error(`no steps for ${run.kind}`);
  }
  const graph = run.parts[0].graph;
  const recorder = new StepRecorder(graph);
  const { phases = [{ name: run.kind, first: 0 }], info = {} } = derive(run, recorder) ?? {};
  return {
    kind: run.kind,
    graph,
    start: graph.start ?? null,
    steps: recorder.steps,
    phases,
    info,
    final: recorder.state,
  };
}
