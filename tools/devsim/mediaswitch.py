"""Switching the live source: {"do": "switch-media", "media": FILE} loads another clip (any codec
or size; "size": "WxH" when ffprobe cannot tell) and every running stream goes on with it from
its first key frame at its next frame; new streams start with it too."""

import media


def control(dev, req):
    size = req.get("size")
    width, height = (int(v) for v in size.lower().split("x")) if size else (0, 0)
    m = media.load(req["media"], width, height)
    with dev.lock:
        dev.media = m
        dev.media2 = None
        dev.media_generation = getattr(dev, "media_generation", 0) + 1
    return {"codec": m.codec, "width": m.width, "height": m.height, "frames": len(m.frames)}


def follow(dev, m, idx, generation):
    """The clip, frame index and generation a pusher goes on with: the new clip from its start
    after a switch, else what it had."""
    current = getattr(dev, "media_generation", 0)
    if current == generation:
        return m, idx, generation
    with dev.lock:
        return dev.media, 0, current
