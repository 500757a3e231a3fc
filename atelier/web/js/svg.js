// Small helpers to build SVG drawings: elements, linear scales and axes.
const NS = 'http://www.w3.org/2000/svg';

export function element(name, attributes = {}, parent = null) {
  const node = document.createElementNS(NS, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (parent) parent.appendChild(node);
  return node;
}

export function text(parent, x, y, content, attributes = {}) {
  const node = element('text', { x, y, ...attributes }, parent);
  node.textContent = content;
  return node;
}

export function clear(svg) {
  while (svg.firstChild) svg.removeChild(svg.firstChild);
}

// A linear map from a domain to a range of pixels, with its inverse.
export function scale(d0, d1, r0, r1) {
  const k = (r1 - r0) / (d1 - d0 || 1);
  const f = (v) => r0 + (v - d0) * k;
  f.invert = (p) => d0 + (p - r0) / k;
  f.domain = [d0, d1];
  f.range = [r0, r1];
  return f;
}

// Round steps for axis ticks: 1, 2 or 5 times a power of ten.
export function tickStep(span, count) {
  const raw = span / Math.max(1, count);
  const power = Math.pow(10, Math.floor(Math.log10(raw)));
  for (const m of [1, 2, 5, 10]) if (m * power >= raw) return m * power;
  return 10 * power;
}

export function ticks(d0, d1, count) {
  const step = tickStep(d1 - d0, count);
  const out = [];
  for (let v = Math.ceil(d0 / step) * step; v <= d1 + step * 1e-9; v += step) out.push(Number(v.toPrecision(12)));
  return out;
}

export function pathOf(points) {
  return points.map(([x, y], i) => `${i ? 'L' : 'M'}${x.toFixed(2)},${y.toFixed(2)}`).join('');
}

// Grid lines and numbered ticks along the bottom (x) and one side (y).
export function axes(svg, x, y, { xLabel, yLabel, xCount = 10, yCount = 5, right = false, xTicks, yTicks, grid = true }) {
  const [left, rightEdge] = x.range;
  const [bottom, top] = y.range;
  for (const v of xTicks || ticks(...x.domain, xCount)) {
    if (grid) element('line', { x1: x(v), x2: x(v), y1: bottom, y2: top, class: 'grid' }, svg);
    text(svg, x(v), bottom + 14, String(v), { 'text-anchor': 'middle' });
  }
  for (const v of yTicks || ticks(...y.domain, yCount)) {
    if (grid) element('line', { x1: left, x2: rightEdge, y1: y(v), y2: y(v), class: 'grid' }, svg);
    text(svg, right ? rightEdge + 4 : left - 4, y(v) + 4, String(v), { 'text-anchor': right ? 'start' : 'end' });
  }
  element('line', { x1: left, x2: rightEdge, y1: bottom, y2: bottom, class: 'axis' }, svg);
  element('line', { x1: left, x2: left, y1: bottom, y2: top, class: 'axis' }, svg);
  if (xLabel) text(svg, rightEdge, bottom + 28, xLabel, { 'text-anchor': 'end', class: 'axis-name' });
  if (yLabel) text(svg, right ? rightEdge : left, top - 6, yLabel, { 'text-anchor': right ? 'end' : 'start', class: 'axis-name' });
}
