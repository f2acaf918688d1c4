#pragma once

/// What a rewarded video is watched for.
enum class AdRewardType { DOUBLE_COINS, EXTRA_LIFE, DOUBLE_DAILY_REWORD, REFRESH_TASK, FREE_GEMS };
