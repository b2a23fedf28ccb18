#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

// The program's registry: a hierarchical store of keys with typed values kept in
// one SQLite file under the user's data folder. Keys live below two roots.

enum class RegRoot
{
    LocalMachine,
    CurrentUser
};

inline constexpr RegRoot HKEY_LOCAL_MACHINE = RegRoot::LocalMachine;
inline constexpr RegRoot HKEY_CURRENT_USER = RegRoot::CurrentUser;

// Value types, numbered as the registry numbers them.
enum class RegType : uint32_t
{
    None = 0,
    String = 1,
    Binary = 3,
    Dword = 4
};

class RegNode;

// A handle to an open key, or to nothing. A root converts implicitly.
// A handle whose key has been deleted stays valid as an object but every
// operation on it fails.
class HKEY
{
public:
    HKEY() = default;
    HKEY(RegRoot root);
    explicit HKEY(std::shared_ptr<RegNode> node) : m_node(std::move(node)) {}

    bool IsNull() const { return !m_node; }
    const std::shared_ptr<RegNode>& Node() const { return m_node; }

private:
    std::shared_ptr<RegNode> m_node;
};
