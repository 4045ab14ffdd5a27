#include "tools/solver/KlondikeSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "tools/solver/Card.h"
#include "tools/solver/DealRandom.h"
#include "tools/solver/TranspositionTable.h"

namespace VantorGame::Solver {

namespace {

constexpr int COLUMNS = 7;
constexpr int MAX_DOWN = 6;
constexpr int MAX_COLUMN = 20;
constexpr int MAX_TALON = 32;  // stock and waste together (a deal has 24)

// How a face-up tableau card is held: by the card under it (0..51), by an empty column (52), or
// by the face-down cards of column c when d of them are left (52 + c * 6 + d). The set of
// (card, holder) pairs fixes the tableau up to the order of the columns, so hashing it makes
// positions that differ only in which empty column a king went to the same position.
constexpr int HOLDER_EMPTY = 52;
constexpr int HOLDERS = 52 + COLUMNS * MAX_DOWN + 1;

struct Zobrist {
    uint64_t card[Card::COUNT][HOLDERS];
    uint64_t foundation[4][14];
    uint64_t waste[MAX_TALON + 1];
    uint64_t need[Card::COUNT][4];  // what a position waits for after a setup move

    Zobrist() {
        uint64_t state = 0x5EED0F0FF1E1D5ull;
        for (auto& row : card)
            for (auto& v : row) v = DealRandom::SplitMix(state);
        for (auto& row : foundation) {
            row[0] = 0;
            for (int h = 1; h < 14; ++h) row[h] = DealRandom::SplitMix(state);
        }
        for (auto& v : waste) v = DealRandom::SplitMix(state);
        for (auto& row : need)
            for (auto& v : row) v = DealRandom::SplitMix(state);
    }
};

const Zobrist& Keys() {
    static const Zobrist keys;
    return keys;
}

// A search position. Columns keep their slot for life (their face-down cards never move); the
// talon is the fixed sequence of the stock and waste cards, of which `talon` marks the cards
// still there and `waste` counts those turned (the waste is the first `waste` remaining cards).
struct Pos {
    uint8_t col[COLUMNS][MAX_COLUMN];
    uint8_t len[COLUMNS];
    uint8_t down[COLUMNS];
    uint8_t found[4];  // height of each suit's foundation
    uint8_t waste;
    uint32_t talon;
    uint64_t up;                 // the face-up column cards
    uint8_t where[Card::COUNT];  // for those: column * 32 + index
    uint64_t hash;
};

enum Kind : uint8_t { COL_FOUND, COL_COL, TALON_FOUND, TALON_COL, FOUND_COL, NO_MOVE };

// COL_FOUND: a = column. COL_COL: a = from, b = to, c = index of the run's lowest card.
// TALON_FOUND: a = talon index. TALON_COL: a = talon index, b = column. FOUND_COL: a = suit, b = column.
struct Move {
    Kind kind;
    uint8_t a;
    uint8_t b;
    uint8_t c;
    int32_t score;
};

inline int Holder(const Pos& p, int c, int k) {
    if (k > p.down[c]) return p.col[c][k - 1];
    return p.down[c] == 0 ? HOLDER_EMPTY : HOLDER_EMPTY + c * MAX_DOWN + p.down[c];
}

// The holder a card gets when it is put on column c as it is now.
inline int HolderOnTop(const Pos& p, int c) { return p.len[c] == 0 ? HOLDER_EMPTY : p.col[c][p.len[c] - 1]; }

// A card can go to its foundation for good when nothing that could still need it in a column
// is left: both cards of the other colour one rank lower and the other card of its own colour
// two ranks lower are already on foundations. Whatever could be laid on it would be one of
// those, and whatever could be laid on them is lower still, so a winning line that keeps the
// card in play can be followed just as well with it (and them) on the foundations.
inline bool SafeToFoundation(const Pos& p, int card) {
    const int r = Card::Rank(card);
    if (r <= 1) return true;
    const int s = Card::Suit(card);
    return p.found[s ^ 1] >= r - 1 && p.found[s ^ 3] >= r - 1 && p.found[s ^ 2] >= r - 2;
}

inline bool OnFoundation(const Pos& p, int card) { return p.found[Card::Suit(card)] + 1 == Card::Rank(card); }

// The cards that can be laid on a card: the two of the other colour one rank lower.
inline uint64_t Coverers(int card) {
    if (card < 4) return 0;
    const int s = Card::Suit(card);
    return (1ull << (card - 4 - s + (s ^ 1))) | (1ull << (card - 4 - s + (s ^ 3)));
}

}  // namespace

struct KlondikeSolver::Impl {
    int draw = 1;
    bool lean = false;  // the quick first search: fewer moves, no proof
    int talonSize = 0;
    std::array<uint8_t, MAX_TALON> talon{};
    std::array<int8_t, Card::COUNT> talonIndex{};  // position of a card in `talon`, or -1
    TranspositionTable table;
    const Zobrist& keys = Keys();

