local s = import 'lib/scene.libsonnet';

{ 'Tutorial/GameplayHelper': s.holder('Gameplay Helper', 'GameplayHelper') }
