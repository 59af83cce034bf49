"""What the ABI checkers share: their usage error and how they read the facts' files."""


class Usage(Exception):
    """Bad arguments or unreadable input: one line, exit 2."""


def read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError as error:
        raise Usage("cannot read %s: %s" % (path, error.strerror))