    // The search keeps the line it is on as a stack of frames; each frame's new children (moves
    // whose positions were not stored yet) lie in `children` from `begin` to `end`.
    //
    // A move that only opens a card for what comes next (a run moved off a face-up card, a
    // foundation card taken down, a draw-one talon card laid out) is a setup: any winning line
    // can be reordered so that a use of it comes right after it (see Uses). So a setup is tried
    // only together with each of its uses, as one step, and the position between the two is
    // neither stored nor counted. When the use is a setup in turn, the position after it waits
    // for its own use: it is stored with what it waits for, and only its uses are tried.
    struct Need {
        int8_t card = -1;  // the card opened, or -1 for an ordinary position
        uint8_t kind = 0;  // a SetupKind
        uint8_t column = 0;
    };
    struct Child {
        Move move;
        Move then;  // the use of a setup `move` made with it (kind NO_MOVE otherwise)
        uint64_t hash;
        bool decided;
        Need need;
    };
    struct Frame {
        Pos pos;
        Move move;  // the move (and its use) that led here from the frame below
        Move then;
        uint32_t begin;
        uint32_t end;
        uint32_t next;
        Need need;
    };
    std::vector<Move> uses;  // scratch: the uses of one setup
    std::vector<Frame> frames;
    std::vector<Child> children;
    std::vector<Move> moves;  // scratch for Generate
    std::vector<Move> path;
    struct CoverMemo {
        uint32_t epoch;
        bool yes;
    };
    std::array<CoverMemo, Card::COUNT> coverMemo{};  // per Generate call (see Cover)
    uint32_t coverEpoch = 0;

    // Can a card other than `except` be laid on `card` to some purpose? The card laid on it
    // must have a purpose in moving too: a foundation's top card; a column's lowest face-up
    // card when it turns a card or, if it empties the column, when a king can take the place;
    // a card lying on a face-up card that can then go to its foundation or take the other card
    // of the moving card's rank and colour; a talon card — in draw one only when something can
    // in turn be laid on it, down to a card that is not in the talon (talon cards laid out with
    // nothing of the table ever put on them could as well have stayed in the talon).
    struct Cover {
        Impl* impl;
        const Pos& p;
        uint64_t open;
        uint64_t talonCards;
        bool kingReady;

        bool Covers(int card, int except) {
            for (uint64_t want = Coverers(card) & open & ~(1ull << except); want != 0; want &= want - 1)
                if (Purposeful(std::countr_zero(want))) return true;
            return false;
        }
        bool Purposeful(int x) {
            if ((p.up >> x & 1) != 0) {
                const int c = p.where[x] / 32;
                const int k = p.where[x] % 32;
                if (k == p.down[c]) return p.down[c] > 0 || kingReady;
                return OnFoundation(p, p.col[c][k - 1]) || (open >> (x ^ 2) & 1) != 0;
            }
            if ((talonCards >> x & 1) == 0 || impl->draw != 1) return true;
            CoverMemo& memo = impl->coverMemo[x];
            if (memo.epoch != impl->coverEpoch) memo = {impl->coverEpoch, Covers(x, x)};
            return memo.yes;
        }
    };

    // ---- position changes -------------------------------------------------------------

    // Which part of the talon's state the hash sees. Turning cards and turning the waste over
    // change nothing else, so two talons with the same cards are the same position when the
    // same cards can be brought to the top of the waste: in draw one that is every card, always;
    // in draw three, a waste of a multiple of three cards, or an empty stock, reaches exactly
    // what an empty waste reaches (turn to the end and turn over).
    int WasteKey(int waste, uint32_t talonBits) const {
        if (draw == 1 || waste % draw == 0 || waste == std::popcount(talonBits)) return 0;
        return waste;
    }

    void RaiseFoundation(Pos& p, int suit) const {
        const int h = p.found[suit];
        p.hash ^= keys.foundation[suit][h] ^ keys.foundation[suit][h + 1];
        p.found[suit] = static_cast<uint8_t>(h + 1);
    }

    void TurnTop(Pos& p, int c) const {
        if (p.len[c] != p.down[c] || p.down[c] == 0) return;
        --p.down[c];
        const int card = p.col[c][p.down[c]];
        p.hash ^= keys.card[card][Holder(p, c, p.down[c])];
        p.up |= 1ull << card;
        p.where[card] = static_cast<uint8_t>(c * 32 + p.down[c]);
    }

    // Takes talon card `index` out; the cards before it stay on the waste.
    void TakeFromTalon(Pos& p, int index) const {
        const int before = WasteKey(p.waste, p.talon);
        p.talon &= ~(1u << index);
        p.waste = static_cast<uint8_t>(std::popcount(p.talon & ((1u << index) - 1)));
        p.hash ^= keys.waste[before] ^ keys.waste[WasteKey(p.waste, p.talon)];
    }

    void Put(Pos& p, int c, int card) const {
        p.hash ^= keys.card[card][HolderOnTop(p, c)];
        p.up |= 1ull << card;
        p.where[card] = static_cast<uint8_t>(c * 32 + p.len[c]);
        p.col[c][p.len[c]++] = static_cast<uint8_t>(card);
    }

    void Apply(Pos& p, const Move& m) const {
        switch (m.kind) {
            case COL_FOUND: {
                const int c = m.a;
                const int card = p.col[c][p.len[c] - 1];
                p.hash ^= keys.card[card][Holder(p, c, p.len[c] - 1)];
                p.up &= ~(1ull << card);
                --p.len[c];
                RaiseFoundation(p, Card::Suit(card));
                TurnTop(p, c);
                break;
            }
            case COL_COL: {
                const int from = m.a;
                const int to = m.b;
                const int k = m.c;
                const int card = p.col[from][k];
                p.hash ^= keys.card[card][Holder(p, from, k)] ^ keys.card[card][HolderOnTop(p, to)];
                for (int i = k; i < p.len[from]; ++i) {
                    const int moved = p.col[from][i];
                    p.where[moved] = static_cast<uint8_t>(to * 32 + p.len[to]);
                    p.col[to][p.len[to]++] = static_cast<uint8_t>(moved);
                }
                p.len[from] = static_cast<uint8_t>(k);
                TurnTop(p, from);
                break;
            }
            case TALON_FOUND: {
                const int card = talon[m.a];
                TakeFromTalon(p, m.a);
                RaiseFoundation(p, Card::Suit(card));
                break;
            }
            case TALON_COL: {
                const int card = talon[m.a];
                TakeFromTalon(p, m.a);
                Put(p, m.b, card);
                break;
            }
            case FOUND_COL: {
                const int suit = m.a;
                const int h = p.found[suit];
                p.hash ^= keys.foundation[suit][h] ^ keys.foundation[suit][h - 1];
                p.found[suit] = static_cast<uint8_t>(h - 1);
                Put(p, m.b, Card::Make(suit, h));
                break;
            }
            case NO_MOVE: break;
        }
    }

