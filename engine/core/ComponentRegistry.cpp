/*
 * Keeps one table for the whole program, from a type's name to its factory and optional binder.
 * The lookups return pointers into the table, so registering a name again changes what earlier
 * pointers lead to.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

namespace engine {

namespace {
struct Entry {
    ComponentRegistry::Factory factory;
    ComponentRegistry::Binder binder;
};
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
}  // namespace

void ComponentRegistry::Register(std::string type, Factory factory, Binder binder) {
    Table()[std::move(type)] = Entry{std::move(factory), std::move(binder)};
}

const ComponentRegistry::Factory* ComponentRegistry::FindFactory(std::string_view type) {
    auto it = Table().find(type);
    return it == Table().end() ? nullptr : &it->second.factory;
}

const ComponentRegistry::Binder* ComponentRegistry::FindBinder(std::string_view type) {
    auto it = Table().find(type);
    // A type registered without a binder gives nullptr just as an unknown name does.
    return it == Table().end() || !it->second.binder ? nullptr : &it->second.binder;
}

std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : Table()) out.push_back(name);
    return out;
}

}  // namespace engine
