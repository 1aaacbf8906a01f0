#!/usr/bin/env node
// Draws the city map chooser's picture, assets/pictures/city_map.svg (385 x 308): the sea to
// the north, Libya and the neighbouring land at the edges, from the public-domain Natural Earth
// outlines (1:10m) that the npm package world-atlas carries as TopoJSON.
//
// The chooser places its 26 radio buttons at fixed points. The projection (Mercator, with its
// east-west and north-south scales and offsets fitted separately) is fitted by least squares so
// that those points fall as near as they can on the cities' true places, taken from
// tools/data/cities.tsv. The script prints each city's residual in pixels and fails when a
// button would lie off Libyan land.
//
// Run by hand, never by the build:  cd tools/map && npm ci && node make_city_map.mjs
// The picture is compiled into the program with the others (assets/pictures/pictures.qrc).

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import * as topojson from 'topojson-client';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const require = createRequire(import.meta.url);

const WIDTH = 385;
const HEIGHT = 308;
const OUT = path.join(root, 'assets', 'pictures', 'city_map.svg');

// The palette of the program's other pictures (tools/pictures/make_pictures.py).
const GREEN = '#216921';
const GREEN_DARK = '#154a15';
const CREAM = '#f7efdc';
const CREAM_LIGHT = '#fdf9ef';
const SAND = '#e6d5b0';
const SAND_DARK = '#cdb88a';
const GOLD = '#b8893a';
const GOLD_LIGHT = '#d9b46a';
const SEA = '#cfe4e3';
const SEA_DEEP = '#a9cfd0';
const SEA_TEXT = '#5f9396';
const LAND_TEXT = '#a58d5c';

// Names on the neighbouring land, each centred at a longitude and latitude that the fitted
// projection puts clear of the border.
const NEIGHBOURS = [
    { name: 'تونس', lon: 9.0, lat: 33.6 },
    { name: 'الجزائر', lon: 8.75, lat: 27.5 },
    { name: 'مصر', lon: 25.7, lat: 27.0 },
];

// The chooser's radio buttons, by table name: the top-left corner of each 9 x 9 box (10 x 9
// for Jalo), in the window's pixels. The window (src/ui/city_map_window.cpp) places them there.
const BUTTONS = {
    Tobrek: [327, 63], Derna: [298, 49], Beda: [279, 50], Almarag: [261, 60],
    Benghazi: [253, 73], Sert: [180, 88], Mosrata: [147, 59], Tripoli: [109, 41],
    Ejdabya: [257, 101], Sabha: [149, 176], Alkomos: [125, 50], Zaleaten: [135, 58],
    Alzaweya: [97, 42], Raslanof: [212, 99], Ekdames: [39, 103], Hoon: [159, 145],
    Jalo: [272, 158], Koufra: [318, 189], Emsaed: [350, 65], Breaka: [241, 104],
    BanyWalead: [120, 72], Ojala: [271, 146], Shahat: [274, 54], Aljaghbub: [335, 113],
    Ubari: [101, 190], Benjuwad: [203, 91],
};
const WIDE_BUTTON = 'Jalo';

// Where the window writes its title, the chosen city and the confirm button: a plaque the
// picture keeps calm and light.
// How far inside Libya's coast and borders every button's centre must stand, in pixels.
const LAND_MARGIN = 2;

const PLAQUE = { x: 96, y: 212, width: 193, height: 90, radius: 10 };

function readCities() {
    const text = fs.readFileSync(path.join(root, 'tools', 'data', 'cities.tsv'), 'utf8');
    return text.split('\n')
        .filter((line) => line.trim() !== '' && !line.startsWith('#'))
        .map((line) => {
            const [number, name, table, lat, lon] = line.split('\t');
            const button = BUTTONS[table];
            if (!button) throw new Error(`no button place for ${table}`);
            const half = table === WIDE_BUTTON ? [5, 4.5] : [4.5, 4.5];
            return {
                number: Number(number), name, table, lat: Number(lat), lon: Number(lon),
                px: button[0] + half[0], py: button[1] + half[1],
            };
        });
}

const mercatorY = (lat) => Math.log(Math.tan(Math.PI / 4 + (lat * Math.PI) / 360)) * (180 / Math.PI);
const latitudeOf = (y) => (Math.atan(Math.exp((y * Math.PI) / 180)) * 360) / Math.PI - 90;

