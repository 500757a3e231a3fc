// The tables and figures of the page, filled from the server's answers.
function cell(row, content, className) {
  const td = document.createElement('td');
  td.textContent = content;
  if (className) td.className = className;
  row.appendChild(td);
  return td;
}

// A line outside the class table, short enough for the list's column.
const shortOutsideClasses = { above: '> #12', below: '< #1' };

function fixed(value, decimals) {
  return value === undefined || value === null ? '' : value.toFixed(decimals);
}

export function fillDesignList(table, brokenList, designs, openName, open) {
  const body = table.tBodies[0];
  body.replaceChildren();
  brokenList.replaceChildren();
  for (const d of designs) {
    if (d.problem) {
      const li = document.createElement('li');
      li.textContent = `${d.name} : ${d.problem}`;
      brokenList.appendChild(li);
      continue;
    }
    const row = body.insertRow();
    row.dataset.name = d.name;
    if (d.name === openName) row.className = 'open';
    cell(row, d.name);
    cell(row, d.rodName);
    cell(row, String(d.rodLength));
    const line = cell(row, d.lineClass ? '#' + d.lineClass : shortOutsideClasses[d.lineClassRange] || '');
    if (d.lineClassText) line.title = d.lineClassText;
    cell(row, d.calculation ? '—' : fixed(d.blankWeightG, 1));
    cell(row, d.thirdLoadG ? fixed(d.thirdLoadG, 1) : '—');
    if (d.calculation) row.title = d.calculation;
    row.addEventListener('click', () => open(d.name));
  }
}

// The figures of the taper (kalmor-calc taper's), the third load (deflect's)
// and the measures (measure's), with the action's name as the server gives it.
export function fillFigures(list, result, measures, actionName) {
  const f = result.taper;
  const rows = [
    ['Poids du blank', `${fixed(f.blankWeightG, 2)} g (${fixed(f.blankWeightOz, 2)} oz)`],
    ['Soie (30 premiers pieds)', `${fixed(f.line30ftGrains, 1)} grains` + (f.lineClass ? `, classe AFTM ${f.lineClass}` : result.lineClassText ? `, ${result.lineClassText}` : '')],
    ['Virole', f.ferrule
      ? `à ${f.ferrule.positionCm} cm : ${fixed(f.ferrule.diameterMm, 2)} mm (${fixed(f.ferrule.diameterIn, 4)} in), ${f.ferrule.sizeIn} in`
      : 'aucune'],
    ['Évidement', f.hollowStartCm && result.design.minWall > 0 ? `à partir de ${f.hollowStartCm} cm` : 'canne pleine'],
  ];
  const b = result.bent;
  rows.push(['Charge du tiers', b.thirdLoadG ? `${fixed(b.thirdLoadG, 1)} g` : `aucune : ${b.missing}`]);
  if (measures && measures.missing) {
    rows.push(['Mesures', `aucune : ${measures.missing}`]);
  } else if (measures) {
    const m = measures;
    if (m.sdlG !== null) {
      rows.push(['Common Cents', `${m.sdlCents} cents (${fixed(m.sdlG, 1)} g), ERN ${fixed(m.ern, 1)}`]);
      rows.push(["Angle d'action", `${fixed(m.aa, 1)}°, action ${actionName}, DBI ${fixed(m.dbi, 3)}`]);
      rows.push(['Réserve, puissance de pointe',
        `PR ${m.pr === null ? '—' : fixed(m.pr, 1)}, TP ${m.tp === null ? '—' : fixed(m.tp, 1)}`]);
    } else {
      rows.push(['Common Cents', `aucun : ${m.noCommonCents}`]);
    }
    rows.push(['Fréquences (canne finie)', `${fixed(m.modes.finished.f1Hz, 2)} Hz, ${fixed(m.modes.finished.f2Hz, 2)} Hz`]);
    rows.push([`Avec ${m.tipMassG} g à la pointe`, `${fixed(m.modes.tipMass.f1Hz, 2)} Hz, ${fixed(m.modes.tipMass.f2Hz, 2)} Hz`]);
    rows.push(['Masse, équilibre', `${fixed(m.massG, 1)} g, à ${fixed(m.balanceCm, 1)} cm du talon`]);
    rows.push(['Moment d\'inertie au talon', `${fixed(m.swingWeightGcm2, 0)} g·cm²`]);
  }
  list.replaceChildren();
  for (const [name, value] of rows) {
    const dt = document.createElement('dt');
    dt.textContent = name;
    const dd = document.createElement('dd');
    dd.textContent = value;
    dd.dataset.figure = name;
    list.append(dt, dd);
  }
}

