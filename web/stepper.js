// The stepper: the newest demonstration of the trace, step by step, in the
// picture pane. The graph is drawn once (step_picture.js) and each step
// restyles it; a caption says the step's line, a panel shows the structures
// of that moment (step_panel.js). It opens at the last step, the result.
//
// Controls: "First step", "Previous step", "Next step", "Last step",
// "Play"/"Pause" and a speed; while the focus is in the pane, the left and
// right arrow keys go a step back and forth, Home and End to the first and
// the last step (the up and down keys still scroll the picture).
import { MARKS, StepPicture, layoutKind, pictureDot } from './step_picture.js';
import { showPanel } from './step_panel.js';
import { deriveSteps } from './steps.js';

// Steps a second: the choices of the speed control, the default among them.
export const SPEEDS = [1, 2, 4, 10, 30];
const DEFAULT_SPEED = 2;

const TITLES = {
  kruskal: "Kruskal's minimum spanning tree",
  dijkstra: "Dijkstra's shortest paths",
  components: 'Strongly connected components',
  traversal: 'Depth-first and breadth-first traversal',
};
const PHASES = { dfs: 'depth-first walk', bfs: 'breadth-first walk' };

function element(tag, properties = {}, ...children) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(properties)) {
    if (name === 'text') {
      made.textContent = value;
    } else if (name === 'className') {
      made.className = value;
    } else {
      made.setAttribute(name, value);
    }
  }
  made.append(...children);
  return made;
}

function button(id, label, symbol, keys) {
  return element('button', { type: 'button', id, 'aria-label': label, title: `${label} (${keys})`, 'aria-keyshortcuts': keys, text: symbol });
}

// A sample of a mark's line, for the legend.
function sample({ colour, width, dash }) {
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.setAttribute('width', '36');
  svg.setAttribute('height', '10');
  svg.setAttribute('aria-hidden', 'true');
  const line = document.createElementNS(svg.namespaceURI, 'line');
  Object.entries({ x1: 3, y1: 5, x2: 33, y2: 5, stroke: colour, 'stroke-width': width, 'stroke-linecap': 'round' }).forEach(
    ([name, value]) => line.setAttribute(name, value),
  );
  if (dash !== null) {
    line.setAttribute('stroke-dasharray', dash);
  }
  svg.append(line);
  return svg;
}

export class Stepper {
  /**
   * A stepper with its controls and caption in `bar` and its structures in
   * `panel` (elements of the pane, hidden while there are no steps); the
   * picture goes into `pane` (a PicturePane: `drawElement(text)` draws a
   * Graphviz document, `place(svg, name)` shows it in the pane's viewer).
   * `keys` is the element whose arrow keys step (the pane). `setStatus(text)`
   * says what takes a while, null when it is done.
   */
  constructor({ bar, panel, pane, keys, setStatus = () => {} }) {
    Object.assign(this, { bar, panel, pane, setStatus });
    this.model = null;
    this.picture = null;
    this.index = -1; // the step shown, from 0
    this.state = new Map(); // the state at the step shown
    this.request = 0;
    this.timer = null;
    this.speed = DEFAULT_SPEED;
    this.build();
    keys.addEventListener('keydown', (event) => this.onKey(event));
  }

  build() {
    this.buttons = {
      first: button('step-first', 'First step', '|◀', 'Home'),
      previous: button('step-previous', 'Previous step', '◀', 'ArrowLeft'),
      play: element('button', { type: 'button', id: 'step-play', title: 'Play the steps from here' }),
      next: button('step-next', 'Next step', '▶', 'ArrowRight'),
      last: button('step-last', 'Last step', '▶|', 'End'),
    };
    this.buttons.first.addEventListener('click', () => this.go(0));
    this.buttons.previous.addEventListener('click', () => this.go(this.index - 1));
    this.buttons.next.addEventListener('click', () => this.go(this.index + 1));
    this.buttons.last.addEventListener('click', () => this.go(this.count - 1));
    this.buttons.play.addEventListener('click', () => (this.playing ? this.pause() : this.play()));
    this.speedChoice = element(
      'select',
      { id: 'step-speed' },
      ...SPEEDS.map((speed) => element('option', { value: String(speed), text: `${speed} a second` })),
    );
    this.speedChoice.value = String(DEFAULT_SPEED);
    this.speedChoice.addEventListener('change', () => {
      this.speed = Number(this.speedChoice.value);
      if (this.playing) {
        this.pause();
        this.play();
      }
    });
    this.counter = element('span', { className: 'step-count' });
    this.caption = element('p', { className: 'step-caption', 'aria-live': 'polite' });
    this.heading = element('h3', { className: 'step-title' });
    const legend = element(
      'ul',
      { className: 'step-legend', 'aria-label': 'Marks' },
      ...['current', 'chosen', 'rejected', 'plain'].map((mark) =>
        element('li', { className: mark }, sample(MARKS[mark]), ` ${MARKS[mark].meaning}`),
      ),
    );
    this.bar.replaceChildren(
      this.heading,
      element(
        'div',
        { className: 'step-controls', role: 'group', 'aria-label': 'Steps' },
        this.buttons.first,
        this.buttons.previous,
        this.buttons.play,
        this.buttons.next,
        this.buttons.last,
        element('label', { for: 'step-speed', text: 'Speed' }),
        this.speedChoice,
        this.counter,
      ),
      this.caption,
      legend,
    );
    this.showPlaying(false);
    this.close();
  }

  /** How many steps the run shown has. */
  get count() {
    return this.model === null ? 0 : this.model.steps.length;
  }

  get playing() {
    return this.timer !== null;
  }

