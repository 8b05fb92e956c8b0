// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SaveFile.h"
#include "core/Errors.h"
#include "core/StateVisit.h"
#include "tests/engine/PlainUser.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;

// The words of ShopPrice[1] to ShopPrice[15], as the layout test lists them. The comparison of two
// saves leaves them out because loading draws new prices.
constexpr int ShopPriceFirstWord = 1137;
constexpr int ShopPriceLastWord = 1151;

// The visitors receive their fields by reference, so the reference and any const have to be
// stripped before the type is compared with bool.
template <typename Field> constexpr bool IsFlag = std::is_same_v<std::remove_cvref_t<Field>, bool>;

// Sets one field by its name ("Slots[3].Model"); fails the test for an unknown name.
void SetField(GameState& state, const std::string& name, int32_t value) {
    bool found = false;
    // Goes through the whole state and compares written-out names, so a test can choose a field by
    // text. The flag branch is picked at compile time, because the fields differ in type.
    VisitState(state, [&](const FieldName& field, auto& v) {
        if (field.ToString() != name)
            return;
        found = true;
        if constexpr (IsFlag<decltype(v)>)
            v = value != 0;
        else
            v = value;
    });
    EXPECT_TRUE(found) << name;
}

// Puts a word together from its four bytes, lowest first. Each byte is widened to an unsigned
// 32-bit value before the shift, since a shift by 24 in a signed int could run into the sign bit.
int32_t WordAt(const std::vector<uint8_t>& bytes, int word) {
    const std::size_t at = static_cast<std::size_t>(word) * 4;
    return static_cast<int32_t>(uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 |
                                uint32_t{bytes[at + 2]} << 16 | uint32_t{bytes[at + 3]} << 24);
}

// A state with a value of its own in every word, valid wherever the game checks it
// and keeping the invariants the displays rely on.
GameState DistinctState() {
    GameState s;
    int32_t word = 0;
    // Numbers grow by 13 from word to word, so two fields read from each other's place do not
    // compare equal. Flags can hold just two values and alternate. The lines after the loop
    // replace what has to stay within a range.
    VisitState(s, [&](const FieldName&, auto& v) {
        ++word;
        if constexpr (IsFlag<decltype(v)>)
            v = word % 2 == 0;
        else
            v = 100000 + word * 13;
    });
    // A negative balance also covers the sign in the file and in the text on the screen.
    s.Saldo = -1234567;
    s.ChosenHouse = 5;
    s.House = 4;
    s.Places = 4;
    s.IdleOffer = Order{.Qty = 150, .Item = 2, .Days = 90, .Price = 20, .Foil = 3};
    // Three offers count, so those three alone get a valid item and foil. The entries behind them
    // keep their large numbers, which shows that a load does not look there.
    s.OfferCount = 3;
    s.OfferCursor = 2;
    for (int k = 1; k <= s.OfferCount; ++k) {
        s.Offers[k].Item = 3 + k;
        s.Offers[k].Foil = k;
    }
    s.TickInterval = 750;
    s.TicksPerDay = 30;
    s.Day = 40;
    s.DayTick = 5;
    // Slot 3 gets model 10, a job of 503 with 203 still to pack, item 23 and foil 6. Done is the
    // difference, 300, so that the parts of the job add up. The foils run from 8 down to 1 and
    // stay in range.
    for (int i = 1; i <= PlaceCount; ++i) {
        MachineSlot& slot = s.Slots[i];
        slot.Model = i + 7;
        slot.Running = i % 2 == 1;
        slot.JobQty = 500 + i;
        slot.ToPack = 200 + i;
        slot.Done = slot.JobQty - slot.ToPack;
        slot.JobItem = 20 + i;
        slot.JobFoil = 9 - i;
    }
    s.Slots[8].Model = 0; // an empty place with stale fields
    // ToPack, Done and JobFoil keep the values from the loop above and are the stale part of this
    // place.
    s.Slots[8].Running = false;
    s.Slots[8].JobQty = 0;
    s.Slots[8].JobItem = 0;
    s.PromoFoil = 7;
    s.StockCount = 4;
    // The total has to equal the sum of the counted entries, whose quantities come from the first
    // loop, so it is added up here instead of being given a number.
    s.StockTotal = 0;
    for (int k = 1; k <= s.StockCount; ++k) {
        s.Stock[k].Item = 40 + k;
        s.Stock[k].Foil = 4 + k;
        s.StockTotal += s.Stock[k].Qty;
    }
    s.Level = 5;
    return s;
}

