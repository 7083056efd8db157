// The words of the step lines, as the program's step printers write them
// (app/step_printers.cpp), for the names, edges and distances of a trace
// (docs/trace.md): the stepper's caption is a step line's text without its
// gutter, written back from the trace.
//
// In a trace a vertex name is a one-character string whose code point is the
// name's byte. A step line holds the byte itself; the page shows a printable
// ASCII name as itself and any other byte as an escape such as \x01, as the
// pictures do, since a terminal shows such bytes as nothing readable.

/** A vertex name as the page shows it: "P", or "\x01" for a byte that is not printable. */
export function shownName(name) {
  const byte = name.codePointAt(0);
  if (byte >= 0x21 && byte <= 0x7e) {
    return name;
  }
  return `\\x${byte.toString(16).padStart(2, '0')}`;
}

/** An edge or arc [first, second, weight] as the step lines write it: "P,Q,1". */
export function edgeWord([first, second, weight]) {
  return `${shownName(first)},${shownName(second)},${weight}`;
}

/** A distance, or "none" for a vertex that has none yet. */
export function distanceWord(distance) {
  return distance === null || distance === undefined ? 'none' : String(distance);
}

/** "1 edge", "2 edges". */
export function counted(n, one, many) {
  return `${n} ${n === 1 ? one : many}`;
}

/**
 * A list line as StepWriter::List writes it, before wrapping: the label, a
 * blank and the items joined by `separator`, "none" for no items.
 */
export function listLine(label, items, separator = ' ') {
  return `${label} ${items.length === 0 ? 'none' : items.join(separator)}`;
}

/** Edge words joined by blanks, the last by " and ": "A,B,1 B,C,2 and C,D,3". */
export function joinedWords(words) {
  return words.map((word, i) => (i === 0 ? '' : i + 1 === words.length ? ' and ' : ' ') + word).join('');
}