  /**
   * Shows the steps of `run` (a run of the trace, see trace.js), at its last
   * step, once its picture is drawn, unless something else is shown first.
   * A run without steps, or one whose trace does not fit together, is
   * shown as a problem.
   */
  async show(run) {
    this.close();
    const request = this.request;
    let model;
    let svg;
    try {
      this.setStatus('Drawing the picture…');
      // The steps are made in a turn of their own, after the trace's reading.
      await new Promise((resolve) => setTimeout(resolve));
      if (request !== this.request) {
        return;
      }
      model = deriveSteps(run);
      if (model.steps.length === 0) {
        throw new Error('the demonstration has no steps');
      }
      svg = await this.pane.drawElement(pictureDot(model, `${TITLES[model.kind]}, step by step`));
    } catch (error) {
      if (request === this.request) {
        this.setStatus(null);
        this.pane.showError(`The steps cannot be shown: ${error.message ?? error}`);
      }
      return;
    }
    if (request !== this.request) {
      return;
    }
    this.setStatus(null);
    this.model = model;
    this.picture = new StepPicture(svg);
    svg.dataset.layout = layoutKind(model.graph);
    this.pane.place(svg, `${model.kind}-steps`);
    this.heading.textContent = TITLES[model.kind];
    this.bar.hidden = false;
    this.panel.hidden = false;
    // The state after the last step, drawn once.
    this.state = new Map(model.final);
    this.state.forEach((value, key) => this.picture.show(key, value));
    this.index = model.steps.length - 1;
    this.showStep();
  }

  /** Hides the stepper: the pane shows something else. */
  close() {
    this.pause();
    this.request++;
    this.model = null;
    this.picture = null;
    this.index = -1;
    this.bar.hidden = true;
    this.panel.hidden = true;
    this.panel.replaceChildren();
  }

  /** Shows step `index` (from 0, kept within the steps); stops playing unless `playing`. */
  go(index, { playing = false } = {}) {
    if (this.model === null) {
      return;
    }
    if (!playing) {
      this.pause();
    }
    const target = Math.max(0, Math.min(this.count - 1, index));
    const steps = this.model.steps;
    const changed = new Set();
    while (this.index < target) {
      this.index++;
      for (const [key, , after] of steps[this.index].changes) {
        this.set(key, after, changed);
      }
    }
    while (this.index > target) {
      const { changes } = steps[this.index];
      for (let i = changes.length - 1; i >= 0; i--) {
        this.set(changes[i][0], changes[i][1], changed);
      }
      this.index--;
    }
    changed.forEach((key) => this.picture.show(key, this.state.get(key) ?? ''));
    this.showStep();
  }

  set(key, value, changed) {
    if (value === '') {
      this.state.delete(key);
    } else {
      this.state.set(key, value);
    }
    changed.add(key);
  }

  showStep() {
    const step = this.model.steps[this.index];
    this.picture.setCurrent(step.current);
    this.caption.textContent = step.line;
    const phase = [...this.model.phases].reverse().find((each) => each.first <= this.index);
    const name = PHASES[phase?.name];
    this.counter.textContent = `Step ${this.index + 1} of ${this.count}${name ? `, ${name}` : ''}`;
    this.picture.svg.setAttribute('aria-label', `${TITLES[this.model.kind]}, step ${this.index + 1} of ${this.count}: ${step.line}`);
    // Marked, not disabled: a button that has the focus keeps it.
    const atFirst = String(this.index === 0);
    const atLast = String(this.index === this.count - 1);
    this.buttons.first.setAttribute('aria-disabled', atFirst);
    this.buttons.previous.setAttribute('aria-disabled', atFirst);
    this.buttons.next.setAttribute('aria-disabled', atLast);
    this.buttons.last.setAttribute('aria-disabled', atLast);
    showPanel(this.panel, this.model, this.index, this.state);
  }

  /** Goes on a step at a time at the chosen speed until the last step; from the first when at the last. */
  play() {
    if (this.model === null || this.playing) {
      return;
    }
    if (this.index === this.count - 1) {
      this.go(0);
    }
    this.timer = setInterval(() => {
      this.go(this.index + 1, { playing: true });
      if (this.index === this.count - 1) {
        this.pause();
      }
    }, 1000 / this.speed);
    this.showPlaying(true);
  }

  pause() {
    if (this.timer !== null) {
      clearInterval(this.timer);
      this.timer = null;
      this.showPlaying(false);
    }
  }

  showPlaying(playing) {
    // A screen reader hears each step's line when it is stepped to, not the
    // flood of lines while the steps play.
    this.caption.setAttribute('aria-live', playing ? 'off' : 'polite');
    const play = this.buttons.play;
    const keepFocus = document.activeElement === play;
    // The word is left out on a narrow screen (stepper.css); the name stays.
    play.replaceChildren(
      element('span', { 'aria-hidden': 'true', text: playing ? '❚❚' : '▶' }),
      element('span', { className: 'play-word', text: playing ? ' Pause' : ' Play' }),
    );
    play.setAttribute('aria-label', playing ? 'Pause' : 'Play');
    if (keepFocus) {
      play.focus();
    }
  }

  onKey(event) {
    if (this.model === null || event.altKey || event.ctrlKey || event.metaKey || event.target.closest('select, input, textarea')) {
      return;
    }
    const moves = {
      ArrowLeft: () => this.go(this.index - 1),
      ArrowRight: () => this.go(this.index + 1),
      Home: () => this.go(0),
      End: () => this.go(this.count - 1),
    };
    const move = moves[event.key];
    if (move !== undefined) {
      event.preventDefault();
      move();
    }
  }
}
