"""What the end-to-end scripts share: running the program on an input and
closing with the summary line that CTest's log and CI read."""
import subprocess


def run(program, args, stdin):
    """Runs `program` with `args` on `stdin` (bytes); the finished process."""
    return subprocess.run([program] + args, input=stdin, capture_output=True, timeout=120)


def report(checked, failures):
    """Prints each failure and 'N passed, M failed'; the exit status."""
    for failure in failures:
        print(failure)
    print("%d passed, %d failed" % (checked - len(failures), len(failures)))
    return 1 if failures else 0