// A difference as kalmor-calc compare prints it: signed, "0.00" without a sign.
function signed(value, decimals) {
  if (value === undefined || value === null) return '-';
  const text = value.toFixed(decimals);
  return value > 0 ? '+' + text : text;
}

// Stations every 5 cm (mm) or every 5 in (in), as kalmor-calc taper gives
// them, with the other design beside as kalmor-calc compare gives it; each
// length with the digits kalmor-calc prints.
export function fillStations(table, result, other, units) {
  const inches = units === 'in';
  const stations = inches ? result.stationsIn : result.taper.stations;
  const u = inches ? 'In' : 'Mm';
  const decimals = inches ? 4 : 2;
  const head = table.tHead;
  head.replaceChildren();
  const headRow = head.insertRow();
  const names = inches ? ['pos in', 'pos cm', 'diam in', 'forme in', 'kg/cm²', 'O']
    : ['pos cm', 'pos in', 'diam mm', 'forme mm', 'kg/cm²', 'O'];
  if (other) names.push(inches ? 'autre in' : 'autre mm', inches ? 'écart in' : 'écart mm');
  for (const name of names) {
    const th = document.createElement('th');
    th.textContent = name;
    headRow.appendChild(th);
  }
  // The comparison's rows by position; those past this rod's butt follow its own.
  const at = (row) => (inches ? row.positionIn : row.positionCm);
  const others = new Map();
  if (other) for (const row of inches ? other.comparisonIn.stations : other.comparison.stations) others.set(at(row), row);
  const body = table.tBodies[0];
  body.replaceChildren();
  const rows = [...stations];
  for (const row of others.values()) {
    if (row['diameter' + u][0] === null) rows.push({ positionCm: row.positionCm, positionIn: row.positionIn });
  }
  for (const s of rows) {
    const row = body.insertRow();
    if (inches) {
      cell(row, fixed(s.positionIn, 2));
      cell(row, fixed(s.positionCm, 1));
    } else {
      cell(row, fixed(s.positionCm, 0));
      cell(row, fixed(s.positionIn, 2));
    }
    cell(row, s['diameter' + u] === undefined ? '-' : fixed(s['diameter' + u], decimals));
    cell(row, s['form' + u] === undefined ? '-' : fixed(s['form' + u], decimals));
    cell(row, s.stressKgCm2 === undefined ? '' : String(s.stressKgCm2));
    cell(row, s.stressO === undefined ? '' : String(s.stressO));
    if (other) {
      const o = others.get(at(s));
      const diameter = o ? o['diameter' + u][1] : null;
      cell(row, diameter === null ? '-' : fixed(diameter, decimals), 'diff');
      cell(row, signed(o ? o['difference' + u][1] : null, decimals), 'diff');
    }
  }
}

export function fillPoints(table, design, edit) {
  const body = table.tBodies[0];
  body.replaceChildren();
  for (const point of design.stressPoints) {
    const row = body.insertRow();
    cell(row, String(point.position));
    const input = document.createElement('input');
    input.value = String(point.stress);
    input.dataset.position = point.position;
    input.addEventListener('change', () => edit({ field: 'stressPoint', value: input.value, position: String(point.position) }));
    row.insertCell().appendChild(input);
    cell(row, String(point.ounces));
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Retirer';
    remove.addEventListener('click', () => edit({ field: 'stressPoint', value: '0', position: String(point.position) }));
    row.insertCell().appendChild(remove);
  }
}

export function fillGuides(table, design, edit) {
  const body = table.tBodies[0];
  body.replaceChildren();
  for (const guide of design.guides) {
    const row = body.insertRow();
    cell(row, String(guide.position));
    const input = document.createElement('input');
    input.value = guide.shownWeight;
    input.size = 6;
    input.addEventListener('change', () => edit({ field: 'guide', weight: input.value, position: String(guide.position) }));
    row.insertCell().appendChild(input);
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Retirer';
    remove.addEventListener('click', () => edit({ field: 'guide', weight: '0', position: String(guide.position) }));
    row.insertCell().appendChild(remove);
  }
}
