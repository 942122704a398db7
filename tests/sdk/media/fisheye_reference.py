#!/usr/bin/env python3
"""Fisheye region maps and the integer remap, written from the formulas alone
in float64 with numpy (run with Debian's /usr/bin/python3).

stdin: one JSON object per line:
  {"do": "map", "lens": [R, cx, cy, srcW, srcH], "mount": m,
   "region": [mode, aimX, aimY, pan, tilt, zoom, outX, outY, outW, outH], "out": path}
    -> writes path.map (int32 pairs, -1 where nothing is written) and path.flag
       (uint8 per entry: 1 next to the atan2 cut or acos near +-1), prints
       {"check": 0|-1, "text": "...", "build": 0|-1, "mapW": n}; "rowStep": s keeps map rows
       0, s, 2s ... only; "fmap": 1 also writes path.fmap (float64 pairs)
  {"do": "remap", "src": path, "srcW": w, "srcH": h, "map": path, "mapW": n,
   "region": [...], "out": path, "outW": w, "outH": h, "float": 0|1}
    -> reads/writes I420 pictures (tight planes); "float": 1 uses the float map
       (path.fmap, float64 pairs) and float bilinear luma instead
"""
import json
import sys

import numpy as np

PI = np.pi
EPS = -2.220446e-16
UPPER = 3.1415927


def f_of(R):
    return R * 2 * 0.31830987


def sub_plane(lens, reg):
    R, cx, cy = lens[0], lens[1], lens[2]
    W, H = reg[8], reg[9]
    alpha = reg[5] * PI / 2
    phi = np.arctan2(reg[1] - cx, reg[2] - cy)
    e = np.hypot(reg[1] - cx, reg[2] - cy)
    th0 = e / R * PI / 2
    m = 2 * np.tan(alpha / 2) * R / W
    du = np.array([m * np.sin(phi), -m * np.cos(phi), 0.0])
    dv = np.array([-m * np.cos(th0) * np.cos(phi), -m * np.cos(th0) * np.sin(phi), m * np.sin(th0)])
    tl = W / 2 * du + H / 2 * dv + R * np.array([np.sin(th0) * np.cos(phi), np.sin(th0) * np.sin(phi), np.cos(th0)])
    return tl, du, dv


def wall_angles(lens, reg):
    R, cx, cy = lens[0], lens[1], lens[2]
    W, H = reg[8], reg[9]
    a = (PI / 2 if reg[0] == 3 else PI) / reg[5]
    b = a / W * H
    az = np.arctan2(cy - reg[2], reg[1] - cx)
    t = np.hypot(reg[1] - cx, cy - reg[2]) / f_of(R)
    with np.errstate(invalid='ignore', divide='ignore'):
        phi0 = np.arccos(-np.cos(az) * np.sin(t) / np.sqrt(np.cos(t) ** 2 + np.cos(az) ** 2 * np.sin(t) ** 2))
        th0 = np.arccos(np.sin(az) * np.sin(t))
    return a, b, phi0, th0


def check(lens, mount, reg):
    mode, W, H, zoom = reg[0], reg[8], reg[9], reg[5]
    if mode == 0:
        return 0, ""
    angled = (mount == 0 and 1 <= mode <= 3) or (mount in (1, 2) and mode == 3)
    if angled and (W <= 0 or H <= 0 or not zoom > 0):
        return -1, "invaild centre! [%d,%d]\n" % (reg[1], reg[2])
    if mount in (1, 2) and mode == 3:
        tl, du, dv = sub_plane(lens, reg)
        q = tl - W / 2 * du - H * dv
        th = np.arctan2(np.hypot(q[0], q[1]), q[2])
        ph = np.arctan2(q[1], q[0])
        f = f_of(lens[0])
        px, py = np.sin(ph) * f * th + lens[1], np.cos(ph) * f * th + lens[2]
        ok = np.isfinite(px) and np.isfinite(py) and abs(px) < 2 ** 31 and abs(py) < 2 ** 31
        if ok:
            x, y = int(px), int(py)
            ok = 0 <= x < lens[3] and 0 <= y < lens[4] and (x - lens[1]) ** 2 + (y - lens[2]) ** 2 <= lens[0] ** 2
        return (0, "") if ok else (-1, "invaild centre! [%d,%d]\n" % (reg[1], reg[2]))
    if mount != 0 or not 1 <= mode <= 3:
        return 0, ""
    a, b, phi0, th0 = wall_angles(lens, reg)
    ps, ts = phi0 - a / 2, th0 - b / 2
    if ps < EPS:
        return -1, "invaild centre.x! [%d,%d]\n" % (reg[1], reg[2])
    if ts < EPS:
        return -1, "invaild centre.y! [%d,%d]\n" % (reg[1], reg[2])
    if ps + a > UPPER or ts + b > UPPER:
        return -1, "invaild centre! [%d,%d]\n" % (reg[1], reg[2])
    return 0, ""


