local rig = import 'figures/rig.libsonnet';

{ ['Figures/' + person.name]: rig(person) for person in import 'figures/people.libsonnet' }
