// Every key of the saved game, spelled out as stored, for the tests that read the store itself.
#pragma once

namespace fhtest {

// Written out here rather than taken from the game's code, so a renamed key fails the tests.
inline constexpr const char* kSavedKeys[] = {"Stats",
                                             "SaveHistory_CardAnchor_7",
                                             "SaveHistory_CardAnchor_8",
                                             "SaveHistory_CardAnchor_9",
                                             "SaveHistory_CardAnchor_10",
                                             "SaveHistory_CardAnchor_11",
                                             "SaveHistory_CardAnchor_12",
                                             "SaveHistory_CardAnchor_13",
                                             "SaveHistory_CardSite_0",
                                             "SaveHistory_CardSite_1",
                                             "SaveHistory_CardSite_2",
                                             "SaveHistory_CardSite_3",
                                             "SaveHistory_CardDraw",
                                             "SaveHistory_CardDeck",
                                             "SaveHistory_GameType",
                                             "SaveHistory_DateTime"};

}  // namespace fhtest