// Least squares line through (u, p): p = scale * u + offset.
function fitLine(us, ps) {
    const n = us.length;
    const mu = us.reduce((a, b) => a + b, 0) / n;
    const mp = ps.reduce((a, b) => a + b, 0) / n;
    let suu = 0;
    let sup = 0;
    for (let i = 0; i < n; ++i) {
        suu += (us[i] - mu) ** 2;
        sup += (us[i] - mu) * (ps[i] - mp);
    }
    const scale = sup / suu;
    return { scale, offset: mp - scale * mu };
}

function makeProjection([sx, ox, sy, oy]) {
    return {
        x: { scale: sx, offset: ox },
        y: { scale: sy, offset: oy },
        project: ([lon, lat]) => [sx * lon + ox, sy * mercatorY(lat) + oy],
        unproject: ([px, py]) => [(px - ox) / sx, latitudeOf((py - oy) / sy)],
    };
}

// The plain least-squares fit, east-west and north-south apart.
function leastSquares(cities) {
    const x = fitLine(cities.map((c) => c.lon), cities.map((c) => c.px));
    const y = fitLine(cities.map((c) => mercatorY(c.lat)), cities.map((c) => c.py));
    return [x.scale, x.offset, y.scale, y.offset];
}

// Nelder-Mead simplex search for the minimum of f, from `start` with the given first steps.
function minimise(f, start, steps, iterations = 4000) {
    let simplex = [start, ...steps.map((step, i) => start.map((v, j) => (i === j ? v + step : v)))]
        .map((point) => ({ point, value: f(point) }));
    const combine = (a, b, t) => a.map((v, i) => v + t * (b[i] - v));
    for (let k = 0; k < iterations; ++k) {
        simplex.sort((a, b) => a.value - b.value);
        const best = simplex[0];
        const worst = simplex[simplex.length - 1];
        if (worst.value - best.value < 1e-9) break;
        const centre = simplex.slice(0, -1).map((s) => s.point)
            .reduce((acc, p) => acc.map((v, i) => v + p[i] / (simplex.length - 1)), start.map(() => 0));
        const reflected = combine(centre, worst.point, -1);
        const fr = f(reflected);
        if (fr < best.value) {
            const expanded = combine(centre, worst.point, -2);
            const fe = f(expanded);
            simplex[simplex.length - 1] = fe < fr ? { point: expanded, value: fe } : { point: reflected, value: fr };
        } else if (fr < simplex[simplex.length - 2].value) {
            simplex[simplex.length - 1] = { point: reflected, value: fr };
        } else {
            const contracted = combine(centre, worst.point, 0.5);
            const fc = f(contracted);
            if (fc < worst.value) {
                simplex[simplex.length - 1] = { point: contracted, value: fc };
            } else {
                simplex = simplex.map((s, i) => (i === 0 ? s
                    : { point: combine(best.point, s.point, 0.5), value: f(combine(best.point, s.point, 0.5)) }));
            }
        }
    }
    simplex.sort((a, b) => a.value - b.value);
    return simplex[0].point;
}

// The least-squares fit under the condition that every button's centre stands on Libyan land,
// at least LAND_MARGIN pixels inside the coast and the borders.
function fitProjection(cities, libyaGeographic) {
    const sumSquares = (projection) => cities.reduce((sum, c) => {
        const [x, y] = projection.project([c.lon, c.lat]);
        return sum + (c.px - x) ** 2 + (c.py - y) ** 2;
    }, 0);
    const shortfall = (projection) => {
        const libya = projectPolygons(libyaGeographic, projection);
        return cities.reduce((sum, c) => {
            const d = landDepth([c.px, c.py], libya);
            return sum + Math.max(0, LAND_MARGIN - d) ** 2;
        }, 0);
    };
    const cost = (params) => {
        const projection = makeProjection(params);
        return sumSquares(projection) + 1e4 * shortfall(projection);
    };
    let params = leastSquares(cities);
    // Restarted a few times: the land condition makes the surface uneven.
    for (let round = 0; round < 6; ++round)
        params = minimise(cost, params, [0.4, 6, 0.4, 6]);
    return makeProjection(params);
}

const projectPolygons = (polygons, projection) => polygons.map((polygon) =>
    polygon.map((ring) => ring.map(projection.project)));

// How far a point lies inside the polygons, in pixels; negative outside.
function landDepth(point, polygons) {
    let nearest = Infinity;
    let inside = false;
    for (const polygon of polygons) {
        if (insideRings(point, polygon)) inside = true;
        for (const ring of polygon) {
            for (let i = 0, j = ring.length - 1; i < ring.length; j = i++)
                nearest = Math.min(nearest, segmentDistance(point, ring[j], ring[i]));
        }
    }
    return inside ? nearest : -nearest;
}