    // Plays every safe foundation move (see SafeToFoundation), appending them to `record` when
    // given. In draw one any talon card can be reached, so safe talon cards go too; in draw three
    // taking a talon card changes which cards the later turns show, so only column cards go.
    void Autoplay(Pos& p, std::vector<Move>* record) const {
        for (;;) {
            bool moved = false;
            for (int suit = 0; suit < 4; ++suit) {
                const int h = p.found[suit];
                if (h == 13) continue;
                const int card = Card::Make(suit, h + 1);
                if (!SafeToFoundation(p, card)) continue;
                Move m{COL_FOUND, 0, 0, 0, 0};
                bool found = false;
                for (int c = 0; c < COLUMNS && !found; ++c)
                    if (p.len[c] > 0 && p.col[c][p.len[c] - 1] == card) {
                        m.a = static_cast<uint8_t>(c);
                        found = true;
                    }
                if (!found && draw == 1) {
                    const int index = talonIndex[card];
                    if (index >= 0 && (p.talon >> index & 1) != 0) {
                        m = Move{TALON_FOUND, static_cast<uint8_t>(index), 0, 0, 0};
                        found = true;
                    }
                }
                if (!found) continue;
                Apply(p, m);
                if (record != nullptr) record->push_back(m);
                moved = true;
            }
            if (!moved) return;
        }
    }

    // Makes a search step: `m`, and the use `then` of it when given, each followed by the safe
    // foundation moves (all recorded in `record` when given).
    void Step(Pos& p, const Move& m, const Move& then, std::vector<Move>* record) const {
        Apply(p, m);
        if (record != nullptr) record->push_back(m);
        Autoplay(p, record);
        if (then.kind == NO_MOVE) return;
        Apply(p, then);
        if (record != nullptr) record->push_back(then);
        Autoplay(p, record);
    }

    // With no face-down card left and every talon card reachable (draw one, or an empty talon)
    // the game is won: the lowest card not on a foundation is always playable — a column card
    // has only lower cards above it. Finish plays that line out.
    bool Decided(const Pos& p) const {
        for (int c = 0; c < COLUMNS; ++c)
            if (p.down[c] != 0) return false;
        return draw == 1 || p.talon == 0;
    }

    void Finish(Pos& p, std::vector<Move>& record) const {
        for (;;) {
            bool moved = false;
            for (int c = 0; c < COLUMNS && !moved; ++c) {
                if (p.len[c] == 0) continue;
                if (OnFoundation(p, p.col[c][p.len[c] - 1])) {
                    const Move m{COL_FOUND, static_cast<uint8_t>(c), 0, 0, 0};
                    Apply(p, m);
                    record.push_back(m);
                    moved = true;
                }
            }
            for (uint32_t bits = p.talon; bits != 0 && !moved; bits &= bits - 1) {
                const int index = std::countr_zero(bits);
                if (OnFoundation(p, talon[index])) {
                    const Move m{TALON_FOUND, static_cast<uint8_t>(index), 0, 0, 0};
                    Apply(p, m);
                    record.push_back(m);
                    moved = true;
                }
            }
            if (!moved) return;
        }
    }

