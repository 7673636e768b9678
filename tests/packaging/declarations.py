# SPDX-License-Identifier: MIT
"""The declarations of C++ header text, each as one line with its spacing
made plain, so that a header and a manual page's SYNOPSIS can be compared:
every namespace-scope declaration (a function's body left out, `inline`
and `extern` too), each member of a struct as "struct NAME { member }", and
each macro as "#define NAME VALUE". A struct's forward declaration counts
only when the struct is not defined."""

import re


def plain(text):
    """Comments gone; whitespace one blank, and none beside punctuation."""
    text = re.sub(r"\s+", " ", text).strip()
    text = re.sub(r"\s*([(),&*<>{}=;:\[\]])\s*", r"\1", text)
    return re.sub(r"\b(inline|extern) ", "", text)


def closing_brace(text, start):
    """The index just past the brace that closes the one at `start`."""
    depth = 0
    for at in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[at], 0)
        if depth == 0:
            return at + 1
    raise ValueError(f"unbalanced braces after {text[start:start + 40]!r}")


def statements(text):
    """The statements of a scope: each up to its ';', or the head of a body
    in braces with the body, as (head, body or None)."""
    found, start, at = [], 0, 0
    while at < len(text):
        if text[at] == ";":
            found.append((plain(text[start:at]), None))
            start = at = at + 1
        elif text[at] == "{":
            end = closing_brace(text, at)
            found.append((plain(text[start:at]), text[at + 1:end - 1]))
            start = at = end
        else:
            at += 1
    return [(head, body) for head, body in found if head]


def declarations(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    found, code = [], []
    for line in text.split("\n"):
        define = re.match(r"\s*#\s*define\s+(\w+)\s*(.*)$", line)
        if define:
            found.append(f"#define {define.group(1)} {define.group(2).strip()}".strip())
        elif not line.lstrip().startswith("#"):
            code.append(line)
    defined, forward = set(), []
    for head, body in statements("\n".join(code)):
        struct = re.fullmatch(r"struct (\w+)", head)
        if struct and body is not None:
            defined.add(struct.group(1))
            for member, _ in statements(body):
                # A constructor's member initialisers are its body's business.
                member = re.sub(r"\):.*$", ")", member)
                found.append(f"struct {struct.group(1)} {{ {member} }}")
        elif struct:
            forward.append(struct.group(1))
        else:
            found.append(head)
    found += [f"struct {name}" for name in forward if name not in defined]
    return found
