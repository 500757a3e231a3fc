// The server's JSON API. Every answer that is not 2xx becomes an ApiError
// carrying the server's French message and status.
export class ApiError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

async function answer(response) {
  const type = response.headers.get('Content-Type') || '';
  if (response.ok) return type.startsWith('application/json') ? response.json() : response.blob();
  let message = `Erreur ${response.status}`;
  if (type.startsWith('application/json')) message = (await response.json()).error || message;
  else message = (await response.text()).trim() || message;
  throw new ApiError(response.status, message);
}

export async function get(path) {
  return answer(await fetch(path, { credentials: 'same-origin', cache: 'no-store' }));
}

export async function post(path, body) {
  return answer(await fetch(path, {
    method: 'POST',
    credentials: 'same-origin',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  }));
}

export const listDesigns = () => get('/api/designs');
export const openDesign = (name) => get('/api/design?name=' + encodeURIComponent(name));
export const editDesign = (design, edit) => post('/api/edit', { design, edit });
export const computeDesign = (design, live = false) => post('/api/compute', live ? { design, live } : { design });
export const compareDesign = (design, other, name) => post('/api/compare', name ? { design, other, name } : { design, other });
export const saveDesign = (name, version, design) => post('/api/save', { name, version, design });
export const saveDesignAs = (name, design) => post('/api/save-as', { name, design });
export const sheetOf = (design, other) => post('/api/sheet', other ? { design, other } : { design });
