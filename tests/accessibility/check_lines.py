"""The checks of the accessibility drivers: one line for each, and the exit status."""
import sys


class Checks:
    def __init__(self):
        self.failed = []

    def __call__(self, ok, what):
        """Prints the check's line; returns whether it held."""
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if not ok:
            self.failed.append(what)
        return ok

    def finish(self):
        """Prints the count of failed checks and exits with 1 when there are any."""
        print("%d checks failed" % len(self.failed) if self.failed else "all checks passed", flush=True)
        sys.exit(1 if self.failed else 0)
