#pragma once

namespace Architecture::Ads {

// The rewarded-ads service held by Engine; its behaviour arrives with the ads work.
class AdManager {};

}  // namespace Architecture::Ads