TEST(SaveLayoutTest, FieldsStandAtTheirWords) {
    std::vector<std::string> names;
    GameState s;
    VisitState(s, [&](const FieldName& field, auto&) { names.push_back(field.ToString()); });
    // 1661 words of 4 bytes make the 6644 bytes of a save. The assertion stops the test here if
    // the number is wrong, because the names are indexed up to 1660 below.
    ASSERT_EQ(names.size(), 1661u);
    // The table pins the first and last fields of the arrays, so a changed length shows as a
    // shift. 200 offers of 5 words starting at word 38 end before word 1038, where OfferCount
    // stands, and 8 slots of 11 words starting at 1049 end before ShopPrice at 1137.
    const std::pair<int, const char*> expected[] = {
        {0, "Saldo"},
        {1, "ShopChance[1]"},
        {16, "ShopRestockDays"},
        {17, "HouseFree[1]"},
        {23, "ChosenHouse"},
        {24, "FoilStock[1]"},
        {32, "PromoDays"},
        {33, "IdleOffer.Qty"},
        {37, "IdleOffer.Foil"},
        {38, "Offers[1].Qty"},
        {1037, "Offers[200].Foil"},
        {1038, "OfferCount"},
        {1039, "OfferCursor"},
        {1040, "PriceLevel"},
        {1041, "TickInterval"},
        {1042, "TicksPerDay"},
        {1043, "Day"},
        {1044, "DayTick"},
        {1045, "Reserved1"},
        {1046, "Reserved2"},
        {1047, "Places"},
        {1048, "House"},
        {1049, "Slots[1].Model"},
        {1050, "Slots[1].Running"},
        {1052, "Slots[1].Reserved"},
        {1059, "Slots[1].JobFoil"},
        {1060, "Slots[2].Model"},
        {1136, "Slots[8].JobFoil"},
        {1137, "ShopPrice[1]"},
        {1151, "ShopPrice[15]"},
        {1152, "FoilPrice[1]"},
        {1160, "PromoRolls"},
        {1161, "PromoFoil"},
        {1162, "PromoPrice"},
        {1163, "StockTotal"},
        {1164, "Stock[1].Qty"},
        {1658, "Stock[99].Foil"},
        {1659, "StockCount"},
        {1660, "Level"},
    };
    for (const auto& [word, name] : expected)
        EXPECT_EQ(names[static_cast<std::size_t>(word)], name) << "word " << word;
}

