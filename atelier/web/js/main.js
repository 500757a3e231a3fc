// The live designer's page: the folder's designs, the open design's
// parameters and stress curve, and everything the server computes of it,
// redrawn as the curve is dragged. No calculation is made here.
import * as api from './api.js';
import { drawBent } from './bentPlot.js';
import { draftOf, dropDraft, keepDraft } from './drafts.js';
import { ParameterForm } from './form.js';
import { Latency } from './latency.js';
import { drawProfile } from './profilePlot.js';
import { StressPlot } from './stressPlot.js';
import { fillDesignList, fillFigures, fillGuides, fillPoints, fillStations } from './tables.js';

const $ = (id) => document.getElementById(id);

const state = {
  folder: '',
  designs: [],
  name: null,       // the file open, as on disk
  version: null,    // the version of the file when it was opened or saved
  design: null,     // the design as edited
  result: null,     // the server's analysis of it
  measures: null,   // its measures, from the last calculation that was not a drag
  actionName: '',   // the French name of their action
  other: null,      // the design compared with, as the server computed it
  dirty: false,
  units: 'mm',
};

const latency = new Latency();
window.kalmorLatency = latency;

// The message line; a calculation's refusal is taken back by the next
// calculation that succeeds, other messages stay until another comes.
let calculationRefused = false;
function say(message, ok = false) {
  const box = $('message');
  box.textContent = message;
  box.className = ok ? 'message ok' : 'message';
  box.hidden = !message;
  calculationRefused = false;
}

function markDirty(dirty) {
  state.dirty = dirty;
  $('dirty-mark').hidden = !dirty;
  if (dirty && state.name) keepDraft(state.folder, state.name, state.version, state.design);
}

function render() {
  const { design, result, other } = state;
  form.show(design);
  fillGuides($('guides'), design, edit);
  fillPoints($('points'), design, edit);
  stressPlot.draw(design, result ? result.taper : null, other);
  if (result) {
    drawProfile($('profile-plot'), result, other, state.units);
    drawBent($('bent-plot'), $('bent-note'), result.bent, other ? other.bent : null, other ? other.design.rodName : '');
    fillFigures($('figures'), result, state.measures, state.actionName);
    fillStations($('stations'), result, other, state.units);
  }
}

// Computes the design; while a request is on its way the latest design waits
// for it, so that a drag never queues stale work. During a drag (started is
// the pointer event's time) the measures, which take longer, are left out.
let computing = null;
let waiting = null;
async function compute(started) {
  if (computing) {
    waiting = { started };
    return computing;
  }
  const sent = state.design;
  const live = started !== undefined;
  computing = (async () => {
    try {
      const result = await api.computeDesign(sent, live);
      if (result.measures) Object.assign(state, { measures: result.measures, actionName: result.actionName || '' });
      if (sent === state.design) {
        // The design as the server read it (the ounces of each point with it).
        state.design = result.design;
        state.result = result;
        if (state.other) await compareWith(state.other.name, false);
        if (calculationRefused) say('');
      }
    } catch (error) {
      state.result = null;
      state.measures = null;
      say(error.message);
      calculationRefused = true;
    } finally {
      computing = null;
    }
    render();
    if (started !== undefined) latency.record(started);
    if (waiting) {
      const next = waiting;
      waiting = null;
      await compute(next.started);
    }
  })();
  return computing;
}

// Answers are taken one after the other, each on the design the one before
// left, so that two quick answers never undo each other.
let edits = Promise.resolve();
function edit(change, fieldName) {
  edits = edits.then(() => editNow(change, fieldName));
  return edits;
}

async function editNow(change, fieldName) {
  try {
    const answer = await api.editDesign(state.design, change);
    form.clearRefusals();
    state.design = answer.design;
    markDirty(true);
    await compute();
  } catch (error) {
    if (!fieldName || !form.refuse(fieldName, error.message, state.design)) {
      say(error.message);
      render();
    }
  }
}

async function refreshList() {
  try {
    const answer = await api.listDesigns();
    state.folder = answer.folder;
    state.designs = answer.designs;
  } catch (error) {
    say(error.message);
  }
  fillDesignList($('designs'), $('broken'), state.designs, state.name, openFile);
  const select = $('compare');
  const chosen = select.value;
  select.replaceChildren(new Option('(aucune)', ''));
  for (const d of state.designs) if (!d.problem) select.add(new Option(`${d.name} — ${d.rodName}`, d.name));
  select.value = chosen;
}

