// Unit tests of the page's keyboard queue (web/terminal_input.js), with
// node's test runner: node --test tests/web/terminal_input.test.mjs
// The program makes key presses and lines of what the queue hands over; the
// C++ tests check that part, and the browser tests the two together.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { ProgramInput } from '../../web/terminal_input.js';

const encoder = new TextEncoder();

function input() {
  const waits = [];
  const program = new ProgramInput({ onWait: (kind) => waits.push(kind) });
  return { program, waits };
}

describe('the key queue', () => {
  it('hands over what was typed in one go, oldest first, as bytes', async () => {
    const { program } = input();
    program.type('1');
    program.type('\x1b[D');
    program.type('é\r');
    assert.deepEqual(await program.readKey('key'), encoder.encode('1'));
    assert.deepEqual(await program.readKey('key'), Uint8Array.of(0x1b, 0x5b, 0x44));
    assert.deepEqual(await program.readKey('line'), Uint8Array.of(0xc3, 0xa9, 0x0d));
  });

  it('hands a paste over whole, for the program to split', async () => {
    const { program } = input();
    program.type('2AB#\r');
    assert.deepEqual(await program.readKey('key'), encoder.encode('2AB#\r'));
  });

  it('waits for keys typed later, and says what the program waits for', async () => {
    const { program } = input();
    assert.equal(program.state, null);
    const key = program.readKey('key');
    assert.equal(program.state, 'key');
    program.type('k');
    assert.deepEqual(await key, encoder.encode('k'));
    assert.equal(program.state, null);
    const line = program.readKey('line');
    assert.equal(program.state, 'line');
    program.type('A');
    assert.deepEqual(await line, encoder.encode('A'));
  });

  it('counts a read once, however many keys its line takes', async () => {
    const { program, waits } = input();
    program.type('k');
    await program.readKey('key');
    const first = program.readKey('line');
    program.type('A');
    await first;
    const more = program.readKey('line', true);
    assert.equal(program.state, 'line');
    program.type('\r');
    await more;
    program.type('2');
    await program.readKey('key');
    assert.deepEqual(waits, ['key', 'line', 'key']);
    assert.equal(program.waits, 3);
  });

  it('ignores what is typed once closed, and empty reports', () => {
    const { program } = input();
    program.type('');
    assert.deepEqual(program.typed, []);
    program.close();
    program.type('A');
    assert.deepEqual(program.typed, []);
  });
});
