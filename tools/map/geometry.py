"""Small helpers on top of shapely."""

from shapely.geometry import LineString, MultiPolygon, Polygon


def parts(geometry):
    """The single geometries in any geometry."""
    if hasattr(geometry, "geoms"):
        return [part for member in geometry.geoms for part in parts(member)]
    return [] if geometry.is_empty else [geometry]


def without_specks(geometry, least_area):
    """The polygons of a geometry, less the islands and holes smaller than least_area."""
    return MultiPolygon([
        Polygon(part.exterior, [hole for hole in part.interiors if Polygon(hole).area >= least_area])
        for part in parts(geometry) if part.area >= least_area
    ])


def rounded(points, passes=2):
    """A line through the points with its corners cut; the ends stay put."""
    points = list(points)
    for _ in range(passes):
        cuts = [(ax + (bx - ax) * t, ay + (by - ay) * t)
                for (ax, ay), (bx, by) in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = [points[0], *cuts, points[-1]]
    return LineString(points)


def lattice(bounds, across, down):
    """Points in staggered rows over the bounds, lined up across the whole map."""
    left, top, right, bottom = bounds
    for row in range(int(top // down), int(bottom // down) + 2):
        for column in range(int(left // across), int(right // across) + 2):
            yield (column - row % 2 / 2) * across, row * down
