# What a publisher sets: pass -DNAME=value to cmake.

set(REELFRONT_SHARE_LINK "https://share.example.org/?url=https://store.example.org/reelfront"
    CACHE STRING "Opened by the menu's Invite a friend")
set(REELFRONT_DEVELOPER_LINK "https://store.example.org/developers/reelfront"
    CACHE STRING "Opened by the menu's More games")
set(REELFRONT_CASH_AD_UNIT "house-cash" CACHE STRING "The ad unit of the videos that pay cash")
set(REELFRONT_SPINS_AD_UNIT "house-spins" CACHE STRING "The ad unit of the videos that pay spins")
set(REELFRONT_TEST_AD_UNIT "house-test" CACHE STRING "The ad unit of every video in test mode")
option(REELFRONT_TEST_MODE "Ask the advertising service for its test videos only" OFF)

configure_file(cmake/build_settings.h.in generated/build_settings.h ESCAPE_QUOTES @ONLY)
