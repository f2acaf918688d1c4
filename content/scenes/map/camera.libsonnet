local s = import 'lib/scene.libsonnet';

// At this speed the path keeps exactly under the finger.
s.holder('Main Camera', 'Camera') + s.with('ParallaxScrolling', { dragSpeed: 10 / 3 })
