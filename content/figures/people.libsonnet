// The customers. Each has a sheet of the same name in art/figures, and borrows its moods from faces.svg.
local person = {
  size: 0.95,
  // How fast its animations run, so that a queue never moves in step.
  tempo: 1,
  shoulder: 0.68,
  neck: 1.57,
  hasBackHair: false,
  hair: '#2A1420',
  eyes: 'open',
  brows: 'calm',
  mouth: 'idle',
  smile: 'smile',
  // Makes room for a moustache.
  mouthDrop: 0,
  // While waiting it either waves or drums on the counter.
  waves: false,
};

[
  person { name: 'woman', hasBackHair: true, eyes: 'lashes', mouth: 'lips', smile: 'smile-lips', waves: true },
  person { name: 'man', tempo: 0.92, shoulder: 0.8, neck: 1.6, brows: 'thick', mouthDrop: 0.06 },
  person { name: 'student', tempo: 1.1, shoulder: 0.74, neck: 1.55, brows: 'thick' },
  person { name: 'granny', size: 0.92, tempo: 0.85, shoulder: 0.8, neck: 1.5, hair: '#7A7488', eyes: 'kind', mouth: 'lips', waves: true },
  person { name: 'schoolgirl', size: 0.84, tempo: 1.2, neck: 1.53, eyes: 'lashes', waves: true },
  person { name: 'doctor', tempo: 0.97, shoulder: 0.72, eyes: 'lashes', mouth: 'lips', smile: 'smile-lips' },
  person { name: 'uncle', tempo: 0.88, shoulder: 0.82, neck: 1.54, hair: '#7A7488', eyes: 'kind', brows: 'thick', mouthDrop: 0.07 },
  person { name: 'courier', tempo: 1.06, shoulder: 0.76, brows: 'thick', mouthDrop: 0.06, waves: true },
  person { name: 'cricketer', tempo: 1.14, hasBackHair: true, eyes: 'lashes' },
  person { name: 'weaver', size: 0.93, tempo: 1.02, neck: 1.54, hasBackHair: true, eyes: 'lashes', mouth: 'lips', smile: 'smile-lips', waves: true },
]
