// The tables and figures of the page, filled from the server's answers.
function cell(row, content, className) {
  const td = document.createElement('td');
  td.textContent = content;
  if (className) td.className = className;
  row.appendChild(td);
  return td;
}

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
    cell(row, d.lineClass ? '#' + d.lineClass : '');
    cell(row, d.calculation ? '—' : fixed(d.blankWeightG, 1));
    cell(row, d.thirdLoadG ? fixed(d.thirdLoadG, 1) : '—');
    if (d.calculation) row.title = d.calculation;
    row.addEventListener('click', () => open(d.name));
  }
}

export function fillFigures(list, result, measures) {
  const f = result.figures;
  const rows = [
    ['Poids du blank', `${fixed(f.blankWeightG, 2)} g (${fixed(f.blankWeightOz, 2)} oz)`],
    ['Soie (30 premiers pieds)', `${fixed(f.line30ftGrains, 1)} grains` + (f.lineClass ? `, classe AFTM ${f.lineClass}` : '')],
    ['Virole', f.ferrule
      ? `à ${f.ferrule.positionCm} cm : ${fixed(f.ferrule.diameterMm, 2)} mm (${fixed(f.ferrule.diameterIn, 4)} in), ${f.ferrule.sizeIn} in`
      : 'aucune'],
    ['Évidement', f.hollowStartCm && result.design.minWall > 0 ? `à partir de ${f.hollowStartCm} cm` : 'canne pleine'],
  ];
  const b = result.bent;
  rows.push(['Charge du tiers', b.thirdLoadG ? `${fixed(b.thirdLoadG, 1)} g` : `aucune : ${b.missing}`]);
  if (measures) {
    const c = measures.commonCents;
    if (c) {
      rows.push(['Common Cents', `${c.sdlCents} cents (${fixed(c.sdlG, 1)} g), ERN ${fixed(c.ern, 1)}`]);
      rows.push(["Angle d'action", `${fixed(c.actionAngleDeg, 1)}°, action ${c.action}, DBI ${fixed(c.dbi, 3)}`]);
      rows.push(['Réserve, puissance de pointe',
        `PR ${c.powerReservoir === null ? '—' : fixed(c.powerReservoir, 1)}, TP ${c.tipPower === null ? '—' : fixed(c.tipPower, 1)}`]);
    } else {
      rows.push(['Common Cents', `aucun : ${measures.noCommonCents}`]);
    }
    const m = measures.modes;
    rows.push(['Fréquences (canne finie)', `${fixed(m.finished.firstHz, 2)} Hz, ${fixed(m.finished.secondHz, 2)} Hz`]);
    rows.push([`Avec ${m.tipMassG} g à la pointe`, `${fixed(m.withTipMass.firstHz, 2)} Hz, ${fixed(m.withTipMass.secondHz, 2)} Hz`]);
    rows.push(['Masse, équilibre', `${fixed(measures.mass.massG, 1)} g, à ${fixed(measures.mass.balanceFromButtCm, 1)} cm du talon`]);
    rows.push(['Moment d\'inertie au talon', `${fixed(measures.mass.swingWeightGCm2, 0)} g·cm²`]);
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

// Stations every 5 cm (mm) or every 5 in (in), with the other design beside;
// lengths with the digits kalmor-calc prints.
export function fillStations(table, result, other, units) {
  const inches = units === 'in';
  const stations = inches ? result.stationsIn : result.stations;
  const u = inches ? 'In' : 'Mm';
  const head = table.tHead;
  head.replaceChildren();
  const headRow = head.insertRow();
  const names = inches ? ['pos in', 'pos cm', 'diam in', 'forme in']
    : ['pos cm', 'pos in', 'diam mm', 'forme mm', 'kg/cm²', 'O'];
  if (other) names.push(inches ? 'autre in' : 'autre mm', inches ? 'écart in' : 'écart mm');
  for (const name of names) {
    const th = document.createElement('th');
    th.textContent = name;
    headRow.appendChild(th);
  }
  // The other design's rows run to the longer rod's butt; this one's to its own.
  const others = new Map();
  if (other) for (const row of inches ? other.stationsIn : other.stations) others.set(row.positionCm, row);
  const body = table.tBodies[0];
  body.replaceChildren();
  const rows = [...stations];
  if (other) for (const row of others.values()) if (row.positionCm > result.design.rodLength) rows.push({ positionCm: row.positionCm, positionIn: row.positionIn });
  for (const s of rows) {
    const row = body.insertRow();
    if (inches) {
      cell(row, fixed(s.positionIn, 0));
      cell(row, fixed(s.positionCm, 1));
    } else {
      cell(row, fixed(s.positionCm, 0));
      cell(row, fixed(s.positionIn, 2));
    }
    cell(row, s['diameter' + u + 'Text'] ?? '-');
    cell(row, s['form' + u + 'Text'] ?? '-');
    if (!inches) {
      cell(row, s.stressKgCm2 === undefined ? '' : String(s.stressKgCm2));
      cell(row, s.stressO === undefined ? '' : String(s.stressO));
    }
    if (other) {
      const o = others.get(s.positionCm) || {};
      cell(row, o['diameter' + u + 'Text'] ?? '-', 'diff');
      cell(row, o['difference' + u + 'Text'] ?? '-', 'diff');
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
