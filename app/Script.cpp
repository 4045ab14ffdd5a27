/*
 * Reads a script's text into a list of commands, one a line, and checks all of it before any
 * command runs. Load fetches the file and hands its text to Parse, which splits each line into
 * words, picks the command by the first and checks the number and form of the rest. The first bad
 * line ends the parse with an error that gives its number, and no partial script is returned.
 * Program::Run gives the finished script to the ScriptDriver.
 */
#include "app/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace fernhollow {

namespace {

// Any run of white space separates words, including the '\r' of a file with Windows line ends.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool ToFloat(const std::string& word, float& out) {
    try {
        size_t used = 0;
        out = std::stof(word, &used);
        // stof also reads "nan" and "inf"; nan would slip past the callers' "< 0" tests, so only
        // finite numbers pass. "1.5s" fails because 3 of its 4 characters are used.
        return used == word.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool ToInt(const std::string& word, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(word, &used);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

// "escape", or [ctrl+][shift+] and one of the shortcut keys.
bool ToKey(std::string word, ScriptCommand& c) {
    if (word == "escape") {
        c.key = engine::Key::Escape;
        return true;
    }
    // Like escape, these match only as a whole word, so "ctrl+enter" is refused further down.
    if (word == "enter" || word == "backspace") {
        c.key = word == "enter" ? engine::Key::Enter : engine::Key::Backspace;
        return true;
    }
    // The prefixes are stripped in this order: "ctrl+shift+d" becomes "shift+d", then "d", with
    // both flags set. "shift+ctrl+d" is left as "ctrl+d", which no name matches.
    for (auto [prefix, flag] : {std::pair{"ctrl+", &c.ctrl}, std::pair{"shift+", &c.shift}}) {
        if (word.rfind(prefix, 0) == 0) {
            *flag = true;
            word = word.substr(std::string_view(prefix).size());
        }
    }
    static const std::pair<const char*, engine::Key> names[] = {
        {"space", engine::Key::Space}, {"d", engine::Key::D}, {"h", engine::Key::H}, {"n", engine::Key::N},
        {"u", engine::Key::U},         {"y", engine::Key::Y}, {"z", engine::Key::Z}, {"f11", engine::Key::F11},
    };
    for (const auto& [name, key] : names) {
        if (word == name) {
            c.key = key;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, std::string& error) {
    Script script;
    int lineNumber = 0;
    size_t start = 0;
    // Equality lets an empty text, or the empty rest after a final newline, pass through once as a
    // blank line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // The cut comes before the words are split, so a '#' cannot be part of any argument: "type
        // a#b" types "a".
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string> w = Words(line);
        // Blank and comment lines still count in lineNumber, so errors match the file as an editor
        // shows it.
        if (w.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = fmt::format("script line {}: {}: \"{}\"", lineNumber, why, std::string(line));
            return std::nullopt;
        };
        ScriptCommand c;
        c.line = lineNumber;
        const std::string& verb = w[0];
        const size_t n = w.size() - 1;
        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            // The count is tested first, so w[1] is read only when it exists; the other commands
            // rely on the same order.
            if (n != 1 || !ToFloat(w[1], c.seconds) || c.seconds < 0) return fail("wait takes SECONDS");
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (n != 2 || !ToFloat(w[1], c.x1) || !ToFloat(w[2], c.y1)) return fail("tap takes X Y");
        } else if (verb == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            // Set before the arguments are read, so that a fifth one replaces it and four leave
            // it.
            c.seconds = kDefaultDragSeconds;
            if ((n != 4 && n != 5) || !ToFloat(w[1], c.x1) || !ToFloat(w[2], c.y1) || !ToFloat(w[3], c.x2) ||
                !ToFloat(w[4], c.y2) || (n == 5 && (!ToFloat(w[5], c.seconds) || c.seconds < 0)))
                return fail("drag takes X1 Y1 X2 Y2 [SECONDS]");
        } else if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            if (n != 1 || !ToKey(w[1], c))
                return fail(
                    "key takes escape, enter, backspace or [ctrl+][shift+] and one of space, d, h, n, u, y, z, f11");
            c.text = w[1];
        } else if (verb == "type") {
            c.kind = ScriptCommand::Kind::Type;
            if (n == 0) return fail("type takes TEXT");
            // The text is cut from the line instead of joined from the words, to keep the spaces
            // inside it: "type  two  words " gives "two  words". With n at least 1 there is
            // something to find after the verb.
            const size_t from = line.find_first_not_of(" \t", line.find(verb) + verb.size());
            const size_t to = line.find_last_not_of(" \t\r");
            c.text = std::string(line.substr(from, to + 1 - from));
        } else if (verb == "background" || verb == "foreground" || verb == "quit") {
            c.kind = verb == "background"   ? ScriptCommand::Kind::Background
                     : verb == "foreground" ? ScriptCommand::Kind::Foreground
                                            : ScriptCommand::Kind::Quit;
            if (n != 0) return fail(verb + " takes nothing");
        } else if (verb == "resize") {
            c.kind = ScriptCommand::Kind::Resize;
            if (n != 2 || !ToInt(w[1], c.width) || !ToInt(w[2], c.height) || c.width <= 0 || c.height <= 0)
                return fail("resize takes W H in pixels");
        } else if (verb == "clock") {
            c.kind = ScriptCommand::Kind::Clock;
            if (n != 1 || !ToFloat(w[1], c.seconds) || c.seconds < 0) return fail("clock takes SECONDS");
        } else if (verb == "screenshot") {
            c.kind = ScriptCommand::Kind::Screenshot;
            if (n != 1) return fail("screenshot takes FILE");
            c.text = w[1];
        } else if (verb == "press" || verb == "text" || verb == "tree" || verb == "bounds") {
            c.kind = verb == "press"  ? ScriptCommand::Kind::Press
                     : verb == "text" ? ScriptCommand::Kind::Text
                     : verb == "tree" ? ScriptCommand::Kind::Tree
                                      : ScriptCommand::Kind::Bounds;
            // Refuses a path with an empty name in it, such as "/a", "a/" or "a//b". A word has at
            // least one character, so front and back are valid.
            if (n != 1 || w[1].front() == '/' || w[1].back() == '/' || w[1].find("//") != std::string::npos)
                return fail(verb + " takes PATH, names joined by '/'");
            c.text = w[1];
        } else {
            return fail("unknown command '" + verb + "'");
        }
        script.commands_.push_back(std::move(c));
        if (end == text.size()) break;
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    // An empty file gives an empty text, which parses to a script without commands and is no
    // error.
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), error);
}

}  // namespace fernhollow
