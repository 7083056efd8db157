// Unit tests of the page's keyboard handling (web/terminal_input.js), with
// node's test runner: node --test tests/web/terminal_input.test.mjs
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { ProgramInput, splitKeys } from '../../web/terminal_input.js';

const decoder = new TextDecoder();
const encoder = new TextEncoder();

function input() {
  const echoed = [];
  const waits = [];
  const program = new ProgramInput({
    echo: (text) => echoed.push(text),
    onWait: (kind) => waits.push(kind),
  });
  return { program, echoed, waits };
}

describe('splitKeys', () => {
  const cases = [
    ['plain characters', 'ab1', ['a', 'b', '1']],
    ['arrow keys are one key each', '\x1b[A\x1b[B', ['\x1b[A', '\x1b[B']],
    ['a control sequence with parameters', '\x1b[1;5Cx', ['\x1b[1;5C', 'x']],
    ['an SS3 function key', '\x1bOPq', ['\x1bOP', 'q']],
    ['Alt with a key', '\x1bx', ['\x1bx']],
    ['Escape alone', '\x1b', ['\x1b']],
    ['a character beyond the BMP is one key', 'a\u{1F600}b', ['a', '\u{1F600}', 'b']],
    ['Enter and Backspace', 'x\r\x7f', ['x', '\r', '\x7f']],
  ];
  for (const [title, data, keys] of cases) {
    it(title, () => assert.deepEqual(splitKeys(data), keys));
  }
});

describe('key reads', () => {
  it('take one key without echo and leave the rest queued', async () => {
    const { program, echoed } = input();
    program.type('12');
    assert.deepEqual(await program.readKey(), encoder.encode('1'));
    assert.deepEqual(await program.readKey(), encoder.encode('2'));
    assert.deepEqual(echoed, []);
  });

  it('give every byte of a key that sends several', async () => {
    const { program } = input();
    program.type('\x1b[Dé\r');
    assert.deepEqual(await program.readKey(), Uint8Array.of(0x1b, 0x5b, 0x44));
    assert.deepEqual(await program.readKey(), Uint8Array.of(0xc3, 0xa9));
    assert.deepEqual(await program.readKey(), Uint8Array.of(0x0d));
  });

  it('wait for a key typed later and say so once', async () => {
    const { program, waits } = input();
    const key = program.readKey();
    assert.equal(program.state, 'key');
    program.type('k');
    assert.deepEqual(await key, encoder.encode('k'));
    assert.equal(program.state, null);
    assert.deepEqual(waits, ['key']);
    assert.equal(program.waits, 1);
  });
});

describe('line reads', () => {
  const cases = [
    ['Enter ends the line', 'AB#\r', 'AB#\n', ['A', 'B', '#', '\r\n']],
    ['Backspace erases the last character', 'AX\x7fB\r', 'AB\n', ['A', 'X', '\b \b', 'B', '\r\n']],
    ['Backspace on an empty line does nothing', '\x7fA\r', 'A\n', ['A', '\r\n']],
    ['Backspace erases a whole character', 'é\x7fe\r', 'e\n', ['é', '\b \b', 'e', '\r\n']],
    ['Ctrl-U erases the line', 'ABC\x15D\r', 'D\n', ['A', 'B', 'C', '\b \b\b \b\b \b', 'D', '\r\n']],
    ['Ctrl-D ends a line without a newline', 'AB\x04', 'AB', ['A', 'B']],
    ['arrow keys and other controls are left out', 'A\x1b[D\x01B\tC\r', 'AB\tC\n', ['A', 'B', '\t', 'C', '\r\n']],
  ];
  for (const [title, typed, line, echoes] of cases) {
    it(title, async () => {
      const { program, echoed } = input();
      program.type(typed);
      assert.equal(decoder.decode(await program.readLine(1024)), line);
      assert.deepEqual(echoed, echoes);
    });
  }

  it('end the input with Ctrl-D on an empty line', async () => {
    const { program } = input();
    program.type('\x04');
    assert.equal(await program.readLine(1024), null);
  });

  it('hand what does not fit to the next reads at once', async () => {
    const { program, waits } = input();
    program.type('ABCDEFG\r');
    const parts = [];
    for (let i = 0; i < 3; i++) {
      parts.push(decoder.decode(await program.readLine(3)));
    }
    assert.deepEqual(parts, ['ABC', 'DEF', 'G\n']);
    assert.deepEqual(waits, ['line']);
  });

  it('take keys typed ahead, and echo them only then', async () => {
    const { program, echoed } = input();
    program.type('2AB\r');
    assert.deepEqual(echoed, []);
    assert.deepEqual(await program.readKey(), encoder.encode('2'));
    assert.equal(decoder.decode(await program.readLine(1024)), 'AB\n');
    assert.deepEqual(echoed, ['A', 'B', '\r\n']);
  });

  it('ignore keys once closed', () => {
    const { program } = input();
    program.close();
    program.type('A');
    assert.deepEqual(program.keys, []);
  });
});