def to_fixed(v):
    s = v * 2048.0
    with np.errstate(invalid='ignore'):
        ok = np.isfinite(s) & (s > -2.0 ** 31) & (s < 2.0 ** 31)
    out = np.full(s.shape, -1, dtype=np.int64)
    out[ok] = np.trunc(s[ok]).astype(np.int64)
    return out.astype(np.int32)


def build(lens, mount, reg, step=1):
    """(status, text, int map, float map, flags): map rows 0, step, 2 step ...
    of the mapW x H map."""
    mode, W, H = reg[0], max(reg[8], 0), max(reg[9], 0)
    mapW = (W + 15) // 16 * 16
    rows = np.arange(0, H, step)
    n = len(rows)
    imap = np.full((n, mapW, 2), -1, dtype=np.int32)
    fmap = np.full((n, mapW, 2), np.nan)
    flags = np.zeros((n, mapW), dtype=np.uint8)
    if not 0 <= mode <= 3:
        return -1, "%d is invaild dewarp mode!\n" % mode, imap, fmap, flags
    if mode == 0:
        return 0, "", imap, fmap, flags
    if mount not in (0, 1, 2):
        return -1, "%d is invaild mount mode!\n" % mount, imap, fmap, flags
    if mode == 1 or W == 0 or H == 0:
        return 0, "", imap, fmap, flags
    R, cx, cy = float(lens[0]), float(lens[1]), float(lens[2])
    f = f_of(R)
    if mount == 0:
        a, b, phi0, th0 = wall_angles(lens, reg)
        if phi0 - a / 2 < EPS or th0 - b / 2 < EPS or phi0 + a / 2 > UPPER or th0 + b / 2 > UPPER:
            return -1, "buildMap rgn failed!\n", imap, fmap, flags
        y, x = np.meshgrid(rows.astype(np.float64), np.arange(W, dtype=np.float64), indexing='ij')
        d = a / W
        ph = x * d + (phi0 - a / 2)
        th = y * d + (th0 - b / 2)
        sx, sy, sz = -np.cos(ph) * np.sin(th), np.cos(th), np.sin(ph) * np.sin(th)
        ph2 = np.arctan2(sy, sx)
        r = f * np.arccos(np.clip(sz, -1, 1))
        px, py = cx + np.cos(ph2) * r, cy - np.sin(ph2) * r
        fmap[:, :W, 0], fmap[:, :W, 1] = px, py
        flags[:, :W] = ((np.abs(sz) > 1 - 1e-4) | ((sx < 0) & (np.abs(sy) < 1e-4))).astype(np.uint8)
    else:
        # the launch row of each map row (mount mode 1 writes turned by 180 degrees)
        launch = (H - 1 - rows) if mount == 1 else rows
        y, x = np.meshgrid(launch.astype(np.float64), np.arange(mapW, dtype=np.float64), indexing='ij')
        if mode == 2:
            c = int(R * 0.1)
            dt = reg[5] * 2 * PI / W
            dp = (R - c) / H
            t = (reg[3] / 180 + 0.5) * PI + dt * x
            p = reg[4] * c + dp * y
            px, py = np.sin(t) * p + cx, np.cos(t) * p + cy
            cut = np.zeros(x.shape, dtype=bool)
        else:
            tl, du, dv = sub_plane(lens, reg)
            qx, qy, qz = (tl[i] - x * du[i] - y * dv[i] for i in range(3))
            th = np.arctan2(np.hypot(qx, qy), qz)
            ph = np.arctan2(qy, qx)
            px, py = np.sin(ph) * f * th + cx, np.cos(ph) * f * th + cy
            cut = (qx < 0) & (np.abs(qy) < 1e-4 * np.maximum(np.abs(qx), 1e-12))
        if mount == 1:
            px, py, cut = px[:, ::-1], py[:, ::-1], cut[:, ::-1]
        fmap[:, :, 0], fmap[:, :, 1] = px, py
        flags[:, :] = cut.astype(np.uint8)
    imap = to_fixed(fmap)
    return 0, "", imap, fmap, flags


