#!/usr/bin/env python3
"""Draws the live map's world outline: one SVG path in the map's 360 x 143
space (x = longitude + 180, y = 85 - latitude: the land between 85 N and
58 S, equirectangular), the space in which the service places the towns.

Input: land-110m.json of the npm package world-atlas 2.0.2 (Mike Bostock's
TopoJSON, ISC licence, of Natural Earth's public-domain 1:110m land
polygons), e.g. from `npm pack world-atlas@2.0.2 && tar xzf
world-atlas-2.0.2.tgz`. Only the coordinates are kept; the drawing is a
public-domain map of the world.

    make_world_outline.py package/land-110m.json > world_outline.txt

Points closer than a fifth of a degree to the last one kept are dropped and
rings that end up smaller than a square degree (or wholly south of 58 S) are
left out, so the path stays small. A ring that crosses the 180th meridian
(eastern Siberia, Fiji) leaps from one side of the map to the other: it is
cut there into one ring on each side, each closed along its edge, so that
no line is drawn across the map.

    make_world_outline.py --split world_outline.txt

applies that cut alone to a path written before it, and

    make_world_outline.py --shift DY world_outline.txt

moves every point of a written path DY degrees down (up when negative),
held inside the map, as when the path was drawn from another top latitude
(the path of this folder was drawn with its top at 83 N, then shifted by 2)."""
import json
import sys

TOP, BOTTOM = 85.0, -58.0
HEIGHT = TOP - BOTTOM
MIN_STEP = 0.2
MIN_AREA = 1.0


def decode_arcs(topology):
    scale = topology["transform"]["scale"]
    shift = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale[0] + shift[0], y * scale[1] + shift[1]))
        arcs.append(points)
    return arcs


def ring_points(ring, arcs):
    points = []
    for index in ring:
        arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        points.extend(arc if not points else arc[1:])
    return points


def area(points):
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))) / 2


def to_map(lon, lat):
    return lon + 180.0, TOP - min(max(lat, BOTTOM), TOP)


def thinned(points):
    kept = [points[0]]
    for x, y in points[1:]:
        if abs(x - kept[-1][0]) + abs(y - kept[-1][1]) >= MIN_STEP:
            kept.append((x, y))
    return kept


def split_at_antimeridian(points):
    """The ring as one ring per side of the map: cut at each leap of more
    than half the map's width between two consecutive points."""
    n = len(points)
    leaps = [k for k in range(n) if abs(points[k][0] - points[(k + 1) % n][0]) > 180]
    if not leaps:
        return [points]
    pieces = []
    for a, b in zip(leaps, leaps[1:] + leaps[:1]):
        count = (b - a) % n or n
        pieces.append([points[(a + 1 + i) % n] for i in range(count)])
    return pieces


def path_text(rings):
    return "".join("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z" for points in rings)


def kept_rings(points):
    if len(points) < 3 or area(points) < MIN_AREA:
        return []
    return [piece for piece in split_at_antimeridian(points) if len(piece) >= 3]


def written_rings(path):
    with open(path, encoding="utf-8") as f:
        text = f.read().strip()
    for ring in text.rstrip("Z").split("Z"):
        yield [tuple(float(v) for v in point.split()) for point in ring.lstrip("M").split("L")]


def split_written(path):
    rings = []
    for points in written_rings(path):
        rings.extend(kept_rings(points))
    sys.stdout.write(path_text(rings) + "\n")


def shift_written(path, dy):
    """Every ring kept as it is, small pieces too: only its points move."""
    rings = [[(x, min(max(y + dy, 0.0), HEIGHT)) for x, y in points] for points in written_rings(path)]
    sys.stdout.write(path_text(rings) + "\n")


def main(path):
    with open(path, encoding="utf-8") as f:
        topology = json.load(f)
    arcs = decode_arcs(topology)
    parts = []
    for geometry in topology["objects"]["land"]["geometries"]:
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in polygons:
            for ring in polygon:
                points = ring_points(ring, arcs)
                if max(lat for _, lat in points) < BOTTOM:
                    continue
                parts.extend(kept_rings(thinned([to_map(lon, lat) for lon, lat in points])))
    sys.stdout.write(path_text(parts) + "\n")


if __name__ == "__main__":
    if sys.argv[1] == "--split":
        split_written(sys.argv[2])
    elif sys.argv[1] == "--shift":
        shift_written(sys.argv[3], float(sys.argv[2]))
    else:
        main(sys.argv[1])