function offerDraft(draft) {
  $('draft-text').textContent = `Des modifications non enregistrées de ${state.name} (${new Date(draft.kept).toLocaleString('fr-FR')}) sont gardées.`;
  $('draft-offer').hidden = false;
  $('draft-take').onclick = async () => {
    $('draft-offer').hidden = true;
    state.design = draft.design;
    markDirty(true);
    await compute();
  };
  $('draft-drop').onclick = () => {
    $('draft-offer').hidden = true;
    dropDraft(state.folder, state.name);
  };
}

async function openFile(name) {
  if (state.dirty && !confirm('La canne ouverte a des modifications non enregistrées. Ouvrir quand même ?')) return;
  try {
    const answer = await api.openDesign(name);
    Object.assign(state, { name: answer.name, version: answer.version, design: answer.design, result: null, measures: null });
    markDirty(false);
    $('file-name').textContent = answer.name;
    $('parameters-section').hidden = false;
    for (const id of ['save', 'save-as', 'sheet']) $(id).disabled = false;
    $('draft-offer').hidden = true;
    const draft = draftOf(state.folder, answer.name);
    if (draft && JSON.stringify(draft.design) !== JSON.stringify(answer.design)) offerDraft(draft);
    fillDesignList($('designs'), $('broken'), state.designs, state.name, openFile);
    await compute();
  } catch (error) {
    say(error.message);
  }
}

async function compareWith(name, redraw = true) {
  if (!name) {
    state.other = null;
  } else {
    try {
      state.other = await api.compareDesign(state.design, name, state.name);
    } catch (error) {
      state.other = null;
      say(error.message);
    }
  }
  if (redraw) render();
}

async function save() {
  try {
    const answer = await api.saveDesign(state.name, state.version, state.design);
    state.version = answer.version;
    dropDraft(state.folder, state.name);
    markDirty(false);
    say(`${answer.name} enregistré.`, true);
    await refreshList();
  } catch (error) {
    say(error.status === 409 ? error.message + ' Utilisez « Enregistrer sous ».' : error.message);
  }
}

async function saveAs(typed) {
  try {
    const answer = await api.saveDesignAs(typed, state.design);
    if (state.name) dropDraft(state.folder, state.name);
    Object.assign(state, { name: answer.name, version: answer.version });
    $('file-name').textContent = answer.name;
    markDirty(false);
    say(`${answer.name} enregistré.`, true);
    await refreshList();
  } catch (error) {
    say(error.message);
  }
}

async function downloadSheet() {
  try {
    const blob = await api.sheetOf(state.design, state.other ? state.other.name : null);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = (state.name || 'canne').replace(/\.klr$/i, '') + '.pdf';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  } catch (error) {
    say(error.message);
  }
}

const form = new ParameterForm($('parameters'), edit);
const stressPlot = new StressPlot($('stress-plot'), {
  drag(points, index, started) {
    state.design = { ...state.design, stressPoints: points.map((p) => ({ ...p })) };
    markDirty(true);
    compute(started);
  },
  dragEnd() {
    compute();
  },
  add(position, stress) {
    edit({ field: 'stressPoint', value: String(stress), position: String(position) });
  },
});

$('save').addEventListener('click', save);
$('save-as').addEventListener('click', () => {
  $('save-as-name').value = state.name || '';
  $('save-as-dialog').showModal();
});
$('save-as-dialog').addEventListener('close', () => {
  if ($('save-as-dialog').returnValue === 'ok') saveAs($('save-as-name').value.trim());
});
$('sheet').addEventListener('click', downloadSheet);
$('units').addEventListener('change', () => {
  state.units = $('units').value;
  if (state.design) render();
});
$('compare').addEventListener('change', () => compareWith($('compare').value));
$('point-add').addEventListener('submit', (event) => {
  event.preventDefault();
  edit({ field: 'stressPoint', value: $('point-add-value').value, position: $('point-add-position').value });
});
$('points-clear').addEventListener('click', () => edit({ field: 'stressPoint', value: '000', position: '0' }));
$('guide-add').addEventListener('submit', (event) => {
  event.preventDefault();
  edit({ field: 'guide', weight: $('guide-add-weight').value, position: $('guide-add-position').value });
});
window.addEventListener('beforeunload', (event) => {
  if (!state.dirty) return;
  event.preventDefault();
  event.returnValue = '';
});

refreshList();
