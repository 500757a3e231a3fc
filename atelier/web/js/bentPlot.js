// The rod held horizontal at the top of its grip and bent under the tip load
// that drops its tip a third of the free length (kalmor-calc deflect --third's
// shape), drawn to scale (one scale for both axes), with the straight rod and
// the other design's bent shape.
import { axes, clear, element, pathOf, scale, text } from './svg.js';

const box = { left: 55, right: 870, top: 20, bottom: 330 };

export function drawBent(svg, note, bent, otherBent, otherName) {
  clear(svg);
  const shapes = [bent, otherBent].filter((b) => b && b.loads);
  const reach = Math.max(1, ...shapes.map((b) => b.freeLengthCm));
  const drop = Math.max(1, ...shapes.map((b) => Math.max(...b.loads[0].shape.map((p) => p.yCm))));
  // One centimetre is as long across as down.
  const perCm = Math.min((box.right - box.left) / reach, (box.bottom - box.top) / drop);
  const x = scale(0, (box.right - box.left) / perCm, box.left, box.right);
  const y = scale(0, (box.bottom - box.top) / perCm, box.top, box.bottom);
  axes(svg, x, y, { xLabel: 'cm depuis la poignée', yLabel: 'cm sous la poignée', xCount: 10, yCount: 5 });
  const notes = [];
  const draw = (b, cls, name) => {
    if (!b) return;
    if (!b.loads) {
      notes.push(`${name} : pas de charge du tiers, ${b.missing}.`);
      return;
    }
    const third = b.loads[0];
    element('line', { x1: x(0), x2: x(b.freeLengthCm), y1: y(0), y2: y(0), class: 'straight' }, svg);
    element('path', { d: pathOf(third.shape.map((p) => [x(p.xCm), y(p.yCm)])), class: cls }, svg);
    notes.push(`${name} : ${b.thirdLoadG.toFixed(1)} g à la pointe l'abaissent de ${third.tipDropCm.toFixed(1)} cm ` +
      `(tiers des ${b.freeLengthCm.toFixed(0)} cm libres) ; flexion pointe / milieu / talon : ` +
      third.bendShares.map((s) => Math.round(s * 100) + ' %').join(' / ') + '.');
  };
  draw(bent, 'rod', 'Cette canne');
  draw(otherBent, 'rod other', otherName);
  note.textContent = notes.join(' ');
}
