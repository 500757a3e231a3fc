// The profile: the diameter across the flats from the tip to the butt at every
// centimetre (kalmor-calc taper's taperProfileCm), shown in mm or in, the bore
// of a hollow rod, the ferrule, the guides, the swell, the handle and the reel
// seat, and the other design's profile for comparison.
import { axes, clear, element, pathOf, scale, text, ticks } from './svg.js';

const box = { left: 55, right: 840, top: 25, bottom: 265 };

function outline(profileCm, x, y) {
  return pathOf(profileCm.map((diameter, position) => [x(position), y(diameter)]));
}

export function drawProfile(svg, result, other, units) {
  clear(svg);
  const profile = result.taper.taperProfileCm;
  const length = Math.max(result.design.rodLength, other ? other.design.rodLength : 0, 1);
  const thickestCm = Math.max(...profile, ...(other ? other.taper.taperProfileCm : []));
  const topMm = Math.ceil((thickestCm * 10 * 1.1 + 0.01) / 2) * 2;
  const x = scale(0, length, box.left, box.right);
  const yMm = scale(0, topMm, box.bottom, box.top);
  const yIn = scale(0, topMm / 25.4, box.bottom, box.top);
  // The diameters are in cm, the axes in mm and in: one height for both.
  const y = scale(0, topMm / 10, box.bottom, box.top);
  const f = result.fittings;
  const zones = [[f.swellStartCm, f.handleStartCm, 'swell'], [f.handleStartCm, f.reelSeatStartCm, 'poignée'],
    [f.reelSeatStartCm, f.buttCm, 'porte-moulinet']];
  for (const [from, to, name] of zones) {
    if (to <= from) continue;
    element('rect', { x: x(from), y: box.top, width: x(to) - x(from), height: box.bottom - box.top, class: 'zone' }, svg);
    if (x(to) - x(from) > name.length * 6.5) text(svg, (x(from) + x(to)) / 2, box.top + 12, name, { 'text-anchor': 'middle' });
  }
  axes(svg, x, yMm, { xLabel: 'cm depuis la pointe', yLabel: 'mm', xCount: 12, yCount: 6, grid: units !== 'in' });
  // The other unit on the right.
  for (const v of ticks(0, topMm / 25.4, 6)) {
    if (units === 'in') element('line', { x1: box.left, x2: box.right, y1: yIn(v), y2: yIn(v), class: 'grid' }, svg);
    text(svg, box.right + 4, yIn(v) + 4, String(v), {});
  }
  text(svg, box.right + 45, box.top - 8, 'in', { 'text-anchor': 'end', class: 'axis-name' });
  const area = [...profile.map((diameter, position) => [x(position), y(diameter)]),
    [x(result.design.rodLength), y(0)], [x(0), y(0)]];
  element('path', { d: pathOf(area) + 'Z', class: 'outline' }, svg);
  if (result.bore.length) {
    const bore = [...result.bore.map((s) => [x(s.positionCm), y(s.diameterCm)])];
    const first = result.bore[0].positionCm;
    const last = result.bore[result.bore.length - 1].positionCm;
    element('path', { d: pathOf([...bore, [x(last), y(0)], [x(first), y(0)]]) + 'Z', class: 'bore' }, svg);
  }
  if (other) {
    element('path', { d: outline(other.taper.taperProfileCm, x, y), class: 'outline other' }, svg);
    text(svg, box.left + 30, box.top + 14, `— ${result.design.rodName}   - - ${other.design.rodName}`, { class: 'legend' });
  }
  if (f.ferruleWeightG !== 0) {
    element('line', { x1: x(f.ferrulePositionCm), x2: x(f.ferrulePositionCm), y1: box.bottom, y2: box.top + 16, class: 'ferrule' }, svg);
    text(svg, x(f.ferrulePositionCm) + 3, box.top + 26, 'virole', {});
  }
  for (const g of f.guides) {
    const gx = x(g.positionCm);
    element('path', { d: `M${gx},${box.bottom - 1}l-4,-8h8z`, class: 'guide' }, svg);
  }
}
