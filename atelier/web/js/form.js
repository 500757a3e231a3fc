// The parameters, in the order of the program's form. Each answer goes to the
// server, which takes or refuses it by the form's own rules.
const fields = [
  ['rodName', 'Nom de la canne', 'text'],
  ['rodLength', 'Longueur de la canne (cm)'],
  ['lineWeight', 'Poids de la soie (g/cm)'],
  ['lineLength', 'Longueur de la soie (cm)'],
  ['ferruleWeight', 'Poids de la virole (g)'],
  ['ferrulePosition', 'Position de la virole (cm)'],
  ['caneDensity', 'Densité du bambou (g/cm³) [1.15]'],
  ['varnishWeight', 'Autres poids, vernis, colle (g/cm²) [.08]'],
  ['minDiameter', 'Diamètre minimum (mm) [1.6]'],
  ['minWall', 'Épaisseur mini (mm)'],
  ['maxWall', 'Épaisseur maxi (mm) [1.6]'],
  ['impactFactor', "Facteur d'impact [4]"],
  ['swellLength', 'Longueur du SWELL (cm)'],
  ['handleLength', 'Longueur de la poignée (cm)'],
  ['reelSeatLength', 'Longueur du porte-moulinet (cm)'],
  ['swellMode', 'SWELL mini ou maxi', 'mode'],
];

export class ParameterForm {
  constructor(form, edit) {
    this.form = form;
    this.inputs = new Map();
    this.notes = new Map();
    for (const [name, label, kind] of fields) {
      const id = 'param-' + name;
      const labelNode = document.createElement('label');
      labelNode.htmlFor = id;
      labelNode.textContent = label;
      let input;
      if (kind === 'mode') {
        input = document.createElement('select');
        for (const mode of ['mini', 'maxi']) input.add(new Option(mode, mode));
      } else {
        input = document.createElement('input');
        if (kind === 'text') input.maxLength = 75;
      }
      input.id = id;
      input.name = name;
      // What is being typed is never overwritten by a redraw until it is answered.
      input.addEventListener('input', () => { input.dataset.typing = 'yes'; });
      // Enter answers the field and goes on to the next, as in the program's form.
      input.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        const all = [...this.inputs.values()];
        const next = all[all.indexOf(input) + 1];
        if (next) next.focus();
        else input.blur();
      });
      input.addEventListener('change', () => {
        delete input.dataset.typing;
        edit({ field: name, answer: input.value }, name);
      });
      const note = document.createElement('div');
      note.className = 'refused';
      note.hidden = true;
      form.append(labelNode, input, note);
      this.inputs.set(name, input);
      this.notes.set(name, note);
    }
    form.addEventListener('submit', (event) => event.preventDefault());
  }

  show(design) {
    for (const [name, input] of this.inputs) {
      if (input.dataset.typing) continue;
      if (name === 'rodName' || name === 'swellMode') input.value = design[name];
      else input.value = design.shown[name];
    }
  }

  clearRefusals() {
    for (const [name, input] of this.inputs) {
      input.classList.remove('refused-input');
      this.notes.get(name).hidden = true;
    }
  }

  refuse(name, message, design) {
    const input = this.inputs.get(name);
    if (!input) return false;
    this.show(design);
    input.classList.add('refused-input');
    const note = this.notes.get(name);
    note.textContent = message;
    note.hidden = false;
    return true;
  }
}