TEST(SaveLayoutTest, WordsAreLittleEndianWithFlagsAsZeroOrOne) {
    GameState s;
    // Four different bytes make their order visible: the lowest, 0x04, has to come first in the
    // file.
    s.Saldo = 0x01020304;
    // Level is the last word. In two's complement -2 is 0xFFFFFFFE, so the file ends in FE FF FF
    // FF.
    s.Level = -2;
    s.Slots[1].Running = true;
    s.Offers[2].Price = 77;
    s.Stock[3].Qty = 55;
    const std::vector<uint8_t> bytes = EncodeSave(s);
    ASSERT_EQ(bytes.size(), SaveFileBytes);
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)),
              (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ((std::vector<uint8_t>(bytes.end() - 4, bytes.end())),
              (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    // The offsets are written as bytes to check the layout independently of VisitState.
    // Slots[1].Running is byte 4200, word 1050. Offers[2].Price lies at 152 for the array, plus 20
    // for the first offer, plus 12 within the second: byte 184, word 46.
    EXPECT_EQ(WordAt(bytes, 4200 / 4), 1);             // Slots[1].Running
    EXPECT_EQ(WordAt(bytes, (152 + 20 + 12) / 4), 77); // Offers[2].Price
    EXPECT_EQ(WordAt(bytes, (4656 + 40) / 4), 55);     // Stock[3].Qty
}

TEST(SaveLayoutTest, DecodeGivesBackWhatEncodeWrote) {
    // With nearly every word different, a field that is written in one place and read from another
    // changes the state and fails the comparison.
    const GameState s = DistinctState();
    EXPECT_EQ(DecodeSave(EncodeSave(s)), s);
}

TEST(SaveLayoutTest, OnlyARunningWordOfOneIsTrue) {
    // An all-zero state can be encoded and decoded although SAVE refuses it, so the range checks
    // are a step apart from the conversion.
    std::vector<uint8_t> bytes = EncodeSave(GameState{});
    // Byte 4196 is Slots[1].Model, and the flag is the word after it. Changing its lowest byte
    // alone is enough, as the other three are zero.
    const std::size_t running = 4196 + 4;
    for (const uint8_t word : {1, 2, 0xFF}) {
        bytes[running] = word;
        EXPECT_EQ(DecodeSave(bytes).Slots[1].Running, word == 1) << int{word};
    }
}

TEST(SaveLayoutTest, ValuesThatIndexNothingAreTakenAsWritten) {
    // Starts from a valid state and changes fields that may hold odd values. The entries behind
    // the two counts, and the jobs of places without a machine or an item, are never used as an
    // index and so must not make the game refuse a file.
    GameState s = DistinctState();
    s.Saldo = -2000000;
    s.Places = 5;
    s.Level = 9;
    s.Stock[1].Days = -40;
    s.Slots[8].JobItem = 0;
    s.Slots[8].JobFoil = 99; // no job: not looked at
    s.Slots[7].Model = 0;    // no machine: its stale job is not looked at
    s.Slots[7].Running = false;
    s.Slots[7].JobItem = 5000;
    s.Slots[7].JobFoil = 0;
    s.Offers[4].Foil = 0;  // beyond OfferCount
    s.Stock[5].Item = 999; // beyond StockCount
    EXPECT_NO_THROW(ValidateSave(s));
}

class SaveFileTest : public EngineFixture {
protected:
    // Every test begins with the engine already started, on its start page and with the clock
    // stopped.
    SaveFileTest() { StartUp(); }

    fs::path SavePath() const { return appDir / "save" / "rlp.sav"; }

    // Writes the file directly and not through SAVE, so a test can put bytes on disk that the game
    // itself would refuse to write. It follows a link at the path, and the folder must exist.
    void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<uint8_t> ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // SAVE refuses with this error and this text, as the error box would show it.
    template <typename Error> void ExpectSaveRefused(const char* text) {
        // Only the named error type is caught. Any other exception leaves the helper and fails the
        // test, so the type is checked along with the text.
        try {
            engine.SaveButton();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }

    // The state, page and clock that a refused load must leave alone.
    struct Snapshot {
        // Covers more than the state, because a load that fails halfway could already have changed
        // the page, the clock or the balance on the screen.
        GameState state;
        std::string page;
        bool clockOn;
        int32_t interval;
        std::string balance;
    };
    Snapshot Take() {
        return {S(), screen.activePage, clock.enabled, clock.interval, screen["Label143"].text};
    }
    // Also expects an empty message log, so a test must not have caused a message box before it
    // calls this.
    void ExpectUnchanged(const Snapshot& before) {
        EXPECT_EQ(S(), before.state);
        EXPECT_EQ(screen.activePage, before.page);
        EXPECT_EQ(clock.enabled, before.clockOn);
        EXPECT_EQ(clock.interval, before.interval);
        EXPECT_EQ(screen["Label143"].text, before.balance);
        EXPECT_TRUE(dialogs.log.empty());
    }

    // Turns the outcome of LOAD into text. A successful load gives "no error", so a test can
    // compare both outcomes in the same way.
    std::string LoadError() {
        try {
            engine.LoadButton();
        } catch (const GameError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(SaveFileTest, SaveWritesTheWholeStateAndLeavesPageAndClock) {
    S() = DistinctState();
    engine.SaveButton();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game saved!"});
    // The file has to match the encoding of the state byte for byte, and the state is read after
    // SAVE, which therefore may not have changed it in a way the file does not show.
    EXPECT_EQ(ReadBytes(SavePath()), EncodeSave(S()));
    EXPECT_EQ(screen.activePage, "TabSheet1");
    EXPECT_FALSE(clock.enabled);
    // Nothing may be left under the temporary name once the save stands in its place.
    EXPECT_FALSE(fs::exists(appDir / "save" / "rlp.sav.tmp"));
}

// Save, load, save: equal but for the shop prices that the load's restock draws anew.
TEST_F(SaveFileTest, SaveLoadSaveGivesTheSameFileButTheShopPrices) {
    const GameState saved = DistinctState();
    S() = saved;
    engine.SaveButton();
    const std::vector<uint8_t> first = ReadBytes(SavePath());

    // A new game in between replaces the state, so the load has to bring back every field and
    // cannot pass by leaving the old values alone.
    engine.NewGame();
    engine.LoadButton();
    GameState loaded = S();
    // The load has restocked the shop with new prices. Copying the saved ones over them lets the
    // rest be compared in one step.
    loaded.ShopPrice = saved.ShopPrice;
    EXPECT_EQ(loaded, saved);

    engine.SaveButton();
    const std::vector<uint8_t> second = ReadBytes(SavePath());
    ASSERT_EQ(second.size(), first.size());
    for (int word = 0; word < SaveWordCount; ++word) {
        // Leaves out words 1137 to 1151 for the same reason. Comparing word by word names the
        // field's position when one differs.
        if (word < ShopPriceFirstWord || word > ShopPriceLastWord) {
            EXPECT_EQ(WordAt(second, word), WordAt(first, word)) << "word " << word;
        }
    }
}

TEST_F(SaveFileTest, LoadShowsTheLoadedGameOnTheMainPageAndStartsTheClock) {
    S() = DistinctState();
    engine.SaveButton();
    engine.NewGame();
    // Drops the message of the save, so that the log below holds the load's message alone.
    dialogs.log.clear();

    engine.LoadButton();
    EXPECT_EQ(screen.activePage, "TabSheet2");
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game loaded!"});
    EXPECT_TRUE(clock.enabled);
    // The interval and the two gauge values come from the file: 750 between ticks, 30 ticks to a
    // day, 5 of them gone.
    EXPECT_EQ(clock.interval, 750);
    EXPECT_EQ(screen["Label143"].text, "BALANCE: $ -1,234,567");
    EXPECT_EQ(screen["Label144"].text, "Day 40");
    EXPECT_EQ(screen["Gauge16"].gaugeMax, 30);
    EXPECT_EQ(screen["Gauge16"].gaugePos, 5);
    EXPECT_EQ(game.difficulty, 2); // not in the file
}

TEST_F(SaveFileTest, LoadGameChangesNeitherPageNorClock) {
    S() = DistinctState();
    engine.SaveButton();
    engine.NewGame();
    // A page that neither the start nor LOAD leads to, so any change of page would be seen.
    // Switching to the main page and starting the clock belong to the button, not to reading the
    // file.
    screen.activePage = "TabSheet7";
    engine.LoadGameFile(game.appDir + "save/rlp.sav");
    EXPECT_EQ(S().Day, 40);
    EXPECT_EQ(screen.activePage, "TabSheet7");
    EXPECT_FALSE(clock.enabled);
}

TEST_F(SaveFileTest, ALongerFileIsReadAsItsFirst6644Bytes) {
    const GameState saved = DistinctState();
    std::vector<uint8_t> bytes = EncodeSave(saved);
    // Seven extra bytes, not even a whole number of words. The reader takes what it needs from the
    // front and does not complain about the rest.
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 6, 7});
    WriteBytes(SavePath(), bytes);
    engine.LoadGameFile(game.appDir + "save/rlp.sav");
    GameState loaded = S();
    loaded.ShopPrice = saved.ShopPrice;
    EXPECT_EQ(loaded, saved);
}

TEST_F(SaveFileTest, AMissingFileChangesNothing) {
    // Gives the running game a balance of its own, so that a load which reset the state before it
    // found the file missing would show.
    S().Saldo = 777;
    const Snapshot before = Take();
    EXPECT_EQ(LoadError(), "File not found");
    ExpectUnchanged(before);
}

TEST_F(SaveFileTest, AShortFileChangesNothing) {
    std::vector<uint8_t> bytes = EncodeSave(DistinctState());
    // One byte short, 6643 instead of 6644, is already refused. The running game must not take
    // over the part that could be read.
    bytes.pop_back();
    WriteBytes(SavePath(), bytes);
    const Snapshot before = Take();
    EXPECT_EQ(LoadError(), "Read beyond end of file");
    ExpectUnchanged(before);
}

struct RefusedCase {
    // The name as SetField understands it. The error message has to use the same spelling.
    const char* field;
    // Many of the values lie just outside what is valid: foils 0 and 9 around the range 1 to 8, or
    // a cursor of 4 among three offers.
    int32_t value;
};

class RefusedFieldTest : public SaveFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFieldTest, IsNamedAndChangesNothing) {
    GameState file = DistinctState();
    // A single field is made wrong in an otherwise valid state, so the message can be about no
    // other. Encoding does not check ranges, which lets the bad value reach the file.
    SetField(file, GetParam().field, GetParam().value);
    WriteBytes(SavePath(), EncodeSave(file));
    screen.activePage = "TabSheet1";
    const Snapshot before = Take();

    // The message gives the field and its value, for example "Invalid save file: OfferCount is
    // 201".
    EXPECT_EQ(LoadError(), "Invalid save file: " + std::string(GetParam().field) + " is " +
                               std::to_string(GetParam().value));
    ExpectUnchanged(before);
}

// DistinctState has 3 offers, 4 stock entries and jobs in places 1 to 7.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedFieldTest,
    ::testing::Values(RefusedCase{"Slots[3].Model", 99}, RefusedCase{"Slots[1].Model", -1},
                      RefusedCase{"Slots[8].Model", 16}, RefusedCase{"OfferCount", 201},
                      RefusedCase{"OfferCount", -1}, RefusedCase{"StockCount", 100},
                      RefusedCase{"StockCount", -5}, RefusedCase{"OfferCursor", 4},
                      RefusedCase{"OfferCursor", -1}, RefusedCase{"House", 7},
                      RefusedCase{"House", -1}, RefusedCase{"ChosenHouse", 0},
                      RefusedCase{"ChosenHouse", 7}, RefusedCase{"PromoFoil", 0},
                      RefusedCase{"PromoFoil", 9}, RefusedCase{"IdleOffer.Foil", 0},
                      RefusedCase{"IdleOffer.Item", 201}, RefusedCase{"IdleOffer.Item", 0},
                      RefusedCase{"Offers[3].Item", -2}, RefusedCase{"Offers[1].Foil", 9},
                      RefusedCase{"Stock[4].Foil", 9}, RefusedCase{"Stock[1].Item", 201},
                      RefusedCase{"Slots[2].JobItem", 201}, RefusedCase{"Slots[7].JobFoil", 0},
                      RefusedCase{"Slots[5].JobFoil", 9}, RefusedCase{"TickInterval", 0},
                      RefusedCase{"TickInterval", -1000}),
    [](const auto& info) {
        // Field names hold brackets and dots and some values a minus sign, none of which a
        // GoogleTest name may contain, so both parts are converted.
        return TextName(info.param.field) + "_" + NumberName(info.param.value);
    });

// A place without a machine holds no job, whatever its job fields still say.
TEST_F(SaveFileTest, AnEmptyPlaceWithAStaleJobLoadsAndRuns) {
    GameState file = DistinctState();
    file.Slots[5].Model = 0;
    file.Slots[5].Running = false;
    file.Slots[5].JobItem = 7;
    // Foil 0 would be refused for a place with a machine, as it is for Slots[7] above. Here the
    // model is 0, so the file is accepted.
    file.Slots[5].JobFoil = 0;
    WriteBytes(SavePath(), EncodeSave(file));
    EXPECT_EQ(LoadError(), "no error");
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game loaded!"});
    // The load does not just tolerate the stale job but clears it: item 7 has become 0.
    EXPECT_EQ(S().Slots[5].JobItem, 0);
    // As many ticks as the loaded day has, so the game runs on for a day's worth of them with the
    // empty place in it.
    for (int i = 0; i < 30; ++i)
        engine.Tick();
    EXPECT_EQ(S().Slots[5].Model, 0);
}

TEST_F(SaveFileTest, ALinkAtTheTemporaryNameIsNotFollowed) {
    // Once SAVE wrote a fixed temporary name: a link there made it overwrite any file.
    const fs::path victim = appDir / "victim.txt";
    WriteBytes(victim, {'k', 'e', 'e', 'p'});
    // The link has a valid target, so a save that opened this name for writing would overwrite the
    // victim's text.
    fs::create_symlink(victim, appDir / "save" / "rlp.sav.tmp");
    S().Saldo = 5;
    engine.SaveButton();
    EXPECT_EQ(ReadBytes(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
    // The link is neither followed nor removed, and the save still arrives at its proper place, as
    // the next check shows.
    EXPECT_TRUE(fs::is_symlink(appDir / "save" / "rlp.sav.tmp"));
    EXPECT_EQ(ReadSaveFile(SavePath().string()).Saldo, 5);
    EXPECT_EQ(dialogs.log.back(), "message: Game saved!");
}

TEST_F(SaveFileTest, ASaveWhosePlaceIsALinkOrAFolderKeepsIt) {
    const std::vector<uint8_t> old = EncodeSave(DistinctState());
    const fs::path elsewhere = appDir / "elsewhere.sav";
    WriteBytes(elsewhere, old);
    // The target holds a valid save. Writing through the link would change that file, and renaming
    // over it would replace the link, so both are checked after the refusal.
    fs::create_symlink(elsewhere, SavePath());
    S().Saldo = 5;
    EXPECT_THROW(engine.SaveButton(), FileError);
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_EQ(ReadBytes(elsewhere), old);

    // Removes the link and not its target, which makes room for a folder of the same name.
    fs::remove(SavePath());
    fs::create_directory(SavePath());
    ExpectSaveRefused<FileError>("File access denied");
    EXPECT_TRUE(fs::is_directory(SavePath()));
    // The folder standing in the save's place is the one entry, so the refused save has left no
    // temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(appDir / "save"), fs::directory_iterator()), 1);
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(SaveFileTest, AStateThatCouldNotBeLoadedIsNotSaved) {
    // A program whose catalogue was missing at start-up holds an all-zero state.
    const std::vector<uint8_t> old = EncodeSave(DistinctState());
    WriteBytes(SavePath(), old);
    S() = GameState{};
    // House 0 cannot be the chosen one, so the check that guards loading also stops the save. It
    // has to come before the old file is replaced, or a good save would be lost to one that can
    // never be loaded.
    ExpectSaveRefused<SaveFileError>("Invalid save file: ChosenHouse is 0");
    EXPECT_EQ(ReadBytes(SavePath()), old);
    EXPECT_TRUE(dialogs.log.empty());
}

// The game folder's save folder, once deleted, is made again by SAVE, as the
// player's own folder is; LOAD without a file still finds none.
TEST_F(SaveFileTest, AMissingSaveFolderIsMadeBySave) {
    fs::remove_all(appDir / "save");
    // A missing folder gives the same message as a missing file, and the failed load must not
    // create the folder.
    EXPECT_EQ(LoadError(), "File not found");
    dialogs.log.clear();
    S().Saldo = 5;
    engine.SaveButton();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game saved!"});
    EXPECT_EQ(ReadSaveFile(SavePath().string()).Saldo, 5);
}

// What a crash between writing and renaming left behind is cleared by the next
// SAVE: only plain files of the temporary names; a link there is not followed.
TEST_F(SaveFileTest, StaleTemporaryFilesAreRemovedBySave) {
    const fs::path save = appDir / "save";
    const fs::path victim = appDir / "victim.txt";
    WriteBytes(victim, {'k', 'e', 'e', 'p'});
    // This file and the empty one after it end in eight hexadecimal digits and are plain files, so
    // both are removed. Neither their contents nor their size matter.
    WriteBytes(save / "rlp.sav.tmp.0badf00d", {1, 2, 3});
    WriteBytes(save / "rlp.sav.tmp.12345678", {});
    // From here on everything has to stay: a link and a folder with fitting names, an ending that
    // is not hexadecimal, and a temporary file that belongs to another file name.
    fs::create_symlink(victim, save / "rlp.sav.tmp.cafe0001");
    fs::create_directory(save / "rlp.sav.tmp.cafe0002");
    WriteBytes(save / "rlp.sav.tmp.notmine", {4});
    WriteBytes(save / "scen1.rlp.tmp.0badf00d", {5});
    engine.SaveButton();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game saved!"});
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(save))
        left.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"rlp.sav", "rlp.sav.tmp.cafe0001", "rlp.sav.tmp.cafe0002",
                                        "rlp.sav.tmp.notmine", "scen1.rlp.tmp.0badf00d"}));
    EXPECT_EQ(ReadBytes(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

TEST_F(SaveFileTest, AWriteProtectedSaveIsNotReplaced) {
    const std::vector<uint8_t> old = EncodeSave(GameState{});
    WriteBytes(SavePath(), old);
    fs::permissions(SavePath(), fs::perms::owner_read);
    // Run as an ordinary user, because the system does not hold root to a file's permission bits.
    // The old bytes are read again afterwards to show that the refusal came before any change.
    AsPlainUser(appDir, [&] { ExpectSaveRefused<FileError>("File access denied"); });
    EXPECT_EQ(ReadBytes(SavePath()), old);
    EXPECT_TRUE(dialogs.log.empty());
}

// The same file kept by whoever runs the game: as root (in CI) the system
// would let the rename through, but the file's own mode protects it.
TEST_F(SaveFileTest, AWriteProtectedSaveIsNotReplacedByRootEither) {
    const std::vector<uint8_t> old = EncodeSave(GameState{});
    WriteBytes(SavePath(), old);
    // No one has the right to write, and the save runs under whatever user started the tests. A
    // rename needs rights on the folder and not on the file it replaces, so SAVE has to look at
    // the file's mode itself.
    fs::permissions(SavePath(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectSaveRefused<FileError>("File access denied");
    EXPECT_EQ(ReadBytes(SavePath()), old);
    EXPECT_TRUE(dialogs.log.empty());
}

} // namespace
} // namespace rollopack::test
