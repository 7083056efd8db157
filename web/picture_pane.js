// The picture pane: draws Graphviz documents with Graphviz compiled to
// WebAssembly (loaded the first time it is needed), one below the other.
import { instance as vizInstance } from './vendor/viz.js';

let vizPromise = null;

// One document drawn as an SVG element, or a paragraph that says why it
// could not be; either carries the file's name in data-source.
async function draw({ name, text, problem }) {
  let content;
  try {
    if (problem !== undefined) {
      throw new Error(problem);
    }
    vizPromise ??= vizInstance();
    const viz = await vizPromise;
    content = viz.renderSVGElement(text);
  } catch (error) {
    content = message('error', `${name} could not be drawn: ${error.message ?? error}`);
  }
  content.dataset.source = name;
  return content;
}

function message(className, text) {
  const paragraph = document.createElement('p');
  paragraph.className = className;
  paragraph.textContent = text;
  return paragraph;
}

export class PicturePane {
  /** The pane's content is the element `box`. */
  constructor(box) {
    this.box = box;
    this.request = 0; // counts what was asked, so that only the latest is shown
  }

  /**
   * Draws `pictures` ([{name, text}], Graphviz documents, or {name, problem}
   * where a document could not be had) in the order given, in place of what
   * the pane shows, unless something else is asked of the pane before they
   * are drawn.
   */
  async show(pictures) {
    const request = ++this.request;
    const contents = [];
    for (const picture of pictures) {
      contents.push(await draw(picture));
    }
    if (request === this.request) {
      this.box.replaceChildren(...contents);
    }
  }

  // For the stepper (stepper.js), which draws its own picture and restyles
  // it step by step.

  /** Resolves to a Graphviz document drawn as an SVG element; rejects with why not. */
  async drawElement(text) {
    vizPromise ??= vizInstance();
    const viz = await vizPromise;
    return viz.renderSVGElement(text);
  }

  /** Shows `svg`, drawn by drawElement, in place of what the pane shows. */
  place(svg) {
    this.request++;
    this.box.replaceChildren(svg);
  }

  /** Shows `text` as a problem in place of the pictures. */
  showError(text) {
    this.request++;
    this.box.replaceChildren(message('error', text));
  }

  /** Shows the hint of an empty pane. */
  clear() {
    this.request++;
    this.box.replaceChildren(message('hint', "The last demonstration's result appears here."));
  }
}