def do_map(req):
    lens, mount, reg = req["lens"], req["mount"], req["region"]
    status, text = check(lens, mount, reg)
    b, btext, imap, fmap, flags = build(lens, mount, reg, req.get("rowStep", 1))
    imap.tofile(req["out"] + ".map")
    if req.get("fmap"):
        fmap.tofile(req["out"] + ".fmap")
    flags.tofile(req["out"] + ".flag")
    return {"check": status, "text": text, "build": b, "btext": btext, "mapW": int(imap.shape[1])}


def do_remap(req):
    sw, sh, ow, oh = req["srcW"], req["srcH"], req["outW"], req["outH"]
    csw, csh, cow, coh = (sw + 1) // 2, (sh + 1) // 2, (ow + 1) // 2, (oh + 1) // 2
    raw = np.fromfile(req["src"], dtype=np.uint8)
    sy = raw[:sw * sh].reshape(sh, sw).astype(np.int64)
    su = raw[sw * sh:sw * sh + csw * csh].reshape(csh, csw).astype(np.int64)
    sv = raw[sw * sh + csw * csh:].reshape(csh, csw).astype(np.int64)
    outraw = np.fromfile(req["out"], dtype=np.uint8)
    oy = outraw[:ow * oh].reshape(oh, ow).copy()
    ou = outraw[ow * oh:ow * oh + cow * coh].reshape(coh, cow).copy()
    ov = outraw[ow * oh + cow * coh:].reshape(coh, cow).copy()
    reg = req["region"]
    mapW = req["mapW"]
    w, h = reg[8], reg[9]
    if reg[6] + w > ow:
        w = ow - reg[6]
    if reg[7] + h > oh:
        h = oh - reg[7]
    if req.get("float"):
        fm = np.fromfile(req["map"] + ".fmap").reshape(-1, mapW, 2)
        for i in range(max(h, 0)):
            for j in range(max(w, 0)):
                X, Y = fm[i, j]
                if not (np.isfinite(X) and np.isfinite(Y)) or X < 0 or Y < 0 or int(X) > sw - 2 or int(Y) > sh - 2:
                    continue
                u, v = int(X), int(Y)
                fx, fy = X - u, Y - v
                val = ((1 - fx) * (1 - fy) * sy[v, u] + fx * (1 - fy) * sy[v, u + 1] + (1 - fx) * fy * sy[v + 1, u] +
                       fx * fy * sy[v + 1, u + 1])
                oy[reg[7] + i, reg[6] + j] = int(np.floor(val + 0.5))
    elif w > 0 and h > 0:
        m = np.fromfile(req["map"], dtype=np.int32).reshape(-1, mapW, 2)[:h, :w].astype(np.int64)
        X, Y = m[:, :, 0], m[:, :, 1]
        ok = (X >= 0) & (Y >= 0) & (X // 2048 <= sw - 2) & (Y // 2048 <= sh - 2)
        X, Y = np.where(ok, X, 0), np.where(ok, Y, 0)
        u, v, fx, fy = X >> 11, Y >> 11, X & 2047, Y & 2047
        wts = ((2048 - fx) * (2048 - fy), fx * (2048 - fy), (2048 - fx) * fy, fx * fy)
        luma = (wts[0] * sy[v, u] + wts[1] * sy[v, u + 1] + wts[2] * sy[v + 1, u] + wts[3] * sy[v + 1, u + 1]) >> 22
        region = oy[reg[7]:reg[7] + h, reg[6]:reg[6] + w]
        region[ok] = luma[ok]
        # chroma at even rows and columns of the region
        ev = np.zeros(ok.shape, dtype=bool)
        ev[0::2, 0::2] = True
        sel = ok & ev
        cu, cv = u >> 1, v >> 1
        ru, dv_ = cu + (u & 1), cv + (v & 1)
        ii, jj = np.nonzero(sel)
        for plane, src in ((ou, su), (ov, sv)):
            val = (wts[0] * src[cv, cu] + wts[1] * src[cv, ru] + wts[2] * src[dv_, cu] + wts[3] * src[dv_, ru]) >> 22
            plane[reg[7] // 2 + ii // 2, reg[6] // 2 + jj // 2] = val[sel]
    np.concatenate([oy.ravel(), ou.ravel(), ov.ravel()]).tofile(req["out"])
    return {"done": 1}


def main():
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        req = json.loads(line)
        out = do_map(req) if req["do"] == "map" else do_remap(req)
        print(json.dumps(out), flush=True)


if __name__ == "__main__":
    main()