function segmentDistance(p, a, b) {
    const dx = b[0] - a[0];
    const dy = b[1] - a[1];
    const length2 = dx * dx + dy * dy;
    const t = length2 === 0 ? 0 : Math.max(0, Math.min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2));
    return Math.hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy));
}

// Whether a point lies inside a polygon given as rings (even-odd rule).
function insideRings(point, rings) {
    let inside = false;
    for (const ring of rings) {
        for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
            const [xi, yi] = ring[i];
            const [xj, yj] = ring[j];
            if ((yi > point[1]) !== (yj > point[1])
                && point[0] < ((xj - xi) * (point[1] - yi)) / (yj - yi) + xi)
                inside = !inside;
        }
    }
    return inside;
}

function polygonsOf(geometry) {
    if (geometry.type === 'Polygon') return [geometry.coordinates];
    if (geometry.type === 'MultiPolygon') return geometry.coordinates;
    return [];
}

// Clips a closed ring to a rectangle (Sutherland-Hodgman). The rectangle lies a little
// outside the picture, so the edges the clipping adds along it are never seen.
function clipRing(ring, box) {
    const edges = [
        [(p) => p[0] >= box.left, (a, b) => cutAtX(a, b, box.left)],
        [(p) => p[0] <= box.right, (a, b) => cutAtX(a, b, box.right)],
        [(p) => p[1] >= box.top, (a, b) => cutAtY(a, b, box.top)],
        [(p) => p[1] <= box.bottom, (a, b) => cutAtY(a, b, box.bottom)],
    ];
    let points = ring;
    for (const [inside, cut] of edges) {
        if (points.length === 0) break;
        const input = points;
        points = [];
        for (let i = 0; i < input.length; ++i) {
            const current = input[i];
            const previous = input[(i + input.length - 1) % input.length];
            if (inside(current)) {
                if (!inside(previous)) points.push(cut(previous, current));
                points.push(current);
            } else if (inside(previous)) {
                points.push(cut(previous, current));
            }
        }
    }
    return points;
}
const cutAtX = (a, b, x) => [x, a[1] + ((b[1] - a[1]) * (x - a[0])) / (b[0] - a[0])];
const cutAtY = (a, b, y) => [a[0] + ((b[0] - a[0]) * (y - a[1])) / (b[1] - a[1]), y];

// Drops points closer than `step` pixels to the last one kept.
function thin(ring, step) {
    const kept = [];
    for (const p of ring) {
        const last = kept[kept.length - 1];
        if (!last || Math.hypot(p[0] - last[0], p[1] - last[1]) >= step) kept.push(p);
    }
    return kept;
}

const num = (v) => {
    const s = v.toFixed(1).replace(/\.0$/, '');
    return s === '-0' ? '0' : s;
};

// The SVG path of polygons already in pixels.
function pathData(polygons) {
    const box = { left: -4, top: -4, right: WIDTH + 4, bottom: HEIGHT + 4 };
    const parts = [];
    for (const polygon of polygons) {
        for (const ring of polygon) {
            const points = thin(clipRing(ring, box), 0.7);
            if (points.length < 3) continue;
            parts.push('M' + points.map((p) => `${num(p[0])},${num(p[1])}`).join('L') + 'Z');
        }
    }
    return parts.join('');
}

