// The time from a pointer event to the plots drawn again with the answer,
// measured with performance.now() (the event's own time stamp is on the same
// clock), for the benchmark of the live edit.
export class Latency {
  constructor() {
    this.samples = [];
  }

  record(started) {
    this.samples.push(performance.now() - started);
  }

  reset() {
    this.samples = [];
  }

  percentile(p) {
    if (!this.samples.length) return null;
    const sorted = [...this.samples].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
  }
}
