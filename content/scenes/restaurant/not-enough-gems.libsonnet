// Covers an offer that the player cannot afford, and sells the gems for it.
local s = import 'lib/scene.libsonnet';
local panels = import 'scenes/restaurant/panels.libsonnet';
local gemPacks = import 'shop/gem-packs.libsonnet';
local kit = import 'ui/kit.libsonnet';

s.object('Not Enough Gems', [
  panels.framed('Out of Gems', [1660, 770], [
    kit.text('Message', "You don't have enough gems to purchase boosters", [1400, 70], 44) + s.at(0, 270),
    gemPacks.row + s.at(0, -76),
  ], close='NotEnoughGemsPush.OnClose'),
]) + s.off + kit.springs('./Panel') + s.with('NotEnoughGemsPush', gemPacks.listed { gameOverPopup_new: '..' })
