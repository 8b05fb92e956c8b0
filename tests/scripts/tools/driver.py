"""A pipe to rollopack-script: sends commands, reads what they print, records a script.

Only the commands sent with record=True go into the script; the questions a player
asks to decide (state, show, page, clock) are not recorded. They change nothing, so
the recorded script plays the same game again.
"""

import os
import subprocess
import tempfile


class DriverError(RuntimeError):
    pass


def quiet_env():
    """Qt's own remarks about the missing runtime folder stay out of the way."""
    env = dict(os.environ)
    if "XDG_RUNTIME_DIR" not in env:
        env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="runtime-")
    return env


class Driver:
    def __init__(self, program, appdir, seed):
        self.proc = subprocess.Popen(
            [program, "--appdir", appdir, "--seed", str(seed), "-"],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
            bufsize=1,
            env=quiet_env(),
        )
        self.lines = []  # the script: commands and comments
        self.transcript = []  # what the recorded commands printed

    def close(self):
        if self.proc.stdin:
            self.proc.stdin.close()
        self.proc.wait(timeout=30)

    def _read_line(self):
        line = self.proc.stdout.readline()
        if not line:
            raise DriverError("rollopack-script ended")
        return line.rstrip("\n")

    def run(self, command, record=True):
        """Runs one command and returns the lines it printed (without its echo)."""
        # `page` after it marks where its output ends.
        self.proc.stdin.write(command + "\npage\n")
        self.proc.stdin.flush()
        echo = self._read_line()
        if echo != "> " + command:
            raise DriverError("expected the echo of %r, got %r" % (command, echo))
        printed = []
        while True:
            line = self._read_line()
            if line == "> page":
                break
            printed.append(line)
        self._read_line()  # the page
        if record:
            self.record(command, echo, printed)
        return printed

    def record(self, command, echo, printed):
        # Ticks that follow quiet ticks are one command: the same game, a shorter script.
        if command.startswith("tick ") and self.lines and self.lines[-1].startswith("tick ") \
                and self.transcript[-1] == "> " + self.lines[-1]:
            command = "tick %d" % (int(self.lines[-1].split()[1]) + int(command.split()[1]))
            self.lines.pop()
            self.transcript.pop()
            echo = "> " + command
        self.lines.append(command)
        self.transcript.append(echo)
        self.transcript.extend(printed)

    def comment(self, text):
        self.lines.append("# " + text)

    def blank(self):
        if self.lines and self.lines[-1] != "":
            self.lines.append("")

    def state(self, field):
        out = self.run("state " + field, record=False)
        if len(out) != 1 or " = " not in out[0]:
            raise DriverError("state %s printed %r" % (field, out))
        value = out[0].split(" = ", 1)[1]
        return value.strip('"') if value.startswith('"') else int(value)

    def states(self, fields):
        """Many values in one exchange: {field: value}."""
        values = {}
        # In bites, so that neither pipe fills while the other waits.
        for start in range(0, len(fields), 200):
            values.update(self._states(fields[start:start + 200]))
        return values

    def _states(self, fields):
        self.proc.stdin.write("".join("state %s\n" % f for f in fields))
        self.proc.stdin.flush()
        values = {}
        for f in fields:
            echo = self._read_line()
            line = self._read_line()
            if echo != "> state " + f or not line.startswith(f + " = "):
                raise DriverError("state %s printed %r %r" % (f, echo, line))
            value = line.split(" = ", 1)[1]
            values[f] = value.strip('"') if value.startswith('"') else int(value)
        return values

    def page(self):
        self.proc.stdin.write("page\n")
        self.proc.stdin.flush()
        self._read_line()
        return self._read_line()

    def clock_on(self):
        return self.run("clock", record=False)[0].startswith("clock on")
