// Runs in the page (passed to page.evaluate): reads the session's text out of
// the terminal emulator's buffer, as a person sees it, screen after screen.
// A screen clear (CSI H then CSI 2J) would lose the text before it, so the
// text up to the cursor is kept at each clear; the session's text is those
// screens followed by the current one. Soft-wrapped rows are joined, and a
// row keeps the spaces the program wrote but not the cells it never wrote.
export function installTerminalProbe() {
  const terminal = window.quorin.terminal;
  const screens = [];
  let cursorBeforeHome = null;

  function cursorRow() {
    const buffer = terminal.buffer.active;
    return buffer.baseY + buffer.cursorY;
  }

  function rowText(line) {
    const cell = terminal.buffer.active.getNullCell();
    let text = '';
    for (let x = 0; x < line.length; x++) {
      line.getCell(x, cell);
      if (cell.getWidth() === 0) {
        continue; // second half of a wide character
      }
      text += cell.getChars() === '' ? '\0' : cell.getChars();
    }
    return text.replace(/\0+$/, '').replace(/\0/g, ' ');
  }

  function screenText(lastRow) {
    const buffer = terminal.buffer.active;
    let text = '';
    for (let y = 0; y <= lastRow; y++) {
      const line = buffer.getLine(y);
      if (line === undefined) {
        break;
      }
      if (y > 0 && !line.isWrapped) {
        text += '\n';
      }
      text += rowText(line);
    }
    return text;
  }

  terminal.parser.registerCsiHandler({ final: 'H' }, () => {
    cursorBeforeHome = cursorRow();
    return false;
  });
  terminal.parser.registerCsiHandler({ final: 'J' }, (params) => {
    if (params[0] === 2) {
      screens.push(screenText(cursorBeforeHome ?? cursorRow()));
    }
    cursorBeforeHome = null;
    return false;
  });

  // Resolves once the emulator has taken in everything written to it.
  function settled() {
    return new Promise((resolve) => terminal.write('', resolve));
  }

  window.terminalProbe = {
    forget() {
      screens.length = 0;
      cursorBeforeHome = null;
    },
    async text() {
      await settled();
      return screens.join('') + screenText(cursorRow());
    },
  };
}
