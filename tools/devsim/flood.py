"""Replies that are larger than any real device's in the number of things they hold: a reply whose
Result is followed by many more small Result records, or by many tiny elements of a name the
library does not know. Each reply is built once per size and kept.

Faults (--fault):
  flood-results:CMD=N    the reply to CMD carries N extra <Result Value="0" /> records
  flood-elements:CMD=N   the reply to CMD carries N extra empty <a /> elements
"""

import wire

FAULTS = {
    "flood-results": "the reply to CMD carries N more small Result records (flood-results:CMD=N)",
    "flood-elements": "the reply to CMD carries N more tiny unknown elements (flood-elements:CMD=N)",
}

_PIECES = {
    "flood-results": b'\t<Result Value="0" />\n',
    "flood-elements": b"\t<a />\n",
}

_made = {}


def body(dev, cmd, records):
    """The reply body with the flood a fault asks for, or None when no flood applies."""
    for name, piece in _PIECES.items():
        f = dev.fault(name, cmd)
        if f is None or not f.value:
            continue
        own = wire.encode_xml_body(records)
        if b"</Parameters>" not in own:
            # No records of its own: the empty root opens for the flood.
            own = own[:own.rindex(b" />")] + b">\n</Parameters>\n"
        # The flood goes behind the reply's own records, before the end tag of Parameters.
        close = own.rindex(b"</Parameters>")
        key = (name, f.value)
        if key not in _made:
            _made[key] = piece * f.value
        return own[:close] + _made[key] + own[close:]
    return None
