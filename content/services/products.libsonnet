// What the test store sells, at the prices that it pretends to ask.
local id(name) = 'com.ostra.pantrybloom.' + name;
local gemPack(number, gems, price) =
  { id: id('gems_pack_' + number), gems: gems, title: gems + ' Gems', price: price, picture: 'kit/gems-' + number };

{
  gemPacks: [
    gemPack(1, 50, '0.99'),
    gemPack(2, 120, '1.99'),
    gemPack(3, 260, '3.99'),
    gemPack(4, 700, '9.99'),
    gemPack(5, 1500, '19.99'),
  ],
  specialOffer: { id: id('special_offer_1'), title: 'Special Offer', price: '4.99', picture: 'kit/big-gift' },
  noAds: { id: id('no_ads'), title: 'No Ads', price: '2.99', picture: 'kit/big-no-ads' },

  all: self.gemPacks + [self.specialOffer, self.noAds],
}