    // True when, even with the rules loosened, some card can never reach its foundation, so the
    // position is lost. The loosened game: every talon card and foundation card can be had at any
    // time, a card may go onto either card that takes it once that one is face up and nothing
    // lies on it, and a king onto a column once some other column can be emptied. In it, a
    // face-down card turns once the card lying on it can move away; a card moves away when it can
    // go home or onto such a taker (not one under it in its own column); a card goes home once the
    // card below it in its suit is home and the card lying on it can move away. Whatever a real
    // line does, these rules allow it in the same order, so a card they never send home is never
    // sent home in play. Worked out as the least set of cards closed under the three rules.
    bool Stuck(const Pos& p) const {
        constexpr uint64_t ALL = (1ull << Card::COUNT) - 1;
        std::array<uint8_t, Card::COUNT> above;
        std::array<uint8_t, Card::COUNT> column;
        std::array<uint8_t, Card::COUNT> index;
        uint64_t home = 0;
        for (int suit = 0; suit < 4; ++suit)
            for (int r = 1; r <= p.found[suit]; ++r) home |= 1ull << Card::Make(suit, r);
        uint64_t open = home;  // face up at some time
        for (uint32_t bits = p.talon; bits != 0; bits &= bits - 1) open |= 1ull << talon[std::countr_zero(bits)];
        uint64_t inColumns = 0;
        for (int c = 0; c < COLUMNS; ++c) {
            for (int k = 0; k < p.len[c]; ++k) {
                const int card = p.col[c][k];
                above[card] = k + 1 < p.len[c] ? p.col[c][k + 1] : Card::NONE;
                column[card] = static_cast<uint8_t>(c);
                index[card] = static_cast<uint8_t>(k);
                inColumns |= 1ull << card;
            }
        }
        open |= p.up;
        const uint64_t foundations = home;
        uint64_t away = 0;  // column cards that can move off the card under them
        auto clear = [&](int card) { return above[card] == Card::NONE || (away >> above[card] & 1) != 0; };
        // A foundation card comes down only onto a card that takes it (or, a king, an empty column).
        auto placeable = [&](int card, unsigned emptyable) {
            if (Card::Rank(card) == 13) return emptyable != 0;
            const int s = Card::Suit(card);
            for (int taker : {card + 4 - s + (s ^ 1), card + 4 - s + (s ^ 3)})
                if ((open >> taker & 1) != 0 && ((inColumns >> taker & 1) == 0 || clear(taker))) return true;
            return false;
        };
        auto moves = [&](int card, unsigned emptyable) {
            if ((home >> card & 1) != 0) return true;
            if (Card::Rank(card) == 13) return (emptyable & ~(1u << column[card])) != 0;
            const int s = Card::Suit(card);
            for (int taker : {card + 4 - s + (s ^ 1), card + 4 - s + (s ^ 3)}) {
                if ((open >> taker & 1) == 0) continue;
                if ((inColumns >> taker & 1) != 0) {
                    if (column[taker] == column[card] && index[taker] < index[card]) continue;
                    if (!clear(taker)) continue;
                } else if ((foundations >> taker & 1) != 0 && !placeable(taker, emptyable)) {
                    continue;
                }
                return true;
            }
            return false;
        };
        // The rules only ever add cards, so the order of the passes does not change the result;
        // columns are swept from the top down and suits from the ace up, which settles in few.
        for (;;) {
            bool changed = false;
            unsigned emptyable = 0;  // columns that are or can be emptied
            for (int c = 0; c < COLUMNS; ++c)
                if (p.len[c] == 0 || (away >> p.col[c][0] & 1) != 0) emptyable |= 1u << c;
            for (int c = 0; c < COLUMNS; ++c)
                for (int k = p.len[c] - 1; k >= 0; --k) {
                    const int card = p.col[c][k];
                    const uint64_t bit = 1ull << card;
                    if ((open & bit) == 0) {
                        if (!clear(card)) break;  // the cards under it stay down too
                        open |= bit;
                        changed = true;
                    }
                    if ((away & bit) == 0 && moves(card, emptyable)) {
                        away |= bit;
                        changed = true;
                    }
                }
            for (int suit = 0; suit < 4; ++suit)
                for (int r = p.found[suit] + 1; r <= 13; ++r) {
                    const int card = Card::Make(suit, r);
                    const uint64_t bit = 1ull << card;
                    if ((home & bit) != 0) continue;
                    if ((open & bit) == 0 || ((inColumns & bit) != 0 && !clear(card))) break;
                    home |= bit;
                    changed = true;
                }
            if (home == ALL) return false;
            if (!changed) return true;
        }
    }

    // ---- move generation ----------------------------------------------------------------

    // Appends the moves of `p` worth trying to `moves`, best first.
    //
    // Every move that turns a face-down card or puts a card on a foundation is tried. A move that
    // only rearranges face-up cards is tried only when what it opens can be used at once: a
    // run moved off a face-up card Y, when Y can then go to its foundation or another card can
    // be laid on it; a whole column moved away, when a king can then take the empty column; a
    // card taken down from a foundation, when a card can then be laid on it or the card under
    // it can come down too; in draw one, a talon card laid in a column, when a card can then be
    // laid on it (in draw one every talon card stays reachable, so it can wait in the talon).
    // Any winning line can be reordered so that such a move comes right before its use —
    // nothing in between needs the card it covers — so these limits lose no win.
    void Generate(const Pos& p) {
        const size_t begin = moves.size();
        ++coverEpoch;
        int firstEmpty = -1;
        for (int c = 0; c < COLUMNS; ++c)
            if (p.len[c] == 0) {
                firstEmpty = c;
                break;
            }
        auto add = [this](Kind kind, int a, int b, int c, int score) {
            moves.push_back(
                Move{kind, static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c), score});
        };

        // Talon cards that some turning of the stock brings to the top of the waste, with the
        // number of turns (a turn-over of the waste counts as one).
        std::array<uint8_t, MAX_TALON> rest;
        std::array<int16_t, MAX_TALON + 1> turns;  // by position s (1-based) among the rest; -1 never
        int t = 0;
        for (uint32_t bits = p.talon; bits != 0; bits &= bits - 1)
            rest[t++] = static_cast<uint8_t>(std::countr_zero(bits));
        turns.fill(-1);
        if (t > 0) {
            const int w = p.waste;
            if (draw == 1) {
                for (int s = 1; s <= t; ++s) turns[s] = static_cast<int16_t>(s >= w ? s - w : (t - w) + 1 + s);
            } else {
                auto reach = [&turns](int s, int n) {
                    if (s >= 1 && turns[s] < 0) turns[s] = static_cast<int16_t>(n);
                };
                reach(w, 0);
                int s = w;
                int n = 0;
                while (s < t) {
                    s = std::min(s + draw, t);
                    reach(s, ++n);
                }
                if (t >= 2) {
                    ++n;
                    s = 0;
                    while (s < t) {
                        s = std::min(s + draw, t);
                        reach(s, ++n);
                    }
                }
            }
        }

