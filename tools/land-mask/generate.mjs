// Writes the dot world map's land mask: 720 × 360 cells of half a degree, one bit each, true
// for land, as hexadecimal text with one grid row (180 digits) per line.
//
// Cell (row r, column c) covers latitudes 90 − 0.5 r down to 90 − 0.5 (r + 1) and longitudes
// −180 + 0.5 c to −180 + 0.5 (c + 1). Digit k holds cells 4k … 4k + 3, most significant bit
// first.
//
// Rule: a cell is land when its centre lies inside a land polygon (even-odd over the polygon's
// rings, so lakes cut out as holes stay sea). A polygon whose interior holds no cell centre at
// all (an island smaller than a cell, or a thin one falling between centres) still marks one
// cell: the one holding its area-weighted centroid, so islands do not vanish from the map.
//
// Usage: node generate.mjs <output.txt> [--pbm <image.pbm>]

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { feature } from 'topojson-client';

const COLUMNS = 720;
const ROWS = 360;
const STEP = 0.5;

const args = process.argv.slice(2);
const output = args[0];
if (!output) {
  console.error('usage: node generate.mjs <output.txt> [--pbm <image.pbm>]');
  process.exit(2);
}

const require = createRequire(import.meta.url);
const topology = JSON.parse(readFileSync(require.resolve('world-atlas/land-50m.json'), 'utf8'));

function polygonsOf(geoJson) {
  const geometries =
    geoJson.type === 'FeatureCollection'
      ? geoJson.features.map((f) => f.geometry)
      : [geoJson.geometry];
  const polygons = [];
  for (const geometry of geometries) {
    if (geometry.type === 'Polygon') polygons.push(geometry.coordinates);
    else if (geometry.type === 'MultiPolygon') polygons.push(...geometry.coordinates);
  }
  return polygons.map((rings) => rings.map(continuousRing));
}

// Natural Earth cuts its polygons at the antimeridian, and topojson joins the pieces again, so
// a ring may jump from +180 to −180. Such a ring is made continuous (longitudes may leave
// −180 … 180; columns wrap when cells are marked). A ring that goes once around the globe
// (Antarctica's coast) is closed through the nearer pole.
function continuousRing(ring) {
  const out = [ring[0].slice()];
  for (let i = 1; i < ring.length; ++i) {
    let [lng, lat] = ring[i];
    const previous = out[out.length - 1][0];
    while (lng - previous > 180) lng -= 360;
    while (previous - lng > 180) lng += 360;
    out.push([lng, lat]);
  }
  const turn = out[out.length - 1][0] - out[0][0];
  if (Math.abs(turn) > 180) {
    const meanLat = out.reduce((sum, [, lat]) => sum + lat, 0) / out.length;
    const pole = meanLat < 0 ? -90 : 90;
    out.push([out[out.length - 1][0], pole], [out[0][0], pole]);
  }
  return out;
}

const rowCentre = (row) => 90 - STEP * (row + 0.5);
const columnCentre = (column) => -180 + STEP * (column + 0.5);
const rowOf = (lat) => Math.min(ROWS - 1, Math.max(0, Math.floor((90 - lat) / STEP)));
const wrapColumn = (column) => ((column % COLUMNS) + COLUMNS) % COLUMNS;
const columnOf = (lng) => wrapColumn(Math.floor((lng + 180) / STEP));

// Calls visit(index) once for every cell whose centre lies inside the polygon. Each ring is
// filled on its own (scanline through the row centres) and toggles the cells it encloses, so a
// cell is inside when an odd number of rings enclose it: a lake inside a continent is sea.
// Rings are filled one by one because each was made continuous in its own longitude frame.
function forEachCentreInside(rings, visit) {
  const inside = new Set();
  for (const ring of rings) {
    let south = 90;
    let north = -90;
    for (const [, lat] of ring) {
      south = Math.min(south, lat);
      north = Math.max(north, lat);
    }
    const firstRow = Math.max(0, Math.floor((90 - north) / STEP));
    const lastRow = Math.min(ROWS - 1, Math.floor((90 - south) / STEP));
    for (let row = firstRow; row <= lastRow; ++row) {
      const y = rowCentre(row);
      const crossings = [];
      for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
        const [x1, y1] = ring[j];
        const [x2, y2] = ring[i];
        if (y1 > y !== y2 > y) crossings.push(x1 + ((y - y1) * (x2 - x1)) / (y2 - y1));
      }
      crossings.sort((a, b) => a - b);
      for (let k = 0; k + 1 < crossings.length; k += 2) {
        // Centres strictly between the entering and the leaving crossing.
        const first = Math.ceil((crossings[k] + 180) / STEP - 0.5);
        const last = Math.floor((crossings[k + 1] + 180) / STEP - 0.5);
        for (let column = first; column <= last; ++column) {
          const x = columnCentre(column);
          if (x <= crossings[k] || x >= crossings[k + 1]) continue;
          const index = row * COLUMNS + wrapColumn(column);
          if (inside.has(index)) inside.delete(index);
          else inside.add(index);
        }
      }
    }
  }
  for (const index of inside) visit(index);
}

// Area-weighted centroid of the outer ring (planar in degrees: fine for a small island).
function centroidOf(ring) {
  let area = 0;
  let cx = 0;
  let cy = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [x1, y1] = ring[j];
    const [x2, y2] = ring[i];
    const cross = x1 * y2 - x2 * y1;
    area += cross;
    cx += (x1 + x2) * cross;
    cy += (y1 + y2) * cross;
  }
  if (Math.abs(area) < 1e-12) return ring[0];
  return [cx / (3 * area), cy / (3 * area)];
}

const polygons = polygonsOf(feature(topology, topology.objects.land));
const cells = new Uint8Array(COLUMNS * ROWS);
let islands = 0;
for (const rings of polygons) {
  let inside = 0;
  forEachCentreInside(rings, (index) => {
    cells[index] = 1;
    ++inside;
  });
  if (inside > 0) continue;
  const [lng, lat] = centroidOf(rings[0]);
  cells[rowOf(lat) * COLUMNS + columnOf(lng)] = 1;
  ++islands;
}

const lines = [];
for (let row = 0; row < ROWS; ++row) {
  let line = '';
  for (let column = 0; column < COLUMNS; column += 4) {
    const base = row * COLUMNS + column;
    const digit =
      (cells[base] << 3) | (cells[base + 1] << 2) | (cells[base + 2] << 1) | cells[base + 3];
    line += digit.toString(16);
  }
  lines.push(line);
}

writeFileSync(output, lines.join('\n') + '\n');

const pbmAt = args.indexOf('--pbm');
if (pbmAt >= 0 && args[pbmAt + 1]) {
  const rows = [];
  for (let row = 0; row < ROWS; ++row) {
    rows.push(Array.from(cells.subarray(row * COLUMNS, (row + 1) * COLUMNS)).join(' '));
  }
  writeFileSync(args[pbmAt + 1], `P1\n${COLUMNS} ${ROWS}\n${rows.join('\n')}\n`);
}

const land = cells.reduce((sum, v) => sum + v, 0);
console.log(
  `${polygons.length} polygons, ${islands} kept by their centroid; ` +
    `${land} of ${cells.length} cells are land (${((100 * land) / cells.length).toFixed(2)} %)`,
);