function main() {
    const cities = readCities();
    const topology = require('world-atlas/countries-10m.json');
    const countries = topojson.feature(topology, topology.objects.countries).features;
    const libya = countries.find((c) => c.properties.name === 'Libya');
    if (!libya) throw new Error('Libya is missing from the outlines');

    const projection = fitProjection(cities, polygonsOf(libya.geometry));
    const project = (polygons) => projectPolygons(polygons, projection);
    const libyaPixels = project(polygonsOf(libya.geometry));

    // Residuals, and the check that every button stands on Libyan land.
    const lines = [];
    let sumSquares = 0;
    let worst = 0;
    const offLand = [];
    for (const c of cities) {
        const [x, y] = projection.project([c.lon, c.lat]);
        const dx = c.px - x;
        const dy = c.py - y;
        const residual = Math.hypot(dx, dy);
        sumSquares += residual * residual;
        worst = Math.max(worst, residual);
        const depth = landDepth([c.px, c.py], libyaPixels);
        const onLand = depth >= LAND_MARGIN - 0.05;
        if (!onLand) offLand.push(c.table);
        lines.push(`${String(c.number).padStart(2)}  ${c.table.padEnd(10)}  button ${num(c.px).padStart(5)},${num(c.py).padStart(5)}`
            + `  true place ${num(x).padStart(6)},${num(y).padStart(6)}`
            + `  residual ${residual.toFixed(1).padStart(5)} px (${dx >= 0 ? '+' : ''}${dx.toFixed(1)}, ${dy >= 0 ? '+' : ''}${dy.toFixed(1)})`
            + `  ${depth.toFixed(1).padStart(5)} px inside Libya` + (onLand ? '' : '  TOO NEAR THE SEA OR A BORDER'));
    }
    console.log(`Mercator: x = ${projection.x.scale.toFixed(4)} * longitude + ${projection.x.offset.toFixed(2)}`);
    console.log(`          y = ${projection.y.scale.toFixed(4)} * mercator(latitude) + ${projection.y.offset.toFixed(2)}`);
    const [west, north] = projection.unproject([0, 0]);
    const [east, south] = projection.unproject([WIDTH, HEIGHT]);
    console.log(`picture spans ${west.toFixed(2)}..${east.toFixed(2)} E, ${south.toFixed(2)}..${north.toFixed(2)} N`);
    console.log(lines.join('\n'));
    console.log(`residuals: root mean square ${Math.sqrt(sumSquares / cities.length).toFixed(1)} px, largest ${worst.toFixed(1)} px`);
    if (offLand.length > 0) {
        console.error(`buttons off Libyan land: ${offLand.join(', ')}`);
        process.exit(1);
    }

    // Countries that reach into the picture, Libya last so that its outline lies on top.
    const inView = (polygons) => polygons.some((polygon) => polygon[0].some(
        ([x, y]) => x > -40 && x < WIDTH + 40 && y > -40 && y < HEIGHT + 40));
    const neighbours = countries
        .filter((c) => c !== libya)
        .map((c) => project(polygonsOf(c.geometry)))
        .filter(inView);
    const neighbourPath = pathData(neighbours.flat());
    const libyaPath = pathData(libyaPixels);

    const neighbourNames = NEIGHBOURS.map(({ name, lon, lat }) => {
        const [x, y] = projection.project([lon, lat]);
        return `<text x="${num(x)}" y="${num(y)}" font-family="Noto Sans Arabic" font-size="9.5" fill="${LAND_TEXT}" text-anchor="middle">${name}</text>`;
    }).join('\n');

    const p = PLAQUE;
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${HEIGHT}" viewBox="0 0 ${WIDTH} ${HEIGHT}">
<!-- Made by tools/map/make_city_map.mjs from Natural Earth outlines (public domain). -->
<defs>
<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="${SEA_DEEP}"/><stop offset="0.45" stop-color="${SEA}"/>
</linearGradient>
<linearGradient id="libya" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="${CREAM_LIGHT}"/><stop offset="1" stop-color="${CREAM}"/>
</linearGradient>
</defs>
<rect width="${WIDTH}" height="${HEIGHT}" fill="url(#sea)"/>
<path d="${neighbourPath}${libyaPath}" fill="none" stroke="${CREAM_LIGHT}" stroke-width="5" stroke-linejoin="round" opacity="0.7"/>
<path d="${neighbourPath}" fill="${SAND}" stroke="${SAND_DARK}" stroke-width="0.8" stroke-linejoin="round"/>
<path d="${libyaPath}" fill="url(#libya)" stroke="${GREEN}" stroke-width="1.6" stroke-linejoin="round"/>
${neighbourNames}
<text x="${WIDTH - 70}" y="22" font-family="Noto Sans Arabic" font-size="11" font-style="italic" fill="${SEA_TEXT}" text-anchor="middle">البحر المتوسط</text>
<rect x="${p.x}" y="${p.y}" width="${p.width}" height="${p.height}" rx="${p.radius}" fill="${CREAM_LIGHT}" opacity="0.93" stroke="${GOLD_LIGHT}" stroke-width="1"/>
<rect x="${p.x + 3}" y="${p.y + 3}" width="${p.width - 6}" height="${p.height - 6}" rx="${p.radius - 2}" fill="none" stroke="${GOLD}" stroke-width="0.6" opacity="0.7"/>
<rect x="1" y="1" width="${WIDTH - 2}" height="${HEIGHT - 2}" fill="none" stroke="${GREEN}" stroke-width="2"/>
<rect x="4" y="4" width="${WIDTH - 8}" height="${HEIGHT - 8}" fill="none" stroke="${GOLD}" stroke-width="0.8"/>
<rect x="0.25" y="0.25" width="${WIDTH - 0.5}" height="${HEIGHT - 0.5}" fill="none" stroke="${GREEN_DARK}" stroke-width="0.5"/>
</svg>
`;
    fs.writeFileSync(OUT, svg);
    console.log(`wrote ${path.relative(root, OUT)} (${svg.length} bytes)`);
}

main();