        // Cards that could be moved somewhere right now (face-up column cards, reachable talon
        // cards, foundation tops), and for each card the columns whose top card takes it.
        bool kingReady = false;
        std::array<uint8_t, Card::COUNT> takers{};
        uint64_t taken = 0;  // cards some column's top takes
        for (int c = 0; c < COLUMNS; ++c) {
            const int len = p.len[c];
            if (len == 0) continue;
            if (p.down[c] > 0 && Card::Rank(p.col[c][p.down[c]]) == 13) kingReady = true;
            const int top = p.col[c][len - 1];
            if (top >= 4) {  // not an ace
                const int s = Card::Suit(top);
                takers[top - 4 - s + (s ^ 1)] |= static_cast<uint8_t>(1u << c);
                takers[top - 4 - s + (s ^ 3)] |= static_cast<uint8_t>(1u << c);
                taken |= Coverers(top);
            }
        }
        uint64_t open = p.up;
        uint64_t talonCards = 0;
        for (int s = 1; s <= t; ++s) {
            const int card = talon[rest[s - 1]];
            talonCards |= 1ull << card;
            if (turns[s] < 0) continue;
            open |= 1ull << card;
            if (Card::Rank(card) == 13) kingReady = true;
        }
        for (int suit = 0; suit < 4; ++suit)
            if (p.found[suit] > 0) open |= 1ull << Card::Make(suit, p.found[suit]);
        if (p.found[0] == 13 || p.found[1] == 13 || p.found[2] == 13 || p.found[3] == 13) kingReady = true;

        Cover cover{this, p, open, talonCards, kingReady};
        auto coverable = [&cover](int card, int except) { return cover.Covers(card, except); };
        // The columns that take `card`: those whose top takes it, or the first empty one for a king.
        auto targets = [&](int card) -> unsigned {
            unsigned mask = takers[card];
            if (firstEmpty >= 0 && card >= Card::Make(0, 13)) mask |= 1u << firstEmpty;
            return mask;
        };

        // Column cards to foundations.
        for (int from = 0; from < COLUMNS; ++from) {
            const int len = p.len[from];
            if (len == 0) continue;
            const int down = p.down[from];
            if (OnFoundation(p, p.col[from][len - 1])) {
                const bool turnsCard = len - 1 == down && down > 0;
                add(COL_FOUND, from, 0, 0, 5000 + (turnsCard ? 400 + down * 20 : 0));
            }
            // A king may go to an empty column, except from the bottom of another (no change).
            if (down > 0 && firstEmpty >= 0 && Card::Rank(p.col[from][down]) == 13)
                add(COL_COL, from, firstEmpty, down, 4000 + down * 20);
        }
        // Face-up column cards (with the cards on them) onto other columns.
        for (uint64_t bits = p.up & taken; bits != 0; bits &= bits - 1) {
            const int card = std::countr_zero(bits);
            const int from = p.where[card] / 32;
            const int k = p.where[card] % 32;
            const int down = p.down[from];
            int score;
            if (k == down && down > 0) {
                score = 4000 + down * 20;
            } else if (k == 0) {
                if (!kingReady) continue;
                score = 2000;
            } else {
                const int uncovered = p.col[from][k - 1];
                const bool toFoundation = OnFoundation(p, uncovered);
                if (!toFoundation && (lean || !coverable(uncovered, card))) continue;
                score = toFoundation ? 2500 : 1000;
            }
            for (unsigned mask = takers[card]; mask != 0; mask &= mask - 1)
                add(COL_COL, from, std::countr_zero(mask), k, score);
        }

        // Talon cards.
        for (int s = 1; s <= t; ++s) {
            if (turns[s] < 0) continue;
            const int index = rest[s - 1];
            const int card = talon[index];
            const int cost = std::min<int>(turns[s], 60);
            // The quick look takes talon cards before turning column cards: a second way through
            // the moves finds wins the full search would reach only late.
            if (OnFoundation(p, card)) add(TALON_FOUND, index, 0, 0, (lean ? 4500 : 3500) - cost);
            unsigned mask = targets(card);
            if (mask == 0 || (draw == 1 && !coverable(card, card))) continue;
            for (; mask != 0; mask &= mask - 1)
                add(TALON_COL, index, std::countr_zero(mask), 0, (lean ? 4300 : 3000) - cost);
        }

        // Foundation cards back to a column (never one that would be played back at once), when
        // a card can then be laid on it or the card under it can come down too, to a purpose of
        // its own, to another column.
        auto digs = [&](auto&& self, int suit, int h, unsigned used) -> bool {
            const int card = Card::Make(suit, h);
            const unsigned mask = targets(card) & ~used;
            if (mask == 0 || SafeToFoundation(p, card)) return false;
            if (coverable(card, card)) return true;
            if (h - 1 < 2) return false;
            for (unsigned m = mask; m != 0; m &= m - 1)
                if (self(self, suit, h - 1, used | (1u << std::countr_zero(m)))) return true;
            return false;
        };
        for (int suit = 0; suit < 4 && !lean; ++suit) {
            const int h = p.found[suit];
            if (h < 2) continue;
            const int card = Card::Make(suit, h);
            unsigned mask = targets(card);
            if (mask == 0 || SafeToFoundation(p, card)) continue;
            const bool layOn = coverable(card, card);
            for (; mask != 0; mask &= mask - 1) {
                const int to = std::countr_zero(mask);
                if (layOn || (h - 1 >= 2 && digs(digs, suit, h - 1, 1u << to))) add(FOUND_COL, suit, to, 0, 50);
            }
        }

        // Best first; equal scores keep their order (insertion sort, the lists are short).
        for (size_t i = begin + 1; i < moves.size(); ++i) {
            const Move m = moves[i];
            size_t j = i;
            while (j > begin && moves[j - 1].score < m.score) {
                moves[j] = moves[j - 1];
                --j;
            }
            moves[j] = m;
        }
    }

    // ---- setups and their uses --------------------------------------------------------------

    enum SetupKind : uint8_t { RUN_OFF = 1, FOUNDATION_DOWN = 2, TALON_OUT = 3 };

