"""What the pseudo-terminal tests share: the program started on a new
pseudo-terminal as the session leader, with that terminal as its
controlling terminal and its standard streams."""
import fcntl
import os
import termios


def spawn_on_pty(program, args=()):
    """Starts `program` on a new pseudo-terminal. Returns (pid, master,
    slave, settings), the settings being the terminal's before the start."""
    master, slave = os.openpty()
    before = termios.tcgetattr(slave)
    pid = os.fork()
    if pid == 0:
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        os.close(master)
        os.close(slave)
        os.execv(program, [program] + list(args))
    return pid, master, slave, before
