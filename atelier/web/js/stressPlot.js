// The stress curve: the stress at every centimetre as the calculation
// interpolates it (kalmor-calc taper's stressPerCmKgCm2), the points of the curve as handles that the mouse drags,
// and the other design's curve for comparison.
import { axes, clear, element, pathOf, scale, text } from './svg.js';

const box = { left: 55, right: 870, top: 20, bottom: 265 };

// The stress at every centimetre, from the tip.
function curve(stressPerCm, x, y) {
  return pathOf(stressPerCm.map((stress, position) => [x(position), y(stress)]));
}

function svgPoint(svg, event) {
  const p = svg.createSVGPoint();
  p.x = event.clientX;
  p.y = event.clientY;
  return p.matrixTransform(svg.getScreenCTM().inverse());
}

export class StressPlot {
  // handlers: drag(points, index, eventTime), dragEnd(), add(position, stress)
  constructor(svg, handlers) {
    this.svg = svg;
    this.handlers = handlers;
    this.dragging = null;
    svg.addEventListener('dblclick', (event) => {
      if (!this.x || event.target.classList.contains('point')) return;
      const p = svgPoint(svg, event);
      this.handlers.add(Math.round(this.x.invert(p.x)), Math.round(this.y.invert(p.y)));
    });
  }

  // taper: the server's taper of the design, or none.
  draw(design, taper, other) {
    // While a point is dragged its handle stays: the pointer is captured by it.
    if (!this.handles || !this.dragging) {
      clear(this.svg);
      this.plot = element('g', {}, this.svg);
      this.handles = element('g', {}, this.svg);
    }
    const svg = this.plot;
    clear(svg);
    const length = Math.max(design.rodLength, other ? other.design.rodLength : 0, 1);
    let high = 0;
    let low = Infinity;
    for (const p of design.stressPoints) { high = Math.max(high, p.stress); low = Math.min(low, p.stress); }
    const otherStress = other ? other.taper.stressPerCmKgCm2 : [];
    for (const stress of otherStress) { high = Math.max(high, stress); low = Math.min(low, stress); }
    if (!Number.isFinite(low)) { low = 0; high = 1000; }
    // The scale is kept while a point is dragged, so that it stays under the mouse.
    if (!this.dragging || !this.y) {
      const margin = Math.max(20, (high - low) * 0.15);
      this.x = scale(0, length, box.left, box.right);
      this.y = scale(Math.max(0, Math.floor((low - margin) / 50) * 50), Math.ceil((high + margin) / 50) * 50, box.bottom, box.top);
    }
    const { x, y } = this;
    axes(svg, x, y, { xLabel: 'cm depuis la pointe', yLabel: 'kg/cm²', xCount: 12, yCount: 6 });
    if (other) {
      element('path', { d: curve(otherStress, x, y), class: 'curve other' }, svg);
      text(svg, box.right, box.top + 2, other.design.rodName, { 'text-anchor': 'end', class: 'legend' });
    }
    if (taper) element('path', { d: curve(taper.stressPerCmKgCm2, x, y), class: 'curve' }, svg);
    if (this.dragging) return;
    design.stressPoints.forEach((point, index) => {
      const handle = element('circle', { cx: x(point.position), cy: y(point.stress), r: 6, class: 'point', 'data-index': index }, this.handles);
      handle.addEventListener('pointerdown', (event) => this.startDrag(event, design, index, handle));
    });
  }

  startDrag(event, design, index, handle) {
    event.preventDefault();
    handle.setPointerCapture(event.pointerId);
    handle.classList.add('dragging');
    const points = design.stressPoints.map((p) => ({ ...p }));
    const last = points.length - 1;
    // The tip and the butt keep their positions; the others stay between their neighbours.
    const lowest = index === 0 ? 0 : points[index - 1].position + 1;
    const highest = index === last ? design.rodLength : points[index + 1].position - 1;
    const fixed = index === 0 && points[0].position === 0 || index === last && points[last].position === design.rodLength;
    this.dragging = { index };
    const move = (e) => {
      const p = svgPoint(this.svg, e);
      const point = points[index];
      if (!fixed) point.position = Math.min(highest, Math.max(lowest, Math.round(this.x.invert(p.x))));
      point.stress = Math.min(32767, Math.max(1, Math.round(this.y.invert(p.y))));
      handle.setAttribute('cx', this.x(point.position));
      handle.setAttribute('cy', this.y(point.stress));
      this.handlers.drag(points, index, e.timeStamp);
    };
    const end = () => {
      handle.removeEventListener('pointermove', move);
      this.dragging = null;
      this.handlers.dragEnd();
    };
    handle.addEventListener('pointermove', move);
    handle.addEventListener('pointerup', end, { once: true });
    handle.addEventListener('pointercancel', end, { once: true });
  }
}