    // What the position after `m` waits for, when `m` is a setup: a run moved off a face-up card
    // Y waits for Y to go home or be covered (unless Y goes home on its own, as a safe move); a
    // card taken down from a foundation waits to be covered or for the next card of its suit to
    // come down; a talon card laid in a column in draw one (it could have stayed in the talon,
    // where every card stays reachable) waits to be covered.
    Need SetupOf(const Pos& p, const Move& m) const {
        switch (m.kind) {
            case COL_COL: {
                if (m.c <= p.down[m.a]) return {};
                const int y = p.col[m.a][m.c - 1];
                if (OnFoundation(p, y) && SafeToFoundation(p, y)) return {};
                return {static_cast<int8_t>(y), RUN_OFF, m.a};
            }
            case FOUND_COL: return {static_cast<int8_t>(Card::Make(m.a, p.found[m.a])), FOUNDATION_DOWN, m.b};
            case TALON_COL:
                if (draw != 1) return {};
                return {static_cast<int8_t>(talon[m.a]), TALON_OUT, m.b};
            default: return {};
        }
    }

    // Whether `m` uses what `need` opened: lays a card on it, sends it home (a run's Y), or takes
    // the next card of its suit down (a foundation card's).
    static bool Uses(const Need& need, const Move& m) {
        switch (m.kind) {
            case COL_FOUND: return need.kind == RUN_OFF && m.a == need.column;
            case COL_COL:
            case TALON_COL: return m.b == need.column;
            case FOUND_COL: return m.b == need.column || (need.kind == FOUNDATION_DOWN && m.a == Card::Suit(need.card));
            default: return false;
        }
    }

    uint64_t NeedKey(const Need& need) const { return keys.need[need.card][need.kind]; }

    // ---- set-up and the search ------------------------------------------------------------

    Pos Load(const Table& t) {
        if (const auto problem = t.Problem(); !problem.empty()) throw std::invalid_argument("solver: " + problem);
        if (t.waste.size() + t.stock.size() > MAX_TALON)
            throw std::invalid_argument("solver: more than " + std::to_string(MAX_TALON) + " cards in stock and waste");
        Pos p{};
        talonSize = 0;
        talonIndex.fill(-1);
        for (int card : t.waste) talon[talonSize++] = static_cast<uint8_t>(card);
        for (int card : t.stock) talon[talonSize++] = static_cast<uint8_t>(card);
        for (int i = 0; i < talonSize; ++i) talonIndex[talon[i]] = static_cast<int8_t>(i);
        p.talon = talonSize == 32 ? ~0u : (1u << talonSize) - 1;
        p.waste = static_cast<uint8_t>(draw == 1 ? 0 : t.waste.size());
        for (const auto& f : t.foundations)
            if (!f.empty()) p.found[Card::Suit(f[0])] = static_cast<uint8_t>(f.size());
        for (int c = 0; c < COLUMNS; ++c) {
            if (t.down[c].size() > MAX_DOWN || t.down[c].size() + t.up[c].size() >= MAX_COLUMN)
                throw std::invalid_argument("solver: column " + std::to_string(c) + " is too long");
            for (int card : t.down[c]) p.col[c][p.len[c]++] = static_cast<uint8_t>(card);
            for (int card : t.up[c]) p.col[c][p.len[c]++] = static_cast<uint8_t>(card);
            p.down[c] = static_cast<uint8_t>(t.down[c].size());
        }
        p.hash = keys.waste[WasteKey(p.waste, p.talon)];
        for (int s = 0; s < 4; ++s) p.hash ^= keys.foundation[s][p.found[s]];
        for (int c = 0; c < COLUMNS; ++c)
            for (int k = p.down[c]; k < p.len[c]; ++k) {
                p.hash ^= keys.card[p.col[c][k]][Holder(p, c, k)];
                p.up |= 1ull << p.col[c][k];
                p.where[p.col[c][k]] = static_cast<uint8_t>(c * 32 + k);
            }
        return p;
    }

    // The hash of the position after `m` and its safe foundation moves, and whether that
    // position is decided. Most moves change a few cards and start no safe foundation move;
    // their hash is worked out from the parent's without making the position. `p` is closed
    // under safe foundation moves and has `down` face-down cards.
    struct Outcome {
        uint64_t hash;
        bool decided;
    };
    Outcome ChildOutcome(const Pos& p, int down, const Move& m) const {
        auto full = [&]() {
            Pos c = p;
            Apply(c, m);
            Autoplay(c, nullptr);
            return Outcome{c.hash, Decided(c)};
        };
        auto starts = [&p](int card) { return OnFoundation(p, card) && SafeToFoundation(p, card); };
        switch (m.kind) {
            case COL_COL: {
                const int from = m.a;
                const int k = m.c;
                const int under = p.down[from];
                const int card = p.col[from][k];
                uint64_t h = p.hash ^ keys.card[card][Holder(p, from, k)] ^ keys.card[card][HolderOnTop(p, m.b)];
                if (k > under) {
                    if (starts(p.col[from][k - 1])) return full();
                } else if (under > 0) {
                    const int turned = p.col[from][under - 1];
                    if (starts(turned)) return full();
                    h ^= keys.card[turned][under == 1 ? HOLDER_EMPTY : HOLDER_EMPTY + from * MAX_DOWN + under - 1];
                    --down;
                }
                return Outcome{h, down == 0 && (draw == 1 || p.talon == 0)};
            }
            case TALON_COL: {
                const int card = talon[m.a];
                if (starts(card)) return full();
                uint64_t h = p.hash ^ keys.card[card][HolderOnTop(p, m.b)];
                const uint32_t rest = p.talon & ~(1u << m.a);
                const auto waste = static_cast<uint8_t>(std::popcount(rest & ((1u << m.a) - 1)));
                h ^= keys.waste[WasteKey(p.waste, p.talon)] ^ keys.waste[WasteKey(waste, rest)];
                return Outcome{h, down == 0 && (draw == 1 || rest == 0)};
            }
            case FOUND_COL: {
                // Lowering a foundation makes no card safe that was not safe before.
                const int suit = m.a;
                const int h = p.found[suit];
                return Outcome{p.hash ^ keys.foundation[suit][h] ^ keys.foundation[suit][h - 1] ^
                                   keys.card[Card::Make(suit, h)][HolderOnTop(p, m.b)],
                               down == 0 && (draw == 1 || p.talon == 0)};
            }
            default: return full();
        }
    }

