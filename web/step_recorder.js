// What the stepper shows is a state: a map from keys to values, one letter
// for the kind of thing and the names it is about (a vertex name is one
// character, so the keys need no separators):
//   "n" + name           a vertex's mark: "chosen", "rejected" or "" (none)
//   "e" + first + second an edge's or arc's mark, its ends in the typed order
//   "t" + name           the note under a vertex's name (a distance, "#2")
//   other letters        what a demonstration's panel shows (a set id, ...)
// A step stores the changes it makes ([key, before, after]), so that the
// stepper goes forwards and backwards by applying them either way, and
// `current`: the keys of what the step is about, marked as long as it is
// shown. Marks are kept from step to step; the current mark is not.

export const CHOSEN = 'chosen';
export const REJECTED = 'rejected';

export const vertexKey = (name) => `n${name}`;
export const noteKey = (name) => `t${name}`;

/** Collects the steps of a run as a derivation makes them. */
export class StepRecorder {
  /** For a run on `graph`: {directed, vertices, edges: [[first, second, weight]]}. */
  constructor(graph) {
    this.directed = graph.directed;
    this.state = new Map();
    this.changes = [];
    this.steps = [];
    // Each edge's key under both orders of its ends for an undirected graph.
    this.edges = new Map();
    for (const [first, second] of graph.edges) {
      const key = `e${first}${second}`;
      this.edges.set(first + second, key);
      if (!this.directed) {
        this.edges.set(second + first, key);
      }
    }
  }

  /** The key of the edge or arc from `first` to `second`; throws when the graph has none. */
  edge(first, second) {
    const key = this.edges.get(first + second);
    if (key === undefined) {
      throw new Error(`the trace names ${first},${second}, which the graph does not have`);
    }
    return key;
  }

  get(key) {
    return this.state.get(key) ?? '';
  }

  /** Sets a key of the state for the step being made. */
  set(key, value) {
    const before = this.get(key);
    if (before !== value) {
      this.changes.push([key, before, value]);
      if (value === '') {
        this.state.delete(key);
      } else {
        this.state.set(key, value);
      }
    }
  }

  /** Clears every mark and note: a new walk starts on the same picture. */
  clearMarks() {
    for (const key of [...this.state.keys()]) {
      if ('net'.includes(key[0])) {
        this.set(key, '');
      }
    }
  }

  /**
   * Ends a step: its line's text (or a function that makes it, for a line
   * as long as the graph, made only when it is shown), the keys it is about,
   * and what its panel shows beyond the state (the stack at that moment,
   * say).
   */
  step(line, { current = [], panel = null } = {}) {
    this.steps.push(new Step(line, current, this.changes, panel));
    this.changes = [];
  }
}

/** One step: `line`, `current`, `changes` and `panel` (see StepRecorder.step). */
class Step {
  constructor(line, current, changes, panel) {
    this.text = line;
    this.current = current;
    this.changes = changes;
    this.panel = panel;
  }

  get line() {
    if (typeof this.text === 'function') {
      this.text = this.text();
    }
    return this.text;
  }
}
