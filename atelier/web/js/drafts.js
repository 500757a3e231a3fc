// Unsaved changes kept in the browser's storage, by folder and file, so that
// a reload or a closed tab loses nothing.
const prefix = 'kalmor-atelier:';

function key(folder, name) {
  return prefix + folder + '\u0000' + name;
}

export function keepDraft(folder, name, version, design) {
  try {
    localStorage.setItem(key(folder, name), JSON.stringify({ version, design, kept: new Date().toISOString() }));
  } catch {
    // A full or refused storage keeps nothing; the page still warns before leaving.
  }
}

export function draftOf(folder, name) {
  try {
    const text = localStorage.getItem(key(folder, name));
    return text ? JSON.parse(text) : null;
  } catch {
    return null;
  }
}

export function dropDraft(folder, name) {
  try {
    localStorage.removeItem(key(folder, name));
  } catch {
    // nothing kept
  }
}
