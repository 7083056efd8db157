// The page's "Examples" list: the session files of the repository's examples/
// folder, which the web build copies beside the page. Choosing one starts the
// program replaying it (--replay), so that it shows the graph as typed and its
// result and stops at the pause; the keyboard goes on from there.

/** Where the examples lie, beside the page. */
export const EXAMPLES_DIR = 'examples';

/** Every example, in the menu's order of the demonstrations. */
export const EXAMPLES = [
  { file: 'components-worked-example.txt', title: 'Components: the worked example' },
  { file: 'components-chain.txt', title: 'Components: a vertex between two cycles' },
  { file: 'kruskal-worked-example.txt', title: 'Kruskal: the worked example' },
  { file: 'kruskal-ties.txt', title: 'Kruskal: a tie in the sort' },
  { file: 'dijkstra-worked-example.txt', title: 'Dijkstra: the worked example' },
  { file: 'dijkstra-two-components.txt', title: 'Dijkstra: two components' },
  { file: 'traversal-worked-example.txt', title: 'DFS & BFS: the worked example' },
  { file: 'traversal-two-trees.txt', title: 'DFS & BFS: two trees' },
];

export class ExampleList {
  /**
   * Fills `select` (whose first option is the prompt to choose) with the
   * examples. Choosing one calls `start({replay, title})` with the example's
   * bytes and what it is, or `problem(text)` when it cannot be loaded.
   */
  constructor(select, { start, problem }) {
    this.select = select;
    this.chosen = 0; // counts the choices: only the latest one starts
    for (const { file, title } of EXAMPLES) {
      const option = document.createElement('option');
      option.value = file;
      option.textContent = title;
      select.append(option);
    }
    select.addEventListener('change', async () => {
      const example = EXAMPLES.find(({ file }) => file === select.value);
      if (example === undefined) {
        return;
      }
      const choice = ++this.chosen;
      let replay;
      try {
        replay = await load(example.file);
      } catch (error) {
        if (choice === this.chosen) {
          problem(`The example "${example.title}" could not be loaded: ${error.message ?? error}`);
        }
        return;
      }
      if (choice === this.chosen) {
        start({ replay, title: `the example "${example.title}"` });
      }
    });
  }

  /** Shows the prompt again: the program runs something else. */
  clear() {
    this.chosen++;
    this.select.value = '';
  }
}

// The bytes of an example file.
async function load(file) {
  const response = await fetch(new URL(`${EXAMPLES_DIR}/${file}`, document.baseURI));
  if (!response.ok) {
    throw new Error(`${response.status} ${response.statusText}`);
  }
  return new Uint8Array(await response.arrayBuffer());
}
