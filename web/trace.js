// The trace that the program writes with --trace FILE (docs/trace.md): JSON
// Lines, a header line first, then for each demonstration a "graph" event
// (the graph as typed), the events of its steps and a "result" event. The
// program appends to it as the demonstrations run, and flushes it after each.
//
// The depth-first and the breadth-first walk of the traversal demonstration
// are two demonstrations in the trace ("dfs", then "bfs"); the page shows
// them as one run, as the menu runs them.

export const TRACE_FORMAT = 'quorin-trace/1';

const DEMOS = new Set(['components', 'kruskal', 'dijkstra', 'dfs', 'bfs']);

/**
 * Reads a trace as it grows: `feed` takes the text appended since the last
 * call and returns the runs completed by it, each {kind, parts}: kind is the
 * demonstration ("components", "kruskal", "dijkstra") or "traversal", parts
 * its demonstrations ({demo, graph, events, result}; a traversal has its
 * "dfs" and its "bfs" part). Throws an Error that says what is wrong when a
 * line is not a trace line; the reader is of no further use then.
 */
export class TraceReader {
  constructor() {
    this.rest = ''; // the beginning of a line not yet ended
    this.lines = 0; // lines read so far
    this.open = null; // the demonstration being read
    this.walk = null; // a finished "dfs" waiting for its "bfs"
  }

  feed(text) {
    const runs = [];
    const lines = (this.rest + text).split('\n');
    this.rest = lines.pop();
    for (const line of lines) {
      this.lines++;
      this.take(this.parse(line), runs);
    }
    return runs;
  }

  parse(line) {
    let entry;
    try {
      entry = JSON.parse(line);
    } catch (error) {
      throw new Error(`line ${this.lines} is not JSON (${error.message})`);
    }
    if (entry === null || typeof entry !== 'object' || Array.isArray(entry)) {
      throw new Error(`line ${this.lines} is not an object: ${line.slice(0, 80)}`);
    }
    if (this.lines === 1) {
      if (entry.format !== TRACE_FORMAT) {
        throw new Error(`the trace is not of the format ${TRACE_FORMAT}: ${line.slice(0, 80)}`);
      }
      return null;
    }
    if (!DEMOS.has(entry.demo) || typeof entry.event !== 'string') {
      throw new Error(`line ${this.lines} is no event of a demonstration: ${line.slice(0, 80)}`);
    }
    return entry;
  }

  take(event, runs) {
    if (event === null) {
      return;
    }
    if (event.event === 'graph') {
      this.open = { demo: event.demo, graph: event, events: [], result: null };
      return;
    }
    const open = this.open;
    if (open === null || open.demo !== event.demo) {
      throw new Error(`line ${this.lines}: a "${event.event}" event of ${event.demo} outside its demonstration`);
    }
    if (event.event !== 'result') {
      open.events.push(event);
      return;
    }
    open.result = event;
    this.open = null;
    if (open.demo === 'dfs') {
      this.walk = open;
    } else if (open.demo === 'bfs') {
      runs.push({ kind: 'traversal', parts: this.walk === null ? [open] : [this.walk, open] });
      this.walk = null;
    } else {
      this.walk = null;
      runs.push({ kind: open.demo, parts: [open] });
    }
  }
}

/** The trace file `path` in a program's file system `fs` (Emscripten's FS), read as it grows. */
export class TraceFile {
  constructor(fs, path) {
    this.fs = fs;
    this.path = path;
    this.read = 0; // bytes read so far
    this.decoder = new TextDecoder('utf-8', { fatal: true });
    this.reader = new TraceReader();
  }

  /**
   * The newest run completed since the last call ({kind, parts}, see
   * TraceReader), or null. Reads only what was appended since. Throws an
   * Error that says what is wrong with the file.
   */
  newRun() {
    let size;
    try {
      size = this.fs.stat(this.path).size;
    } catch {
      return null; // not written yet
    }
    if (size <= this.read) {
      return null;
    }
    const bytes = new Uint8Array(size - this.read);
    const stream = this.fs.open(this.path, 'r');
    try {
      this.fs.read(stream, bytes, 0, bytes.length, this.read);
    } finally {
      this.fs.close(stream);
    }
    this.read = size;
    let text;
    try {
      text = this.decoder.decode(bytes, { stream: true });
    } catch {
      throw new Error('it is not UTF-8');
    }
    const runs = this.reader.feed(text);
    return runs.length > 0 ? runs[runs.length - 1] : null;
  }
}