    enum class End { won, exhausted, stopped, cut, cancelled };

    // How many positions a search expands between two looks at its cancel flag.
    static constexpr uint32_t CANCEL_CHECK_EVERY = 256;
    const std::atomic<bool>* cancel = nullptr;

    // One depth-first search from `root` until a win, the end of the positions, or `budget`
    // positions in all (counted in `positions`). On a win `path` holds the line from `loaded`.
    End Search(const Pos& loaded, uint64_t budget, uint32_t maxDepth, uint64_t& positions, uint32_t& deepest) {
        frames.clear();
        children.clear();
        table.Reset();
        frames.push_back(Frame{loaded, Move{}, Move{NO_MOVE, 0, 0, 0, 0}, 0, 0, 0, Need{}});
        Autoplay(frames.back().pos, nullptr);
        table.Insert(frames.back().pos.hash);
        ++positions;
        bool cut = false;
        bool stopped = false;
        bool won = false;

        // Expands the position of the last frame: the hashes of its moves' positions are worked
        // out and prefetched, then stored; the new ones become the frame's children.
        auto expand = [&]() {
            Frame& f = frames.back();
            if (Decided(f.pos)) {
                won = true;
                return;
            }
            moves.clear();
            // Positions are looked at for being stuck before they are stored; only the first
            // one was not.
            if (frames.size() > 1 || !Stuck(f.pos)) Generate(f.pos);
            if (f.need.card >= 0)
                moves.erase(
                    std::remove_if(moves.begin(), moves.end(), [&f](const Move& m) { return !Uses(f.need, m); }),
                    moves.end());
            const auto begin = static_cast<uint32_t>(children.size());
            int down = 0;
            for (int c = 0; c < COLUMNS; ++c) down += f.pos.down[c];
            constexpr Move NONE{NO_MOVE, 0, 0, 0, 0};
            auto add = [this](const Pos& p, int pdown, const Move& m, const Move& then) {
                const Outcome o = ChildOutcome(p, pdown, then.kind == NO_MOVE ? m : then);
                const Need need = SetupOf(p, then.kind == NO_MOVE ? m : then);
                const uint64_t hash = need.card < 0 ? o.hash : o.hash ^ NeedKey(need);
                table.Prefetch(hash);
                children.push_back(Child{m, then, hash, o.decided && need.card < 0, need});
            };
            const size_t count = moves.size();
            for (size_t i = 0; i < count; ++i) {
                const Move m = moves[i];
                const Need need = SetupOf(f.pos, m);
                if (need.card < 0) {
                    add(f.pos, down, m, NONE);
                    continue;
                }
                Pos opened = f.pos;
                Apply(opened, m);
                Autoplay(opened, nullptr);
                const size_t mark = moves.size();
                Generate(opened);
                uses.assign(moves.begin() + static_cast<std::ptrdiff_t>(mark), moves.end());
                moves.resize(mark);
                for (const Move& u : uses)
                    if (Uses(need, u)) add(opened, down, m, u);
            }
            uint32_t out = begin;
            for (uint32_t i = begin; i < children.size(); ++i) {
                if (table.Contains(children[i].hash)) continue;
                if (!children[i].decided) {
                    // A stuck position is a dead end: it is neither stored nor counted.
                    Pos c = f.pos;
                    Step(c, children[i].move, children[i].then, nullptr);
                    if (Stuck(c)) continue;
                }
                table.Insert(children[i].hash);
                if (++positions > budget) {
                    stopped = true;
                    break;
                }
                children[out++] = children[i];
                if (children[out - 1].decided) {
                    // Try the won position first.
                    std::swap(children[begin], children[out - 1]);
                    break;
                }
            }
            children.resize(out);
            f.begin = begin;
            f.end = out;
            f.next = begin;
        };

        expand();
        uint32_t untilCancelCheck = CANCEL_CHECK_EVERY;
        while (!won && !stopped && !frames.empty()) {
            if (cancel && --untilCancelCheck == 0) {
                untilCancelCheck = CANCEL_CHECK_EVERY;
                if (cancel->load(std::memory_order_relaxed)) return End::cancelled;
            }
            Frame& f = frames.back();
            if (f.next == f.end) {
                children.resize(f.begin);
                frames.pop_back();
                continue;
            }
            const Child next = children[f.next++];
            if (frames.size() >= maxDepth) {
                cut = true;
                continue;
            }
            frames.push_back(Frame{f.pos, next.move, next.then, 0, 0, 0, next.need});
            Step(frames.back().pos, next.move, next.then, nullptr);
            deepest = std::max<uint32_t>(deepest, static_cast<uint32_t>(frames.size() - 1));
            expand();
        }
        if (!won) return stopped ? End::stopped : cut ? End::cut : End::exhausted;
        // The line: the moves that led to each frame on the stack, each followed by its safe
        // foundation moves, then the finish.
        path.clear();
        Pos p = loaded;
        Autoplay(p, &path);
        for (size_t k = 1; k < frames.size(); ++k) {
            Step(p, frames[k].move, frames[k].then, &path);
        }
        Finish(p, path);
        return End::won;
    }

