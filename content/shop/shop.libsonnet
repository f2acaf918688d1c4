// The map's shop: a stall with three tabs, and the popups that it opens.
local s = import 'lib/scene.libsonnet';
local boosters = import 'shop/boosters.libsonnet';
local gemPacks = import 'shop/gem-packs.libsonnet';
local parts = import 'shop/parts.libsonnet';
local specialOffer = import 'shop/special-offer.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [1660, 860];
local TOP = SIZE[1] / 2;
local TAB_Y = 266;

local gemsContents = [gemPacks.row + s.at(0, -6), effects.fountain('Gem Spray', 'fx/gem', { playOnEnable: false, area: [900, 40] })];
local sellsGems =
  s.with('MiniIAPHandler', gemPacks.listed { OnSuccessIapEvent: { call: 'ParticleEffect.Play', target: './Gem Spray' } })
  + s.with('IapItemPurchaseGroup', gemPacks.listed);

// `field` begins the names of the shop's fields for a tab.
local TABS = [
  { name: 'Boosters', field: 'booster', icon: 'instant-cook', page: s.children(boosters.contents) },
  { name: 'Gems', field: 'gems', icon: 'gem', page: s.children(gemsContents) + sellsGems },
  { name: 'Bundles', field: 'bundles', icon: 'gift', page: s.children([specialOffer.poster]) },
];

local tabButton(index, tab) =
  local caption(name, icon, label) = s.object(name, [kit.icon('Icon', tab.icon, icon) + s.at(-104, 0), label + s.at(32, 0)]);
  local face = s.image('Face', kit.tabSprites.idle, [330, 100]) + s.children([
    caption('Chosen', 76, kit.label('Label', tab.name, [200, 70], 42)),
    caption('Idle', 58, kit.label('Label', tab.name, [200, 60], 34)) + s.at(0, -14),
  ]);
  kit.pressable(tab.name + ' Tab', [330, 100], face, { call: 'InGameShopPopUp.OnPanelSelection', argument: index }, { pressedScale: 1 })
  + s.at((index - 1) * 342, TAB_Y);

local page(tab) = s.object(tab.name + ' Page') + { size: parts.PAGE } + s.at(0, -106) + s.off + tab.page;

local tabFields(tab) = {
  [tab.field + 'Panel']: tab.name + ' Page',
  [tab.field + 'TabImage']: tab.name + ' Tab/Face',
  [tab.field + 'ButtonActiveText']: tab.name + ' Tab/Face/Chosen',
  [tab.field + 'ButtonDeactiveText']: tab.name + ' Tab/Face/Idle',
};

local stall =
  [kit.panel('Frame', SIZE), s.image('Awning', 'shop/awning') + s.at(0, TOP - 50)]
  + std.mapWithIndex(tabButton, TABS)
  + [kit.tabRail('Rail', 1570) + s.at(0, TAB_Y - 60)]
  + std.map(page, TABS)
  + [
    kit.ribbon('Ribbon', 'Shop', 400) + s.at(0, TOP - 14),
    kit.closeButton('Close Shop', 'InGameShopPopUp.OnClose') + s.at(SIZE[0] / 2 + 6, TOP - 50),
  ];

local hideInfo = { call: 'SceneObject.SetActive', target: 'Booster Info', argument: false };

kit.overlay('Shop Popup', stall, y=-82) + kit.holdsMapStill + parts.showsCounters
+ s.children([
  parts.notice('Booster Info', '', 'kit/big-gift', '', hideInfo),
  parts.gemsMessageBox('Shop Message'),
  specialOffer.popup,
])
+ s.with('InGameShopPopUp', std.foldl(function(fields, tab) fields + tabFields(tab), TABS, boosters.fields) {
  activeTabSprite: kit.tabSprites.selected,
  deactiveTabSprite: kit.tabSprites.idle,
  infoPanel: './Booster Info',
  infoBoosteImage: './Booster Info/Panel/Picture',
  boosterInfoNameText: './Booster Info/Panel/Ribbon/Title',
  boosterInfoDescriptionText: './Booster Info/Panel/Message',
  iapMessageBox: './Shop Message',
  iapGemsGroup: 'Gems Page',
})