    SolveResult Run(const Table& t, const Options& options) {
        const auto start = std::chrono::steady_clock::now();
        if (options.drawCount != 1 && options.drawCount != 3)
            throw std::invalid_argument("solver: draw count must be 1 or 3");
        draw = options.drawCount;
        cancel = options.cancel;
        SolveResult result;
        const Pos loaded = Load(t);
        uint64_t positions = 0;
        // First a quick look among the more obvious moves only, talon cards first (see Generate);
        // a win found there is as good as any. Then the full search, which alone can show that
        // no win exists.
        End end = End::stopped;
        const uint64_t quick = options.budget / 4;
        if (quick > 0) {
            lean = true;
            end = Search(loaded, quick, options.maxDepth, positions, result.maxDepth);
            lean = false;
            if (end != End::won && end != End::cancelled) end = End::stopped;  // no proof
        }
        // In draw three, a table that cannot be won in draw one cannot be won at all (draw one
        // reaches every talon card at any time, draw three only some), and the draw-one search
        // is much the smaller: it gets a share of the budget to look for that proof first.
        if (draw == 3 && end == End::stopped) {
            draw = 1;
            const uint64_t share = positions + options.budget / 2;
            const End relaxed = Search(Load(t), share, options.maxDepth, positions, result.maxDepth);
            draw = 3;
            if (relaxed == End::exhausted || relaxed == End::cancelled) end = relaxed;
        }
        if (end == End::stopped) end = Search(loaded, options.budget, options.maxDepth, positions, result.maxDepth);
        result.positions = positions;
        if (end == End::won) {
            result.verdict = SolveResult::Verdict::won;
            result.moves = ToGameMoves(t);
        } else {
            result.verdict = end == End::exhausted ? SolveResult::Verdict::lost : SolveResult::Verdict::undecided;
            result.cancelled = end == End::cancelled;
        }
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return result;
    }

    // Replays the solver's path on plain piles to write it as the game's moves: the stock is
    // turned one turn at a time, and an ace goes to the first free foundation.
    std::vector<GameMove> ToGameMoves(const Table& t) const {
        std::vector<GameMove> out;
        std::array<std::vector<int>, 4> found = t.foundations;
        std::array<int, 4> pileOfSuit{-1, -1, -1, -1};
        for (int f = 0; f < 4; ++f)
            if (!found[f].empty()) pileOfSuit[Card::Suit(found[f][0])] = f;
        auto foundationOf = [&](int suit) {
            if (pileOfSuit[suit] < 0) {
                int f = 0;
                while (!found[f].empty()) ++f;
                pileOfSuit[suit] = f;
            }
            return pileOfSuit[suit];
        };
        std::array<std::vector<int>, COLUMNS> cols;
        for (int c = 0; c < COLUMNS; ++c) {
            cols[c] = t.down[c];
            cols[c].insert(cols[c].end(), t.up[c].begin(), t.up[c].end());
        }
        std::vector<int> stock = t.stock;
        std::vector<int> waste = t.waste;
        auto takeFromTalon = [&](int card) {
            while (waste.empty() || waste.back() != card) {
                if (stock.empty()) {
                    out.push_back(GameMove{Table::WASTE, Table::STOCK, static_cast<int>(waste.size())});
                    stock.swap(waste);
                } else {
                    const int n = std::min<int>(draw, static_cast<int>(stock.size()));
                    out.push_back(GameMove{Table::STOCK, Table::WASTE, n});
                    waste.insert(waste.end(), stock.begin(), stock.begin() + n);
                    stock.erase(stock.begin(), stock.begin() + n);
                }
            }
            waste.pop_back();
            return card;
        };
        for (const Move& m : path) {
            switch (m.kind) {
                case COL_FOUND: {
                    const int card = cols[m.a].back();
                    cols[m.a].pop_back();
                    const int f = foundationOf(Card::Suit(card));
                    found[f].push_back(card);
                    out.push_back(GameMove{Table::COLUMN + m.a, f, 1});
                    break;
                }
                case COL_COL: {
                    auto& src = cols[m.a];
                    out.push_back(
                        GameMove{Table::COLUMN + m.a, Table::COLUMN + m.b, static_cast<int>(src.size()) - m.c});
                    cols[m.b].insert(cols[m.b].end(), src.begin() + m.c, src.end());
                    src.resize(m.c);
                    break;
                }
                case TALON_FOUND: {
                    const int card = takeFromTalon(talon[m.a]);
                    const int f = foundationOf(Card::Suit(card));
                    found[f].push_back(card);
                    out.push_back(GameMove{Table::WASTE, f, 1});
                    break;
                }
                case TALON_COL:
                    cols[m.b].push_back(takeFromTalon(talon[m.a]));
                    out.push_back(GameMove{Table::WASTE, Table::COLUMN + m.b, 1});
                    break;
                case FOUND_COL: {
                    const int f = pileOfSuit[m.a];
                    cols[m.b].push_back(found[f].back());
                    found[f].pop_back();
                    out.push_back(GameMove{f, Table::COLUMN + m.b, 1});
                    break;
                }
                case NO_MOVE: break;
            }
        }
        return out;
    }
};

KlondikeSolver::KlondikeSolver() : impl_(std::make_unique<Impl>()) {}
KlondikeSolver::~KlondikeSolver() = default;

SolveResult KlondikeSolver::Solve(const Table& table, const Options& options) { return impl_->Run(table, options); }

}  // namespace VantorGame::Solver
